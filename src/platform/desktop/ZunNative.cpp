/*
 * Answers on the desktop the calls that the game makes to a phone's native layer. The locale comes
 * from the environment, notifications only go to the log, and the tracking calls do nothing.
 */
#include "platform/ZunNative.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/host/Application.h"

namespace ZunNative {
namespace {

// The order is that of POSIX: LC_ALL outranks LC_MESSAGES, which outranks LANG. A variable that is
// set but empty is passed over.
std::string LocaleOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return locale;
    }
    return "";
}

}  // namespace

std::string getLocaleCode() {
    const std::string locale = LocaleOfEnvironment();
    // Cuts off the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE". "C.UTF-8" becomes
    // "C", which the next line turns into "en".
    std::string code = locale.substr(0, locale.find_first_of(".@"));
    if (code.empty() || code == "C" || code == "POSIX") code = "en";
    Log::Info("cur Locale is {}", code);
    return code;
}

void AndroidNotificationChannelCreate() {
    Log::Info("Notifications go to the log");
}

void AndroidLocalNotification(int id, double delaySeconds, const std::string& title, const std::string& text) {
    Log::Info("Notification {} in {} s: {}: {}", id, Saturate<int>(delaySeconds), title, text);
}

void ClearNotification(const std::vector<int>& ids) {
    for (const int id : ids) Log::Info("Notification {} is called off", id);
}

void AndroidExit() {
    Application::Current().Quit();
}

void SetAdvertiserTrackingEnabled(bool) {}

void GoToTrackingSetting() {}

int GetATTState() {
    return 0;
}

}  // namespace ZunNative
