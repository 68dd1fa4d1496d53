/*
 * Routes the log through a sink for the length of a test and gathers its error lines in a list,
 * which must be empty at the end.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

/// A bare scene on a manual clock. A logged error that the test has not taken fails it.
class SceneTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 50;

    // The scene goes first, so that errors logged while it is torn down still count.
    ~SceneTest() override {
        scene.reset();
        Log::SetSink(formerSink_);
        EXPECT_THAT(errors_, testing::IsEmpty());
    }

    Node& Root() { return scene->Root(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene->Step(kFrame);
    }
    // Rounds to whole frames: 1 second makes 50, and 0.005 seconds makes none.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    std::unique_ptr<Scene> scene = std::make_unique<Scene>();

private:
    std::vector<std::string> errors_;
    Log::Sink formerSink_ = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors_.emplace_back(line);
    });
};
