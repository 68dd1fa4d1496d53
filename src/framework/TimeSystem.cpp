/*
 * Fetches the time once, stores it as local time, and derives the current time by adding the app's
 * running seconds.
 */
#include "framework/TimeSystem.h"

#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "platform/Settings.h"

namespace {

constexpr double kTimeoutSeconds = 5;

}  // namespace

TimeSystem& TimeSystem::Current() {
    return Scene::Current().Service<TimeSystem>();
}

Routine TimeSystem::GetUTCTime(Action onComplete) {
    const HttpRequest request{.url = Settings::Current().TimeServiceUrl() + "/time/utc/timestamp",
                              .timeout = kTimeoutSeconds};
    HttpResponse response;
    co_await HttpClient::Current().Fetch(request, response);

    // The time is read from the response's date header, not from its body.
    const auto serviceTime = response.Succeeded() ? DateTime::TryParseHttp(response.Header("date")) : std::nullopt;
    Current().standardTime = serviceTime.value_or(DateTime::UtcNow()).ToLocalTime();
    // Called after a fallback to the device's clock too, so a waiting caller always goes on.
    if (onComplete) onComplete();
}

DateTime TimeSystem::GetCurTime() {
    return Current().standardTime.AddSeconds(Time::Now());
}
