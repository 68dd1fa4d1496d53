/*
 * Rebuilds the list from the player's stored bans each time it is shown, and again after a cell
 * reports an unban.
 */
#include "chat/PopupBanList.h"

#include "chat/CellUserBan.h"
#include "framework/GameRoot.h"
#include "player/records/MessageRecords.h"
#include "player/store/PlayerMessages.h"

REGISTER_SCREEN(PopupBanList, "UI/Popup/PopupBanList");

void PopupBanList::Show() {
    _cellUserBans.Resize(0);
    for (const auto& [name, ban] : UserData<PlayerMessages>().UserChatBanList) {
        // Entries with an index of zero or less get no cell and leave the empty note showing.
        if (ban->UserIDX > 0) _cellUserBans.Add().DrawInfo(name);
    }
    ObjEmpty->SetActive(_cellUserBans.Count() == 0);
}

void PopupBanList::SetUpCell(CellUserBan& cell) {
    cell.onUnbanned = [this] { Show(); };
}
