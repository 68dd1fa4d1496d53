/*
 * Queues posted input and hands it out in one batch during the scene's input phase. `DeliverQueue`
 * resets the flags of the last frame and then passes each event to its `Deliver`, which updates
 * the state before emitting, so subscribers see it current.
 */
#include "engine/host/InputEvents.h"

#include <SDL.h>

#include "engine/scene/Scene.h"

InputEvents& InputEvents::Current() {
    return Scene::Current().Service<InputEvents>();
}

InputEvents::InputEvents() {
    Scene::Current().On(Phase::Input).Subscribe(this, [this] { DeliverQueue(); });
}

void InputEvents::Post(const InputEvent& event) {
    queue_.push_back(event);
}

std::string InputEvents::Clipboard() const {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return clipboard_;
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void InputEvents::SetClipboard(const std::string& text) {
    clipboard_ = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

void InputEvents::DeliverQueue() {
    pointerWentDown_ = backPressed_ = false;
    // The queue is emptied first, so an event that a subscriber posts waits for the next delivery.
    for (const InputEvent& event : std::exchange(queue_, {}))
        std::visit([this](const auto& specific) { Deliver(specific); }, event);
}

void InputEvents::Deliver(const PointerEvent& event) {
    // A cancel's own position is ignored, and subscribers get the last known one.
    if (event.kind != PointerEvent::Kind::Cancel) pointerPosition_ = event.position;
    if (event.kind != PointerEvent::Kind::Move) pointerDown_ = event.kind == PointerEvent::Kind::Down;
    // A press and release in one batch leave `pointerDown_` false but this flag true.
    pointerWentDown_ |= event.kind == PointerEvent::Kind::Down;
    OnPointer.Emit({event.kind, pointerPosition_});
}

void InputEvents::Deliver(const KeyEvent& event) {
    // While text is being entered, Escape only leaves the field.
    backPressed_ |= event.key == Key::Escape && !textField_;
    OnKey.Emit(event);
}
