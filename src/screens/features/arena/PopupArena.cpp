#include "screens/features/arena/PopupArena.h"

#include "battle/controller/InGameController.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/popups/PopupToastMessage.h"
#include "player/UserDataSystem.h"
#include "player/rules/ContentHelper.h"
#include "screens/features/arena/CellArenaFighter.h"
#include "screens/features/arena/League.h"
#include "screens/features/dungeon/DungeonEntry.h"
#include "screens/main/pages/link/CellCharacterCard.h"
#include "screens/main/pages/link/CellSelectLinkSlot.h"
#include "screens/main/pages/link/PageLinkNew.h"
#include "screens/main/pages/link/PageLinkNewSkillInfo.h"
#include "server/ClosingOverlay.h"
#include "server/WebNetworkManager.h"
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
    _pageLinkNew = GetComponent<PageLinkNew>();
    _pageLinkNew->Init();
    StartButton->OnClick(this, [this] { OnClickStartBtn(); });
    RefreshButton->OnClick(this, [this] { OnClickRefreshBtn(); });
}

void PopupArena::Show() {
    const UserDataSystem& user = GameRoot::Instance().UserData();
    SetEnemy();
    _myInfoObj->DrawInfo(user.Name.Get(), user.CombatPower.Get(), League::Own());
    _pageLinkNew->PageSkillInfo->SetActive(false);
    _pageLinkNew->DrawPresetTab();
    _pageLinkNew->DrawInfo(PageLinkNew::kNoSlot);
    _refreshPriceText->SetText(FormatValue(RematchPrice()));
}

void PopupArena::SetEnemy() {
    const UserArenaData& enemy = GameRoot::Instance().UserData().EnemyArenaData;
    for (int slot = 0; slot < PlayerBuild::kLinkSlotCount; ++slot) DrawEnemySlot(slot);
    _enemyInfoObj->DrawInfo(enemy.Name, enemy.CombatPower, enemy.ArenaTier + 1);
}

void PopupArena::DrawEnemySlot(int slot) {
    UserArenaData& enemy = GameRoot::Instance().UserData().EnemyArenaData;
    CellSelectLinkSlot& cell = *_enemyLinkSlots[slot];
    const int card = enemy.LinkSlot.at(slot);
    cell.ReChoiceNotAble(false);
    cell.CellCard->DrawSlotInfo(/*isLock=*/false, /*isAdd=*/false, slot, card);
    if (card != 0) cell.CellCard->ShowAttribute(true);
    cell.DrawInfo(card, enemy);
}

void PopupArena::OnClickStartBtn() {
    const UserDataSystem& user = GameRoot::Instance().UserData();
    if (user.TypeBattle != Config::TYPE_BATTLE::NORMAL || !DungeonEntry::IsStageRunning()) return;
    if (!GorvaneHelpers::ContentHelper::IsArenaDataValidate(user.EnemyArenaData)) {
        return UIHelper::OpenUI<PopupToastMessage>(
            [](PopupToastMessage& toast) { toast.SetData("Arena Exception", "Arena Matching First"); });
    }
    DungeonEntry::CloseMenus();
    InGameController::Instance().ArenaStart();
    Hide();
}

void PopupArena::OnClickRefreshBtn() {
    if (GameRoot::Instance().UserData().Ruby.Get() < RematchPrice())
        return UIHelper::Alert(Zun::GetString("common_notice"), Zun::GetString("str_resulttype_33"));
    PageLoading::OpenForRequest();
    WebNetworkManager::Instance().SendLoadPVPEnemyData(kAnotherOpponent, ClosingOverlay(this, [this] { SetEnemy(); }));
}
