/*
 * Edits one line of text from keys, typed text and input method compositions while the field has
 * the focus. Edits end in Replace, which stores the text, moves the caret, redraws through Show
 * and then notifies. Focus subscribes to the host's input under focus_, and Blur drops those
 * subscriptions together. A composition stays out of the text and is only spliced in for display
 * until Insert commits it.
 */
#include "engine/ui/Input.h"

#include "engine/core/Unicode.h"
#include "engine/host/InputEvents.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/layout/LayoutElement.h"

REGISTER_COMPONENT(Input);

namespace {

constexpr double kBlinkSeconds = 0.5;
/// Holds a field without a limit of its own against a huge paste.
constexpr int kLongestText = 2000;

struct KeyboardFocus {
    Handle<Input> holder;
};

/// Valid text on one line: breaks and tabs become spaces, and other control characters go.
std::string SingleLine(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    std::ranges::replace_if(
        characters, [](char32_t c) { return c == '\n' || c == '\t'; }, U' ');
    // Must follow the replacement, as breaks and tabs are below the space as well and would
    // vanish. "a\r\nb" becomes "a b": the first character goes and the second is a space by now.
    std::erase_if(characters, [](char32_t c) { return c < ' ' || c == U'\x7f'; });
    return Unicode::Encode(characters);
}

}  // namespace

void Input::Configure(const LayoutElement& element) {
    Control::Configure(element);
    limit_ = element.Int("limit");
    readOnly_ = element.Bool("readOnly");
}

void Input::SetText(const std::string& text) {
    // A limit of zero or less means none, and kLongestText applies.
    const std::string kept = Unicode::TruncateUtf16(SingleLine(text), limit_ > 0 ? limit_ : kLongestText);
    Replace(kept, kept.size());
}

void Input::Focus() {
    if (focused_ || readOnly_ || !IsActiveAndEnabled()) return;
    // Blur leaves the holder in place, so a field that regains the focus may get itself as the
    // previous one. That Blur returns at once, because focused_ is set only afterwards.
    const Handle<Input> previous = std::exchange(Scene::Current().Service<KeyboardFocus>().holder, this);
    if (previous) previous->Blur();
    focused_ = true;

    InputEvents& input = InputEvents::Current();
    input.StartTextInput(GetNode().WorldRect());
    input.OnKey.Subscribe(focus_, [this](const KeyEvent& event) { OnKey(event); });
    input.OnText.Subscribe(focus_, [this](const TextEvent& event) { Insert(event.text); });
    input.OnComposition.Subscribe(focus_, [this](const CompositionEvent& event) {
        composition_ = SingleLine(event.text);
        Show();
    });
    input.OnPointer.Subscribe(focus_, [this](const PointerEvent& event) {
        if (event.kind == PointerEvent::Kind::Down && PointerRouter::ControlAt(event.position) != this) Blur();
    });
    Show();
}

void Input::Blur() {
    // Clearing the flag first turns a repeated call into nothing, and makes the redraws below draw
    // an unfocused field.
    if (!std::exchange(focused_, false)) return;
    focus_.Renew();
    InputEvents::Current().StopTextInput();
    // What the player sees in the field is what they expect it to hold.
    if (!composition_.empty()) Insert(std::exchange(composition_, {}));
    // Needed without a composition too: it drops the selection, hides the caret and slides a long
    // line back to its start.
    MoveCaret(text_.size());
}

void Input::OnPress(Vec2 point) {
    // The press that brings the focus places no caret, since OnTap comes later. During a
    // composition the label shows more than text_ holds, so an index into it would not fit.
    if (!focused_ || !composition_.empty()) return;
    const int index = typed_->CaretIndexAt(typed_->GetNode().WorldTransform().Inverse().Apply(point));
    // Turns a count of characters into a byte offset: after a first letter of two bytes, index 1
    // becomes offset 2.
    MoveCaret(Unicode::Encode(Unicode::Decode(text_).substr(0, index)).size());
}

void Input::OnTap() {
    Focus();
}

