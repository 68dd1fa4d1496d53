/*
 * SDL's video, a window, an SDL renderer and the engine's Renderer are brought up in that order
 * and taken down in reverse. Hints are set before all of them, since SDL reads the driver names as
 * it starts video and creates the renderer. Present and Capture both draw through the Renderer,
 * but only Present shows the result.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include "engine/core/FrameCosts.h"
#include "engine/core/Strings.h"
#include "engine/host/LeakExemption.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/Surface.h"

namespace {

constexpr WindowSize kSmallestSize{180, 320};
constexpr int kLongestSide = 8192;
constexpr int kUsualHeight = 960;
constexpr float kShareOfDesktop = 0.9f;
constexpr int kIconSide = 128;

// Takes nine tenths of the desktop's usable height, capped at the design's height, and a width in
// the design's proportions. If SDL does not fill in the bounds, the 960 set beforehand stays,
// which gives 864 before the cap.
WindowSize SizeForDesktop() {
    SDL_Rect desktop{0, 0, kUsualHeight, kUsualHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float height = std::min(desktop.h * kShareOfDesktop, kDesignSize.y);
    return {static_cast<int>(std::ceil(height * kDesignSize.x / kDesignSize.y)), static_cast<int>(height)};
}

void SetHints(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!options.renderer.empty())
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, options.renderer.c_str(), SDL_HINT_OVERRIDE);
    if (!options.offscreen) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // At normal priority this leaves a renderer asked for by name in force, since that one was set
    // to override.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

}  // namespace

WindowSize WindowSize::Parse(std::string_view text) {
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    // A side that is no number becomes 0 and fails the range check. "540" alone would give 540 for
    // both sides, so the number of sides is checked too.
    const WindowSize size{Strings::ToInt(sides.front()).value_or(0), Strings::ToInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.width, size.height) <= 0 || std::max(size.width, size.height) > kLongestSide)
        Fail("\"{}\" is not a window size such as 540x960", text);
    return size;
}

Window::Window(const WindowOptions& options) {
    const LeakExemption drivers;
    SetHints(options);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach the display: {}", SDL_GetError());
    // A constructor that throws gets no destructor call, so what Open had made by then is released
    // here.
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Present() {
    const LeakExemption drivers;
    if (!renderer_->DrawFrame(/*onScreen=*/true)) return;
    const FrameCosts::Section cost(kPresentingCost);
    SDL_RenderPresent(device_);
}

Bitmap Window::Capture() {
    // Text settles at its exact size in the second frame that it stands still.
    renderer_->DrawFrame();
    renderer_->DrawFrame();
    return renderer_->ReadPixels();
}

std::string Window::RendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(device_, &info) == 0 && info.name ? info.name : "";
}

bool Window::IsVisible() const {
    return !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void Window::Hide() {
    SDL_HideWindow(window_);
}

void Window::Resize(WindowSize size) {
    SDL_SetWindowSize(window_, size.width, size.height);
    // The renderer learns of the new size as the window's events come in.
    SDL_PumpEvents();
}

Transform Window::ScreenToPointer() const {
    WindowSize size;
    // This size is in window units, as SDL's mouse positions are, and not in pixels, of which a
    // high-density display can have more.
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return ScreenToWindow({static_cast<float>(size.width), static_cast<float>(size.height)});
}

void Window::Open(const WindowOptions& options) {
    // Without a display SDL quietly settles for drawing into memory, and the player would wait for a window.
    if (!options.offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
        Fail("There is no display to open the window on");

    // A height of zero or less asks for the desktop's size, whatever the width says.
    const WindowSize size = options.size.height > 0 ? options.size : SizeForDesktop();
    // Nothing here is drawn in depth: a depth buffer would only be cleared and carried along with every frame.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Fail("Cannot open the window: {}", SDL_GetError());
    device_ = SDL_CreateRenderer(window_, -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!device_) device_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!device_) Fail("Cannot draw in the window: {}", SDL_GetError());
    renderer_ = std::make_unique<Renderer>(device_);

    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(window_, kSmallestSize.width, kSmallestSize.height);
    // SDL may start with text input already on; PumpSystemEvents turns it on once a text field
    // wants it.
    SDL_StopTextInput();
    SetIcon(options.icon);
}

void Window::SetIcon(const std::string& name) {
    const Sprite sprite = Sprite::Find(name);
    if (!sprite) return;
    Bitmap icon = sprite.Source()->Rasterise(kIconSide, kIconSide);
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it: declared first, it
    // is destroyed last.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                             icon.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_, surface.get());
}

// Also runs after a half-done Open, hence the null checks. The Renderer goes before the device it
// was built on, and the device before its window. Clearing the hints keeps this window's overrides
// from reaching the next one.
void Window::Close() {
    renderer_.reset();
    if (device_) SDL_DestroyRenderer(device_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ClearHints();
}
