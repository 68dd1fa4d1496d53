#pragma once

class Window;

/// Hands what the system has reported since the last frame to the scene's `InputEvents` and `Application`, and tells
/// the system what they want of it.
void PumpSystemEvents(Window& window);
