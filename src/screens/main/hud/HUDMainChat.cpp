// The one-line preview of the latest chat message.

#include "chat/CellChat.h"
#include "chat/PopupChatting.h"
#include "engine/core/Format.h"
#include "engine/core/Unicode.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "screens/main/hud/HUDMain.h"

using Zun::GetString;

namespace {

std::string ChatLine(const std::string& name, int rank, const std::string& message) {
    return Format(GetString("common_chat_rank"), "#" + UtilityUI::GetRankColor(rank).ToHex(), CellChat::RankText(rank),
                  Markup::Escape(name), Markup::Escape(message));
}

}  // namespace

void HUDMain::SettingChatting() {
    SetChatLine("");
    GameRoot::Instance().UISystem().GetUI<PopupChatting>([this](PopupChatting& window) {
        window.SetBanCallback([this, &window](const std::string& name) {
            // The preview is cleared only if the banned player wrote the latest message.
            if (name == window.LastestUserName()) SetChatLine("");
        });
    });
}

void HUDMain::SetChatLine(const std::string& line) {
    TextChatLine->SetText(line);
    TextChatHint->SetActive(line.empty());
}

void HUDMain::DrawChatContext(int, const std::string& name, int rank, const std::string& message) {
    // Working on whole code points keeps a cut from splitting a character's bytes.
    std::u32string letters = Unicode::Decode(message);
    std::replace(letters.begin(), letters.end(), U'\n', U' ');
    // Draws the line in order to measure it, ellipsis included, so each try leaves its text in the
    // label.
    const auto showFirst = [&](size_t count) {
        const std::string ending = count < letters.size() ? GetString("common_chat_ellipsis") : "";
        SetChatLine(ChatLine(name, rank, Unicode::Encode(letters.substr(0, count)) + ending));
        return TextChatLine->PreferredSize().x < TextChatLine->GetNode().Size().x;
    };
    if (showFirst(letters.size())) return;

    // By halving: each try shapes the whole line, and a room's history brings many long lines in one frame.
    size_t fitting = 0;
    size_t tooMany = letters.size();
    // `fitting` is taken to fit and `tooMany` is known not to. If 13 of 40 letters fit, the tries
    // are 20, 10, 15, 12, 13 and 14, and it stops at 13.
    while (tooMany - fitting > 1) {
        const size_t middle = (fitting + tooMany) / 2;
        (showFirst(middle) ? fitting : tooMany) = middle;
    }
    // The last try may have been one that was too long, as 14 is above, so the fitting text is
    // drawn again.
    showFirst(fitting);
}
