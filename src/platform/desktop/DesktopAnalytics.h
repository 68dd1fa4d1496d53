#pragma once

#include "platform/Analytics.h"

/// Writes each event to the log, at information level.
class DesktopAnalytics : public AnalyticsSdk {
public:
    void CheckAndFixDependencies(std::function<void(const std::string&)> onChecked) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
};

/// Writes each event to the log, at information level.
class DesktopAttribution : public AttributionSdk {
public:
    void SetCurrencyCode(const std::string& currency) override;
    void SendEvent(const std::string& name, const EventParameters& values) override;
};
