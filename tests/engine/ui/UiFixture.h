#pragma once

#include <gmock/gmock.h>

#include "engine/ui/Layouts.h"
#include "support/HarnessTest.h"

/// A harness that shows a layout given as text, and moves the pointer one event at a time.
class UiFixture : public EngineTest {
protected:
    void Show(const std::string& xml) {
        screen_ = &Ui().AddChild(Layouts::BuildFromText("<Node>" + xml + "</Node>", "Test.xml"));
        Step();
    }

    /// Finds hidden nodes too.
    Node& At(std::string_view path) const { return *Handle<Node>(screen_->Find(path)); }
    template <class T>
    T& Get(std::string_view path) const {
        return *Handle<T>(At(path).GetComponent<T>());
    }
    Vec2 Middle(std::string_view path) const { return At(path).WorldRect().Center(); }

    void PressAt(Vec2 point) { Send(PointerEvent{PointerEvent::Kind::Down, point}); }
    void ReleaseAt(Vec2 point) { Send(PointerEvent{PointerEvent::Kind::Up, point}); }
    /// A drag that lets go while still moving.
    void Flick(Vec2 from, Vec2 by) {
        PressAt(from);
        for (int step = 1; step <= 10; ++step) Send(PointerEvent{PointerEvent::Kind::Move, from + by * (step / 10.f)});
        ReleaseAt(from + by);
    }

    Node* screen_ = nullptr;
};
