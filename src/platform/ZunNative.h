#pragma once

#include <string>
#include <vector>

/// What the game asks of the operating system.
namespace ZunNative {

/// The player's locale: a language code, perhaps followed by "_" and a region, such as "ko_KR".
std::string getLocaleCode();

// Local notifications. A desktop shows none and only notes them in the log.
void AndroidNotificationChannelCreate();
/// The delay's fraction of a second is dropped.
void AndroidLocalNotification(int id, double delaySeconds, const std::string& title, const std::string& text);
void ClearNotification(const std::vector<int>& ids);

/// Ends the app.
void AndroidExit();

// Consent to ad tracking, which only Apple's platforms ask for. Elsewhere these do nothing and the state is 0.
void SetAdvertiserTrackingEnabled(bool enabled);
void GoToTrackingSetting();
int GetATTState();

}  // namespace ZunNative
