/*
 * Finds the current scene's application and announces a pause or focus only when it changes, so a
 * repeated report emits nothing.
 */
#include "engine/host/Application.h"

#include "engine/scene/Scene.h"

Application& Application::Current() {
    return Scene::Current().Service<Application>();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) OnPause.Emit(paused);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) != focused) OnFocus.Emit(focused);
}
