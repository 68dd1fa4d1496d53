#pragma once

class Window;

/// Runs the current scene in real time, with sound, until the window is closed, the process is told to terminate or
/// the game calls `Application::Quit`. Before it returns, it announces the quit and lets the last requests finish.
void RunMainLoop(Window& window);
