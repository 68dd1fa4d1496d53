// The one-line preview of the latest chat message.

#include "chat/PopupChatting.h"
#include "engine/core/Format.h"
#include "engine/core/Unicode.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "screens/main/hud/HUDMain.h"
#include "tables/rows/Define.h"

using Zun::GetString;

namespace {

std::string RankText(int rank) {
    const bool isPrinted = rank != 0 && rank < Zun::Define::Int("chat_rank_print");
    return isPrinted ? Format(GetString("common_chat_rank1"), rank) : GetString("common_chat_rank2");
}

std::string ChatLine(const std::string& name, int rank, const std::string& message) {
    return Format(GetString("common_chat_rank"), "#" + UtilityUI::GetRankColor(rank).ToHex(), RankText(rank),
                  Markup::Escape(name), Markup::Escape(message));
}

}  // namespace

void HUDMain::SettingChatting() {
    SetChatLine("");
    GameRoot::Instance().UISystem().GetUI<PopupChatting>([this](PopupChatting& window) {
        window.SetBanCallback([this, &window](const std::string& name) {
            if (name == window.LastestUserName()) SetChatLine("");
        });
    });
}

void HUDMain::SetChatLine(const std::string& line) {
    TextChatLine->SetText(line);
    TextChatHint->SetActive(line.empty());
}

void HUDMain::DrawChatContext(int, const std::string& name, int rank, const std::string& message) {
    std::u32string shown = Unicode::Decode(message);
    std::replace(shown.begin(), shown.end(), U'\n', U' ');
    SetChatLine(ChatLine(name, rank, Unicode::Encode(shown)));

    const std::string ellipsis = GetString("common_chat_ellipsis");
    while (!shown.empty() && TextChatLine->PreferredSize().x >= TextChatLine->GetNode().Size().x) {
        shown.pop_back();
        SetChatLine(ChatLine(name, rank, Unicode::Encode(shown) + ellipsis));
    }
}
