/*
 * Finds the shared event hub as a service of the current scene.
 */
#include "server/ReplyEvents.h"

#include "engine/scene/Scene.h"

ReplyEvents& ReplyEvents::Instance() {
    return Scene::Current().Service<ReplyEvents>();
}
