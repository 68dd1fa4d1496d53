#include "framework/LoginManager.h"

#include "engine/scene/Scene.h"

LoginManager& LoginManager::Instance() {
    return Scene::Current().Service<LoginManager>();
}

std::string LoginManager::UserId() const {
    if (user) return user->uid;
    Log::Error("UserId user == null");
    return "---";
}
