/*
 * Fetches the current scene's two cameras and turns a camera's view into a transform.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Scene.h"

namespace {

struct Cameras {
    Camera world;
    Camera ui;
};

}  // namespace

Camera& Camera::World() {
    return Scene::Current().Service<Cameras>().world;
}

Camera& Camera::Ui() {
    return Scene::Current().Service<Cameras>().ui;
}

Transform Camera::ToScreen() const {
    // The default half-height gives 1; half of it gives 2.
    const float scale = kDesignSize.y / 2 / halfHeight;
    return Transform::From(-position * scale, 0, {scale, scale});
}
