#include "chat/CellChat.h"

#include "chat/PopupBan.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "tables/rows/Define.h"

REGISTER_COMPONENT(CellChat);

std::string CellChat::SenderText(const ChatMessageData& line) {
    const bool showsRank = line.rank != 0 && line.rank < Zun::Define::Int("chat_rank_print");
    const std::string rank =
        showsRank ? Format(Zun::GetString("common_chat_rank1"), line.rank) : Zun::GetString("common_chat_rank2");
    return Format(Zun::GetString("common_chat_rank3"), rank, Markup::Escape(line.name));
}

void CellChat::OnCreate() {
    BtnID->OnClick(
        this, [this] { UIHelper::OpenUI<PopupBan>([name = line_.name](PopupBan& popup) { popup.DrawInfo(name); }); });
}

void CellChat::DrawInfo(ChatMessageData line) {
    line_ = std::move(line);
    TextID->SetText(SenderText(line_));
    TextID->SetColor(UtilityUI::GetRankColor(line_.rank));
    TextMessage->SetText(Markup::Escape(line_.message));
}
