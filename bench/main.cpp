#include <cstdlib>

#include "Measuring.h"
#include "support/Harness.h"

int main(int argc, char** argv) {
    RunWithDisplay(argc, argv);
    // Checking each frame against the same frame drawn in full would double what is measured.
    Harness::CheckKeptDrawing(false);
    ::setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    const size_t runs = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return runs > 0 && AllTargetsHeld() ? EXIT_SUCCESS : EXIT_FAILURE;
}
