/*
 * Draws a chat line into two labels and keeps the line, so that a tap on the sender acts on the
 * one drawn last.
 */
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

std::string CellChat::RankText(int rank) {
    // With a limit of 100, rank 99 is printed, while 100 and 0 get the word.
    const bool isPrinted = rank != 0 && rank < Zun::Define::Int("chat_rank_print");
    return isPrinted ? Format(Zun::GetString("common_chat_rank1"), rank) : Zun::GetString("common_chat_rank2");
}

void CellChat::OnCreate() {
    // The popup gets its own copy of the name, as the cell may be redrawn with another line.
    BtnID->OnClick(
        this, [this] { UIHelper::OpenUI<PopupBan>([name = line_.name](PopupBan& popup) { popup.DrawInfo(name); }); });
}

void CellChat::DrawInfo(ChatMessageData line) {
    line_ = std::move(line);
    TextID->SetText(Format(Zun::GetString("common_chat_rank3"), RankText(line_.rank), Markup::Escape(line_.name)));
    TextID->SetColor(UtilityUI::GetRankColor(line_.rank));
    TextMessage->SetText(Markup::Escape(line_.message));
}
