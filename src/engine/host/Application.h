#pragma once

#include "engine/reactive/Subject.h"

/// The program's life as the game sees it. The window or a test reports what happens to it.
class Application {
public:
    /// The current scene's.
    static Application& Current();

    /// Ends the program after this frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    /// Paused means minimised. Frames go on all the same; they are just not drawn.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    Subject<bool> OnPause;
    Subject<bool> OnFocus;
    /// Once, while the scene is still whole. The requests it sends are given a moment to finish.
    Subject<> OnQuit;

    int targetFrameRate = 60;
    /// One frame in this many is drawn.
    int renderFrameInterval = 1;
    bool keepsScreenAwake = false;

private:
    bool quitRequested_ = false;
    bool paused_ = false;
    bool focused_ = true;
};
