#pragma once

#include <SDL_render.h>

#include <functional>
#include <vector>

class Window;

/// The quads of the scene as it stands, ready to be drawn with nothing but SDL.
class BareFrame {
public:
    explicit BareFrame(Window& window);

    int Quads() const { return static_cast<int>(vertices_.size() / 4); }
    void Draw() const;

private:
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        SDL_Rect clip;
        int vertexCount;
    };

    SDL_Renderer* device_;
    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

/// The time that `draw` takes, with the device's own work.
double MillisecondsToFinish(Window& window, const std::function<void()>& draw);
