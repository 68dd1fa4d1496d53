#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/reactive/Subject.h"

/// The one pointer: a finger, or the mouse with its left button. Positions are in the UI's space.
struct PointerEvent {
    /// `Cancel` ends a press without a release, as when the window loses the focus.
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Move;
    Vec2 position;
};

struct WheelEvent {
    Vec2 position;
    /// In notches; y is positive towards the top of a list, x towards its right.
    Vec2 notches;
};

/// The keys that the game tells apart, with the editing shortcuts already recognised.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };

struct KeyEvent {
    Key key = Key::Escape;
    bool shift = false;
};

/// Text that was typed, or committed by an input method.
struct TextEvent {
    std::string text;
};

/// What an input method is still composing; empty when it has stopped.
struct CompositionEvent {
    std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent>;

/// The player's input. The window or a test posts events, and they are delivered at the start of the next frame.
class InputEvents : public Lifetime {
public:
    /// The current scene's.
    static InputEvents& Current();

    InputEvents();

    void Post(const InputEvent& event);

    /// These hold for the frame in which the event was delivered.
    bool PointerWentDown() const { return pointerWentDown_; }
    bool BackPressed() const { return backPressed_; }
    bool IsPointerDown() const { return pointerDown_; }

    /// Asks for `OnText`, with the input method's window placed beside `field`.
    void StartTextInput(const Rect& field) { textField_ = field; }
    void StopTextInput() { textField_.reset(); }

    /// The system's clipboard, or one of its own when there is no window.
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    Subject<PointerEvent> OnPointer;
    Subject<WheelEvent> OnWheel;
    Subject<KeyEvent> OnKey;
    Subject<TextEvent> OnText;
    Subject<CompositionEvent> OnComposition;

    /// For the window: where text is being entered, if anywhere.
    const std::optional<Rect>& TextField() const { return textField_; }

private:
    void DeliverQueue();
    void Deliver(const PointerEvent& event);
    void Deliver(const KeyEvent& event);
    void Deliver(const WheelEvent& event) { OnWheel.Emit(event); }
    void Deliver(const TextEvent& event) { OnText.Emit(event); }
    void Deliver(const CompositionEvent& event) { OnComposition.Emit(event); }

    std::vector<InputEvent> queue_;
    std::optional<Rect> textField_;
    std::string clipboard_;
    Vec2 pointerPosition_;
    bool pointerDown_ = false;
    bool pointerWentDown_ = false;
    bool backPressed_ = false;
};
