/*
 * Starts Xvfb through a shell, points this process's environment at its display, and stops it
 * again on destruction.
 */
#include "support/VirtualDisplay.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine/core/Log.h"

VirtualDisplay::VirtualDisplay()
    : output_(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1080x1920x24 2>/dev/null", "r")) {
    int number = 0;
    // The shell prints its process number and `exec` hands that number on to Xvfb, so `server_` is
    // the process to signal; the second number is the display.
    if (!output_ || std::fscanf(output_, "%d %d", &server_, &number) != 2) Fail("Cannot start Xvfb");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
}

VirtualDisplay::~VirtualDisplay() {
    // Must come before pclose, which waits for the process to end.
    kill(server_, SIGTERM);
    pclose(output_);
}
