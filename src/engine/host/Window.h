#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

class Renderer;
struct SDL_Renderer;
struct SDL_Window;

struct WindowSize {
    int width = 0;
    int height = 0;

    /// Reads "540x960". Fails on anything else, or on a size that no screen has.
    static WindowSize Parse(std::string_view text);
};

struct WindowOptions {
    std::string title;
    /// Left at zero, it is portrait and as tall as suits the desktop.
    WindowSize size;
    /// The sprite shown in the task bar.
    std::string icon;
    /// Draws into memory and needs no display.
    bool offscreen = false;
    /// SDL's name for the renderer to draw with, such as "software"; left empty, the best that the device has.
    std::string renderer;
};

/// Where the scene is shown. It draws with the graphics card when there is one, and in software otherwise.
class Window {
public:
    /// Fails when there is no display to open it on.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The frame costs' name for the wait while the driver finishes drawing a frame and shows it.
    static constexpr char kPresentingCost[] = "presenting";

    /// Draws the current scene and shows it. A frame that would look just as the one shown is neither drawn nor shown.
    void Present();
    /// Draws the current scene and returns its pixels.
    Bitmap Capture();

    bool IsVisible() const;
    void Hide();
    /// Gives the open window another size, as a player who drags its edge does, and lets the renderer know.
    void Resize(WindowSize size);
    /// From the UI's space to the coordinates in which the system reports the pointer.
    Transform ScreenToPointer() const;

    Renderer& GetRenderer() { return *renderer_; }
    SDL_Renderer* Device() const { return device_; }
    /// SDL's name for the renderer that the window draws with. The one asked for is only a wish: where the device
    /// cannot make it, SDL takes another.
    std::string RendererName() const;

private:
    void Open(const WindowOptions& options);
    void SetIcon(const std::string& name);
    void Close();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* device_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};
