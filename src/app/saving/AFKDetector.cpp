/*
 * Polls the pointer and listens for keys, text and the wheel; each input restarts the quiet
 * stretch, and Update reports idleness once it is long enough.
 */
#include "app/saving/AFKDetector.h"

#include "engine/host/InputEvents.h"

void AFKDetector::StartDetection(std::function<void(bool)> callback, float detectTimeSeconds) {
    AFKDetector& detector = Instance();
    if (!callback || detector.IsRunning()) return;
    detector._onAFKDetectionCallback = std::move(callback);
    detector._startDetectTime = Time::Now();
    detector.MaxDetectTimePerSecond = detectTimeSeconds;
}

void AFKDetector::OnCreate() {
    const InputEvents& input = InputEvents::Current();
    input.OnKey.Subscribe(this, [this] { OnPlayerInput(); });
    input.OnText.Subscribe(this, [this] { OnPlayerInput(); });
    input.OnWheel.Subscribe(this, [this] { OnPlayerInput(); });
}

void AFKDetector::Update() {
    if (!IsRunning()) return;
    const InputEvents& input = InputEvents::Current();
    // Polled every frame, so a finger held still keeps counting as input.
    if (input.IsPointerDown() || input.PointerWentDown()) OnPlayerInput();
    if (Time::Now() - _startDetectTime >= MaxDetectTimePerSecond) SetAFK(true);
}

void AFKDetector::OnPlayerInput() {
    _startDetectTime = Time::Now();
    SetAFK(false);
}

void AFKDetector::SetAFK(bool isIdle) {
    // Calls back only on a change. Input before StartDetection finds _isAFK already false, so the
    // empty callback is not called.
    if (std::exchange(_isAFK, isIdle) != isIdle) _onAFKDetectionCallback(isIdle);
}
