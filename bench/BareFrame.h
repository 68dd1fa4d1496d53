#pragma once

#include <SDL_render.h>

#include <functional>
#include <vector>

class Window;
struct Vertex;

/// The quad's area in pixels, whatever way it is turned, from its four corners in order.
double AreaOf(const Vertex* quad);

/// The quads of the scene as it stands, ready to be drawn with nothing but SDL.
class BareFrame {
public:
    explicit BareFrame(Window& window);

    int Quads() const { return static_cast<int>(recorded_.vertices.size() / 4); }
    /// How many times the quads' area would cover the window.
    double WindowsCovered() const;
    void Draw() const;
    /// The limit of drawing this frame: each quad only where it shows, inside the window and its clip, and no quad
    /// wholly outside them, all in one pass.
    void DrawVisibleOnce() const;

private:
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        SDL_Rect clip;
        int vertexCount;
    };

    /// Calls and vertices to draw; `indices_` serves both.
    struct QuadList {
        std::vector<Call> calls;
        std::vector<SDL_Vertex> vertices;
    };

    void Draw(const QuadList& quads) const;
    QuadList VisibleParts() const;

    SDL_Renderer* device_;
    SDL_Rect window_{};
    QuadList recorded_;
    QuadList visible_;
    std::vector<int> indices_;
};

/// The time that `draw` takes, with the device's own work.
double MillisecondsToFinish(Window& window, const std::function<void()>& draw);
