#pragma once

#include "framework/Singleton.h"

/// Notices when the player has not touched the game for a while, and when they are back.
class AFKDetector : public Zun::Singleton<AFKDetector> {
public:
    /// `callback` hears each change once: true after `detectTimeSeconds` without input, false at the next input.
    /// Detection never stops, and starting it again changes nothing.
    static void StartDetection(std::function<void(bool isIdle)> callback, float detectTimeSeconds);

    bool IsRunning() const { return _onAFKDetectionCallback != nullptr; }
    bool IsAFK() const { return _isAFK; }

protected:
    void OnCreate() override;

private:
    void Update() override;
    void OnPlayerInput();
    void SetAFK(bool isIdle);

    std::function<void(bool)> _onAFKDetectionCallback;
    /// When the quiet stretch began.
    double _startDetectTime = 0;
    float MaxDetectTimePerSecond = 0;
    bool _isAFK = false;
};
