#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Control.h"

struct KeyEvent;

/// One line of text that the player types, composes with an input method, or pastes.
class Input : public Control {
public:
    void Configure(const LayoutElement& element) override;

    const std::string& Text() const { return text_; }
    /// Cuts the text to the limit, and notifies when that changes it.
    void SetText(const std::string& text);
    /// The grey hint that shows while there is no text.
    Label& Placeholder() const { return *placeholder_; }

    const Subject<std::string>& Changed() const { return changed_; }
    /// The player pressed Enter.
    const Subject<std::string>& Submitted() const { return submitted_; }

    bool IsFocused() const { return focused_; }
    void Focus();
    void Blur();

private:
    void OnCreate() override { Show(); }
    void OnDisable() override { Blur(); }
    void OnPress(Vec2 point) override;
    void OnTap() override;
    void Update() override;

    void OnKey(const KeyEvent& event);
    void MoveCaret(size_t caret);
    void Insert(const std::string& typed);
    void Erase(size_t from, size_t to);
    void Replace(std::string text, size_t caret);
    size_t Previous() const;
    size_t Next() const;
    void Show();
    void ShowCaret();

    std::string text_;
    /// What the input method has not committed yet; it shows at the caret.
    std::string composition_;
    /// A byte offset into the text.
    size_t caret_ = 0;
    int limit_ = 0;
    bool readOnly_ = false;
    bool focused_ = false;
    bool allSelected_ = false;
    double blinkStart_ = 0;
    Lifetime focus_;
    Subject<std::string> changed_;
    Subject<std::string> submitted_;
    Ref<Label> typed_{this, "Typed"};
    Ref<Label> placeholder_{this, "Placeholder"};
    Ref<Node> caretMark_{this, "Caret"};
    Ref<Node> selection_{this, "Selection"};
};
