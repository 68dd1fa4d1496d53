#pragma once

class Lifetime;
class Window;

/// Draws each frame of the current scene into the window and shows it, for as long as `owner` lives: not while the
/// window is hidden, and only every `Application::renderFrameInterval`th frame.
void PresentFrames(Window& window, const Lifetime& owner);

/// Runs the current scene in real time, with sound, until the window is closed, the process is told to terminate or
/// the game calls `Application::Quit`. Before it returns, it announces the quit and lets the last requests finish.
void RunMainLoop(Window& window);
