// The end of a day, and the end of the signed-in game.

#include "battle/controller/ControllerShared.h"
#include "battle/units/LinkCharacter.h"
#include "battle/units/MainCharacter.h"
#include "chat/ChatNetworkManager.h"
#include "framework/LoginManager.h"
#include "framework/TimeSystem.h"
#include "player/UserDataSystem.h"
#include "player/buffs/ZunBuffSystem.h"
#include "screens/features/quest/PopupQuest.h"
#include "screens/main/effects/InGameUIController.h"
#include "server/WebNetworkManager.h"
#include "server/WebSyncManager.h"

using namespace ControllerShared;

namespace {

constexpr int kResetHour = 6;

DateTime ResetOn(DateTime day) {
    return day.Date().AddHours(kResetHour);
}

}  // namespace

void InGameController::DailyResetTimer() {
    const DateTime now = TimeSystem::GetCurTime();
    DateTime& reset = UserData().DailyResetTime;
    // On the first run the coming reset is worked out: at 03:00 it is 06:00 today, at 09:00 it is
    // 06:00 tomorrow.
    if (reset == DateTime::MinValue()) reset = ResetOn(now.Hour() < kResetHour ? now : now.AddDays(1));
    if (now < reset.AddSeconds(1)) return;

    OnResetDaily.Emit();
    // Counted from now and not from the old reset, so several days missed in a row bring one reset
    // and not one for each.
    reset = ResetOn(now.AddDays(1));
    if (auto* quests = UIHelper::GetUI<PopupQuest>(); quests && quests->IsShown()) quests->Hide();
}

void InGameController::LogOut() {
    LoginManager::Instance().OnSignOut();
    UserData().DeviceData.IsLogOut.Set(true);
    UserData().SaveDeviceData();
    ClearGame();
}

// Ends the account's game and returns to the intro. The order matters: earnings are sent while the
// session and the user data still exist, and both are cleared only afterwards.
void InGameController::ClearGame() {
    GameRoot& root = GameRoot::Instance();
    // What the account has earned so far still goes to it, and not to the next one.
    WebSyncManager::Instance().FlushALL();
    SendHunter(/*send=*/true);
    // The last play time is reported by a listener that belongs to the session, so this has to
    // come before EndSession.
    OnGameEnding.Emit();
    root.EndSession();
    WebNetworkManager::Instance().AbandonRequests();

    ClearField();
    openingPopupRuns_ = 0;
    hasGreeted_ = false;
    root.UserData().ClearUserData();
    root.BuffSystem().Clear();
    ChatNetworkManager::Instance().SendLeaveChatRoom();
    if (auto* overlay = InGameUIController::GetInGameUIController()) {
        overlay->ClearUI();
        overlay->FullScreenMode(false);
    }
    root.ShowPageIntro();
}

void InGameController::ClearField() {
    Suspend();
    RestArenaUnits();
    PoolAllEnemies();
    CollectDrops();
    _huntCount = 0;
    DeathBonusList.clear();
    // A game that ends before a hero was made has no links to remove.
    if (!MainCharacter) return;
    MainCharacter->LinkStop();
    for (auto& slot : MainCharacter->ListLinkCharacter) {
        // Unlike arena links, which go back to a pool, the hero's are destroyed; the slot is
        // emptied first, so that it does not point to a destroyed unit.
        if (const auto link = std::exchange(slot, nullptr)) link->GetNode().Destroy();
    }
}
