#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// One named value of an event. Whatever it is made from, it travels as text.
struct EventParameter {
    EventParameter(std::string key, std::string text) : key(std::move(key)), value(std::move(text)) {}
    EventParameter(std::string key, const char* text) : EventParameter(std::move(key), std::string(text)) {}
    EventParameter(std::string key, bool flag) : EventParameter(std::move(key), flag ? "Y" : "N") {}
    EventParameter(std::string key, std::integral auto number)
        : EventParameter(std::move(key), std::to_string(number)) {}
    /// The shortest text that reads back as the same float.
    EventParameter(std::string key, float number);

    bool operator==(const EventParameter&) const = default;

    std::string key;
    std::string value;
};

using EventParameters = std::vector<EventParameter>;

/// The service that collects what players do.
class AnalyticsSdk {
public:
    static constexpr char kAvailable[] = "available";

    virtual ~AnalyticsSdk() = default;

    /// Calls `onChecked` once, on the main thread, with `kAvailable` or with what is wrong.
    virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> onChecked) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// The service that credits installs and purchases to campaigns.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void SetCurrencyCode(const std::string& currency) = 0;
    virtual void SendEvent(const std::string& name, const EventParameters& values) = 0;
};

/// The two services in use. They start as their desktop forms; another platform, or a test, assigns its own.
struct Analytics {
    Analytics();

    static Analytics& Current();

    std::shared_ptr<AnalyticsSdk> analytics;
    std::shared_ptr<AttributionSdk> attribution;
};
