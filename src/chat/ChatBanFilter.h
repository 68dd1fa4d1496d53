#pragma once

#include "chat/ChatHelper.h"

namespace GorvaneHelpers::ChatHelper {

/// Mutes a player who sends a burst of lines, or the same line over and over.
class ChatBanFilter : public IChatDetector {
public:
    ChatBanFilter();

    bool TryDetection(const ChatMessageData& line) override;
    void OnDetection(const ChatMessageData& line) override;

private:
    bool IsMuted() const { return disposable.IsActive(); }
    void Tick();

    const int _ban_value;
    const int _ban_time;
    std::string _prevMessage;
    double _prevTime;
    int _cur_ban_value = 0;
    int _time_count = 0;
    Subscription disposable;
    Lifetime lifetime_;
};

}  // namespace GorvaneHelpers::ChatHelper
