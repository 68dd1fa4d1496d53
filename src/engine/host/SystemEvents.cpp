/*
 * Once a frame, this first matches SDL's text input and screen saver to what the game wants, then
 * drains SDL's event queue. Dispatch turns events into InputEvents posts, Application state
 * changes or notices to the renderer. Pointer positions pass through ToScreen on the way in, and a
 * text field's rectangle takes the opposite path on the way out.
 */
#include "engine/host/SystemEvents.h"

#include <SDL.h>

#include "engine/host/Application.h"
#include "engine/host/InputEvents.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"

namespace {

constexpr std::pair<SDL_Keycode, Key> kPlainKeys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End}};
constexpr std::pair<SDL_Keycode, Key> kShortcuts[] = {
    {SDLK_a, Key::SelectAll}, {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}};

std::optional<Key> Lookup(std::span<const std::pair<SDL_Keycode, Key>> keys, SDL_Keycode pressed) {
    for (const auto& [code, key] : keys) {
        if (code == pressed) return key;
    }
    return std::nullopt;
}

Vec2 ToScreen(const Window& window, int x, int y) {
    return window.ScreenToPointer().Inverse().Apply(Vec2{static_cast<float>(x), static_cast<float>(y)});
}

void OnKeyDown(const SDL_KeyboardEvent& event) {
    // Looked up whatever the modifiers, so Shift+Left is still Left, with the shift reported
    // beside it. Keys in neither table are dropped here, since typed letters come as
    // SDL_TEXTINPUT.
    std::optional<Key> key = Lookup(kPlainKeys, event.keysym.sym);
    if (!key && event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) key = Lookup(kShortcuts, event.keysym.sym);
    // A held Backspace or arrow repeats, but a held Escape or Enter counts once, so one long press
    // does not confirm or dismiss several things in a row.
    if (!key || (event.repeat && (key == Key::Escape || key == Key::Enter))) return;
    InputEvents::Current().Post(KeyEvent{*key, (event.keysym.mod & KMOD_SHIFT) != 0});
}

void OnButton(const Window& window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto kind = event.state == SDL_PRESSED ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
    InputEvents::Current().Post(PointerEvent{kind, ToScreen(window, event.x, event.y)});
}

void OnWheel(const Window& window, const SDL_MouseWheelEvent& event) {
    SDL_Point pointer;
    SDL_GetMouseState(&pointer.x, &pointer.y);
    InputEvents::Current().Post(WheelEvent{ToScreen(window, pointer.x, pointer.y), {event.preciseX, event.preciseY}});
}

void OnWindowEvent(const SDL_WindowEvent& event) {
    Application& application = Application::Current();
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return application.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised, so either event ends the pause.
        case SDL_WINDOWEVENT_MAXIMIZED: return application.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a held button may go to another window, so the press is called off
            // rather than left waiting for its Up.
            InputEvents::Current().Post(PointerEvent{PointerEvent::Kind::Cancel});
            return application.SetFocused(false);
        default: return;
    }
}

void Dispatch(Window& window, const SDL_Event& event) {
    InputEvents& input = InputEvents::Current();
    switch (event.type) {
        case SDL_QUIT: return Application::Current().Quit();
        case SDL_WINDOWEVENT:
            // Present skips a frame that looks like the last one, so the renderer has to hear when
            // the system needs the window drawn again.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) window.GetRenderer().ForgetScreen();
            return OnWindowEvent(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnButton(window, event.button);
        case SDL_MOUSEMOTION:
            return input.Post(PointerEvent{PointerEvent::Kind::Move, ToScreen(window, event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL: return OnWheel(window, event.wheel);
        case SDL_KEYDOWN: return OnKeyDown(event.key);
        case SDL_TEXTINPUT: return input.Post(TextEvent{event.text.text});
        case SDL_TEXTEDITING: return input.Post(CompositionEvent{event.edit.text});
        // A device reset loses all textures, while a targets reset loses only the contents of
        // those that were drawn into.
        case SDL_RENDER_DEVICE_RESET: return window.GetRenderer().DropTextures();
        case SDL_RENDER_TARGETS_RESET: return window.GetRenderer().ForgetTargets();
        default: return;
    }
}

void FollowTextField(const Window& window) {
    const std::optional<Rect>& field = InputEvents::Current().TextField();
    // Acts only on a change: with a field and input already active, or with neither, there is
    // nothing to do.
    if (field.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) return SDL_StopTextInput();
    const Rect box = window.ScreenToPointer().Apply(*field);
    const SDL_Rect place{static_cast<int>(box.min.x), static_cast<int>(box.min.y), static_cast<int>(box.Width()),
                         static_cast<int>(box.Height())};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

}  // namespace

void PumpSystemEvents(Window& window) {
    FollowTextField(window);
    // Decided afresh each frame, so hiding the window or clearing the flag gives the screen saver
    // back at the next call.
    if (Application::Current().keepsScreenAwake && window.IsVisible()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(window, event);
}
