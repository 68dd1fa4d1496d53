#pragma once

#include <cstdio>

/// An X server of the test's own, which the process uses for as long as it lives: windows open on it with the
/// renderer that a player's window gets. Its screen is tall enough for the largest window that a test opens.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    FILE* output_;
    int server_ = 0;
};
