#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/InputEvents.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layouts.h"

/// A scene with one screen, driven by real input events. An error that a test does not take fails it.
class UiFixture : public testing::Test {
protected:
    UiFixture() {
        formerSink_ = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors_.emplace_back(line);
        });
    }
    ~UiFixture() override {
        EXPECT_THAT(errors_, testing::IsEmpty());
        Log::SetSink(formerSink_);
    }

    void Show(const std::string& xml) {
        screen_ = &scene_.Root().AddChild(Layouts::BuildFromText("<Canvas>" + xml + "</Canvas>", "Test.xml"));
        Run();
    }
    Node& At(std::string_view path) const { return *Handle<Node>(screen_->Find(path)); }
    template <class T>
    T& Get(std::string_view path) const {
        return *Handle<T>(At(path).GetComponent<T>());
    }
    Vec2 Middle(std::string_view path) const { return At(path).WorldRect().Center(); }
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene_.Step(1.0 / 60);
    }
    void Send(InputEvent event) {
        InputEvents::Current().Post(std::move(event));
        Run();
    }
    void Press(Vec2 point) { Send(PointerEvent{PointerEvent::Kind::Down, point}); }
    void MoveTo(Vec2 point) { Send(PointerEvent{PointerEvent::Kind::Move, point}); }
    void Release(Vec2 point) { Send(PointerEvent{PointerEvent::Kind::Up, point}); }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    void Tap(std::string_view path) { Tap(Middle(path)); }
    void Drag(Vec2 from, Vec2 by) {
        Press(from);
        for (int step = 1; step <= 10; ++step) MoveTo(from + by * (step / 10.f));
        Release(from + by);
    }

    Log::Sink formerSink_;
    std::vector<std::string> errors_;
    Scene scene_;
    Node* screen_ = nullptr;
};
