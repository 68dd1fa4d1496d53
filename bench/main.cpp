#include <cstdlib>

#include "Measuring.h"

int main(int argc, char** argv) {
    RunWithDisplay(argc, argv);
    ::setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    const size_t runs = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return runs > 0 && AllTargetsHeld() ? EXIT_SUCCESS : EXIT_FAILURE;
}
