/*
 * Shows both sides of an arena match, and starts the fight or asks for another opponent. The
 * opponent is read from `EnemyArenaData` in `PlayerArena`, which has to be loaded before the popup
 * opens; `CellDungeonPVP` requests it first. A refresh sends a new request and redraws the enemy
 * side alone on the reply. A start passes two checks, then closes the menus, begins the battle and
 * hides the popup.
 */
#include "screens/features/arena/PopupArena.h"

#include "battle/controller/InGameController.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/popups/PopupToastMessage.h"
#include "framework/screens/UIHelper.h"
#include "player/rules/ContentHelper.h"
#include "player/store/PlayerArena.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerProgress.h"
#include "player/store/RunningBattle.h"
#include "screens/features/arena/CellArenaFighter.h"
#include "screens/features/arena/League.h"
#include "screens/features/dungeon/DungeonEntry.h"
#include "screens/main/pages/link/CellCharacterCard.h"
#include "screens/main/pages/link/CellSelectLinkSlot.h"
#include "screens/main/pages/link/PageLinkNew.h"
#include "screens/main/pages/link/PageLinkNewSkillInfo.h"
#include "server/requests/ArenaRequests.h"
#include "tables/rows/Define.h"

REGISTER_SCREEN(PopupArena, "UI/Popup/PopupArena");

namespace {

constexpr int kAnotherOpponent = 1;

int RematchPrice() {
    return Zun::Define::Int("arena_rematch_value");
}

}  // namespace

void PopupArena::OnCreate() {
    UIBase::OnCreate();
    // The link page sits on the popup's own node. `Show` uses this pointer unchecked, so it relies
    // on `OnCreate` having run.
    _pageLinkNew = GetComponent<PageLinkNew>();
    _pageLinkNew->Init();
    StartButton->OnClick(this, [this] { OnClickStartBtn(); });
    RefreshButton->OnClick(this, [this] { OnClickRefreshBtn(); });
}

void PopupArena::Show() {
    const PlayerGrowth& growth = UserData<PlayerGrowth>();
    const PlayerProgress& progress = UserData<PlayerProgress>();
    SetEnemy();
    _myInfoObj->DrawInfo(progress.Name.Get(), growth.CombatPower.Get(), League::Own());
    // Each opening begins with the skill panel closed and no slot chosen, whatever an earlier
    // visit left behind.
    _pageLinkNew->PageSkillInfo->SetActive(false);
    _pageLinkNew->DrawPresetTab();
    _pageLinkNew->DrawInfo(PageLinkNew::kNoSlot);
    _refreshPriceText->SetText(FormatValue(RematchPrice()));
}

void PopupArena::SetEnemy() {
    const UserArenaData& enemy = UserData<PlayerArena>().EnemyArenaData;
    for (int slot = 0; slot < PlayerBuild::kLinkSlotCount; ++slot) DrawEnemySlot(slot);
    // The stored tier is an index, while the cell takes the visible number: an `ArenaTier` of 4 is
    // drawn as league 5.
    _enemyInfoObj->DrawInfo(enemy.Name, enemy.CombatPower, enemy.ArenaTier + 1);
}

void PopupArena::DrawEnemySlot(int slot) {
    UserArenaData& enemy = UserData<PlayerArena>().EnemyArenaData;
    CellSelectLinkSlot& cell = *_enemyLinkSlots[slot];
    // `LinkSlot` needs an entry for each slot below `kLinkSlotCount`. Card 0 stands for an empty
    // slot, which is drawn without an attribute.
    const int card = enemy.LinkSlot.at(slot);
    cell.ReChoiceNotAble(false);
    cell.CellCard->DrawSlotInfo(/*isLock=*/false, /*isAdd=*/false, slot, card);
    if (card != 0) cell.CellCard->ShowAttribute(true);
    cell.DrawInfo(card, enemy);
}

void PopupArena::OnClickStartBtn() {
    const PlayerArena& arena = UserData<PlayerArena>();
    const RunningBattle& running = UserData<RunningBattle>();
    // The tap does nothing, without a message, unless the current battle is a normal one and a
    // stage is running.
    if (running.TypeBattle != Config::TYPE_BATTLE::NORMAL || !DungeonEntry::IsStageRunning()) return;
    if (!GorvaneHelpers::ContentHelper::IsArenaDataValidate(arena.EnemyArenaData)) {
        return UIHelper::OpenUI<PopupToastMessage>(
            [](PopupToastMessage& toast) { toast.SetData("Arena Exception", "Arena Matching First"); });
    }
    // Comes after both checks, so that a refused start leaves the menus and this popup open.
    DungeonEntry::CloseMenus();
    InGameController::Instance().ArenaStart();
    Hide();
}

void PopupArena::OnClickRefreshBtn() {
    // The same `RematchPrice` feeds the label and this check, so the player needs just what is
    // shown: at a price of 50, 49 rubies bring up the alert and 50 send the request.
    if (UserData<PlayerGoods>().Ruby.Get() < RematchPrice())
        return UIHelper::Alert(Zun::GetString("common_notice"), Zun::GetString("str_resulttype_33"));
    Server<ArenaRequests>().SendLoadPVPEnemyData(kAnotherOpponent,
                                                 ReplyCallback::Waiting(this, [this] { SetEnemy(); }));
}
