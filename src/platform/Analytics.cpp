/*
 * Turns float parameters into text and gives each scene its analytics services, desktop ones at
 * first.
 */
#include "platform/Analytics.h"

#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopAnalytics.h"

// 0.1f becomes "0.1", where `std::to_string` would give "0.100000".
EventParameter::EventParameter(std::string key, float number)
    : EventParameter(std::move(key), fmt::format("{}", number)) {}

Analytics::Analytics()
    : analytics(std::make_shared<DesktopAnalytics>()), attribution(std::make_shared<DesktopAttribution>()) {}

Analytics& Analytics::Current() {
    return Scene::Current().Service<Analytics>();
}
