/*
 * Refreshes the dungeon states as a chain of requests and then draws every row. Each reply moves
 * _type on to the next kind and sends again, until the reply for PVP ends the chain. _type is thus
 * both the place in the chain and the mark that a refresh is running.
 */
#include "screens/main/pages/battle/PageBattle.h"

#include "framework/screens/UIHelper.h"
#include "screens/features/dungeon/CellDungeonMain.h"
#include "server/requests/ArenaRequests.h"
#include "server/requests/BattleRequests.h"

REGISTER_COMPONENT(PageBattle);

using Config::ToInt;
using Config::TYPE_DUNGEON;

void PageBattle::Init() {
    // Row k shows kind k + 1. The arena is the last kind, but it is listed first.
    _cellItemList.Resize(ToInt(TYPE_DUNGEON::PVP));
    _cellItemList[ToInt(TYPE_DUNGEON::PVP) - 1].GetNode().SetSiblingIndex(0);
    _cellItemList.Resize(0);
}

void PageBattle::Show() {
    if (_type != TYPE_DUNGEON::NONE) return;
    _type = TYPE_DUNGEON::EQUIPMENT;
    GetInfo();
}

void PageBattle::GetInfo() {
    const ReplyCallback callback = ReplyCallback::Waiting(
        this, [this] { Callback(); }, [this] { FinishRefresh(); });
    if (_type == TYPE_DUNGEON::PVP) return Server<ArenaRequests>().SendGetArenaInfo(callback);
    Server<BattleRequests>().SendGetUserDugeontList(_type, callback);
}

void PageBattle::Callback() {
    if (_type == TYPE_DUNGEON::PVP) return FinishRefresh();
    // Relies on the kinds being numbered without a gap from EQUIPMENT up to PVP.
    _type = static_cast<TYPE_DUNGEON>(ToInt(_type) + 1);
    GetInfo();
}

void PageBattle::FinishRefresh() {
    // Cleared on both ways out of the chain, or the next Show would return at once.
    _type = TYPE_DUNGEON::NONE;
    DrawInfo();
}

void PageBattle::DrawInfo() {
    _cellItemList.Resize(ToInt(TYPE_DUNGEON::PVP));
    for (int row = 0; row < _cellItemList.Count(); ++row)
        _cellItemList[row].DrawInfo(static_cast<TYPE_DUNGEON>(row + 1));
}
