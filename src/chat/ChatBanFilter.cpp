/*
 * Counts the player's lines in a burst and mutes them when the count reaches the limit.
 * TryDetection judges and counts, OnDetection starts the mute, and Tick ends it. The running timer
 * is itself the mute, so no separate flag has to be kept in step.
 */
#include "chat/ChatBanFilter.h"

#include "engine/core/Format.h"
#include "engine/reactive/Timer.h"
#include "framework/LocalizeExtention.h"
#include "framework/LoginManager.h"
#include "framework/screens/UIHelper.h"
#include "tables/rows/Define.h"

namespace GorvaneHelpers::ChatHelper {
namespace {

/// A line that follows the last one sooner than this belongs to the same burst.
constexpr double kBurstGap = 2;

}  // namespace

ChatBanFilter::ChatBanFilter()
    : _ban_value(Zun::Define::Int("chat_ban_value")),
      _ban_time(Zun::Define::Int("chat_ban_time")),
      _prevTime(Time::Now()) {}

bool ChatBanFilter::TryDetection(const ChatMessageData& line) {
    if (IsMuted()) return true;
    if (line.useridx == LoginManager::Instance().UserIDX) {
        // A repeated text carries the burst on however late it comes. With a limit of 3, the lines
        // of a burst count 1, 2, 3, and the third is caught.
        const bool startsBurst = line.message != _prevMessage && Time::Now() - _prevTime >= kBurstGap;
        _cur_ban_value = startsBurst ? 1 : _cur_ban_value + 1;
        if (!startsBurst && _cur_ban_value >= _ban_value) return true;
    }
    _prevMessage = line.message;
    _prevTime = Time::Now();
    return false;
}

void ChatBanFilter::OnDetection(const ChatMessageData&) {
    // Leaves before the timer is touched, so trying to chat while muted does not lengthen the
    // mute.
    if (IsMuted()) return UIHelper::Toast(Format(Zun::GetString("common_chat_ban2"), _time_count));
    UIHelper::Toast(Format(Zun::GetString("common_chat_ban1"), _ban_time));
    _time_count = _ban_time;
    disposable = Timer::Every(lifetime_, 1, [this] { Tick(); });
}

void ChatBanFilter::Tick() {
    if (--_time_count > 0) return;
    _cur_ban_value = _time_count = 0;
    disposable.Dispose();
}

}  // namespace GorvaneHelpers::ChatHelper
