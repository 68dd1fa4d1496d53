#include "platform/ZunNative.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace ZunNative {
namespace {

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
    std::string code = locale.substr(0, locale.find_first_of(".@"));
    if (code.empty() || code == "C" || code == "POSIX") code = "en";
    Log::Info("cur Locale is {}", code);
    return code;
}

}  // namespace ZunNative
