/*
 * Sends a chat line down a chain of detectors, where the first to recognise it acts on it and
 * stops the chain. DefaultDetectorGroup does this for lines that arrive and SendDetectorGroup for
 * lines about to leave. A group is a detector too, which lets the second hold the first as one of
 * its links.
 */
#include "chat/ChatHelper.h"

#include "app/DEBUG_UI.h"
#include "chat/ChatBanFilter.h"
#include "engine/core/Unicode.h"
#include "engine/text/Markup.h"
#include "framework/LoginManager.h"
#include "framework/config/ChatProtocol.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerMessages.h"
#include "tables/ProfanityHelper.h"

namespace GorvaneHelpers::ChatHelper {
namespace {

using Line = const ChatMessageData&;

/// The server's word that the player may not chat.
struct ChatBanDetector : IChatDetector {
    // The notice arrives as an ordinary chat line and is told by its sender's name; its message is
    // the text to show.
    bool TryDetection(Line line) override { return line.name == ChatProtocol::kBlockSender; }
    void OnDetection(Line line) override { UIHelper::Toast(Markup::Escape(line.message)); }
};

/// The server's word that it refused the player's line.
struct ChatFilteringDetector : IChatDetector {
    bool TryDetection(Line line) override {
        // The user index keeps the toast to the player whose line was refused; a notice about
        // somebody else is not recognised here.
        return line.name == ChatProtocol::kSystemSender && line.message == ChatProtocol::kFiltered &&
               line.useridx == LoginManager::Instance().UserIDX;
    }
    void OnDetection(Line) override { UIHelper::ToastKey("common_chat_filtering"); }
};

// Has no OnDetection of its own, so a blocked player's line vanishes without a toast.
struct ChatBannedUserDetector : IChatDetector {
    bool TryDetection(Line line) override { return UserData<PlayerMessages>().IsContainUserChatBan(line.name); }
};

struct ChatWordLimitDetector : IChatDetector {
    // Counts UTF-16 units, as ChatMessageData::Read does when it cuts a text, so an emoji outside
    // the basic plane counts as 2. A message of exactly the longest length passes.
    bool TryDetection(Line line) override { return Unicode::Utf16Length(line.message) > ChatProtocol::kLongestMessage; }
    void OnDetection(Line) override { UIHelper::Toast("Too Long Message"); }
};

struct ChatClientProfanityDetector : IChatDetector {
    bool TryDetection(Line line) override { return ProfanityHelper::IsContainProfanity(line.message); }
    void OnDetection(Line) override { UIHelper::ToastKey("common_chat_filtering"); }
};

struct ChatDebugCommandDetector : IChatDetector {
    static constexpr char COMMAND[] = "SHOW_TEST_PNL";

    bool TryDetection(Line line) override { return line.message == COMMAND; }
    void OnDetection(Line) override {
        // Flips the overlay if there is one. The command is swallowed either way and does not go
        // out as chat.
        if (DEBUG_UI* overlay = DEBUG_UI::Instance()) overlay->SetActive(!overlay->ActiveSelf());
    }
};

}  // namespace

bool ChatDetectorGroupBase::TryDetection(const ChatMessageData& line) {
    for (IChatDetector* detector : MyDetectors) {
        if (!detector->TryDetection(line)) continue;
        // For a nested group this is the empty default: the inner chain has already called the
        // OnDetection of its own detector, so the player is told once.
        detector->OnDetection(line);
        return true;
    }
    return false;
}

DefaultDetectorGroup::DefaultDetectorGroup() {
    AddDetector(GetDetector<ChatBanDetector>());
    AddDetector(GetDetector<ChatFilteringDetector>());
    AddDetector(GetDetector<ChatBannedUserDetector>());
}

// The order matters. The command and lines that are too long stop before ChatBanFilter and do not
// count towards a burst. Profanity is checked after it, so such a line does count, and a muted
// player hears about the mute first.
SendDetectorGroup::SendDetectorGroup() {
    AddDetector(GetDetector<ChatDebugCommandDetector>());
    AddDetector(GetDetector<ChatWordLimitDetector>());
    AddDetector(GetDetector<DefaultDetectorGroup>());
    AddDetector(GetDetector<ChatBanFilter>());
    AddDetector(GetDetector<ChatClientProfanityDetector>());
}

}  // namespace GorvaneHelpers::ChatHelper