void Input::Update() {
    // Lit for the first half of each second: on at 0.3 after blinkStart_, off at 0.7. Show
    // restarts the count, so the caret stays lit during typing.
    if (focused_) caretMark_->SetActive(std::fmod(Time::Now() - blinkStart_, 2 * kBlinkSeconds) < kBlinkSeconds);
}

void Input::OnKey(const KeyEvent& event) {
    // While it composes, the keys belong to the input method.
    if (!composition_.empty()) return;
    InputEvents& input = InputEvents::Current();
    switch (event.key) {
        case Key::Left: return MoveCaret(Previous());
        case Key::Right: return MoveCaret(Next());
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(text_.size());
        case Key::Backspace: return Erase(Previous(), caret_);
        case Key::Delete: return Erase(caret_, Next());
        case Key::Paste: return Insert(input.Clipboard());
        case Key::Escape: return Blur();
        case Key::SelectAll: allSelected_ = true; return Show();
        case Key::Copy:
        case Key::Cut:
            if (allSelected_) input.SetClipboard(text_);
            if (allSelected_ && event.key == Key::Cut) SetText("");
            return;
        // The field has lost the focus before subscribers hear of it, so one of them may focus it
        // again. They get a copy, which holds even if one clears the field.
        case Key::Enter: Blur(); return submitted_.Emit(std::string(text_));
        default: return;
    }
}

void Input::MoveCaret(size_t caret) {
    caret_ = caret;
    allSelected_ = false;
    Show();
}

void Input::Insert(const std::string& typed) {
    composition_.clear();
    if (allSelected_) return SetText(typed);
    // Room is counted in UTF-16 units: with a limit of 10 and 8 in use, four plain letters lose
    // their last two.
    const int room = (limit_ > 0 ? limit_ : kLongestText) - Unicode::Utf16Length(text_);
    const std::string added = Unicode::TruncateUtf16(SingleLine(typed), std::max(0, room));
    Replace(std::string(text_).insert(caret_, added), caret_ + added.size());
}

void Input::Erase(size_t from, size_t to) {
    // With everything selected the range is ignored. At either end of the text the range is empty,
    // so nothing changes and nobody is notified.
    allSelected_ ? SetText("") : Replace(std::string(text_).erase(from, to - from), from);
}

void Input::Replace(std::string text, size_t caret) {
    // The exchange hands back the old text for the comparison, while the parameter keeps the new
    // one for the subscribers, whatever they do to the field.
    const bool differs = std::exchange(text_, text) != text;
    MoveCaret(caret);
    if (differs) changed_.Emit(text);
}

size_t Input::Previous() const {
    size_t previous = 0;
    // Characters differ in bytes, so the walk starts at the front. With characters at 0 and 1 and
    // the caret at 3, it returns 1.
    for (size_t offset = 0; offset < caret_; Unicode::Next(text_, offset)) previous = offset;
    return previous;
}

size_t Input::Next() const {
    size_t offset = caret_;
    if (offset < text_.size()) Unicode::Next(text_, offset);
    return offset;
}

void Input::Show() {
    typed_->SetText(std::string(text_).insert(caret_, composition_));
    placeholder_->SetActive(typed_->Text().empty());
    selection_->SetActive(allSelected_);
    caretMark_->SetActive(focused_);
    blinkStart_ = Time::Now();
    focused_ ? ShowCaret() : typed_->GetNode().SetAnchoredPosition({});
}

void Input::ShowCaret() {
    const auto index = static_cast<int>(Unicode::Decode(text_.substr(0, caret_) + composition_).size());
    const float x = typed_->CaretAt(index).min.x;
    caretMark_->SetAnchoredPosition({x, 0});
    // A long text slides to the left to keep the caret in view.
    Node& line = typed_->GetNode();
    // With 300 units of width, a mark of 2 and the caret at 350, the line moves by -52 and the
    // caret lands at 298. A short text stays at 0.
    const float room = line.Parent()->Size().x - caretMark_->Size().x;
    line.SetAnchoredPosition({std::min(0.f, room - x), 0});
}
