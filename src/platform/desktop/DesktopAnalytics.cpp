/*
 * Formats events and attribution calls as single log lines, and sends nothing elsewhere.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include "engine/core/Log.h"

namespace {

// The name is a copy that the pairs are appended to: "login" with method "guest" gives "login
// method=guest".
std::string Describe(std::string name, const EventParameters& parameters) {
    for (const auto& [key, value] : parameters) name += fmt::format(" {}={}", key, value);
    return name;
}

}  // namespace

void DesktopAnalytics::CheckAndFixDependencies(std::function<void(const std::string&)> onChecked) {
    // Answers before returning, so a caller must be ready for `onChecked` to run inside its own
    // call.
    onChecked(kAvailable);
}

void DesktopAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    Log::Info("Analytics: {}", Describe(name, parameters));
}

void DesktopAttribution::SetCurrencyCode(const std::string& currency) {
    Log::Info("Attribution: the currency is {}", currency);
}

void DesktopAttribution::SendEvent(const std::string& name, const EventParameters& values) {
    Log::Info("Attribution: {}", Describe(name, values));
}
