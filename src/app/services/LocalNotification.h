#pragma once

#include "platform/ZunNative.h"

/// Reminders that the system shows while the game is closed.
namespace LocalNotification {

inline void Init() {
    ZunNative::AndroidNotificationChannelCreate();
}

inline void CallNotification(int pushId, double delaySeconds, const std::string& title, const std::string& text) {
    ZunNative::AndroidLocalNotification(pushId, delaySeconds, title, text);
}

inline void ClearNotification(const std::vector<int>& pushIds) {
    ZunNative::ClearNotification(pushIds);
}

}  // namespace LocalNotification
