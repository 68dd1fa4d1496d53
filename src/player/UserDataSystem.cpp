/*
 * Prepares, connects and empties the player's data across all its parts. `ClearUserData` goes
 * through `InitUserData` to bring back the starting presets and slots, so a starting value set
 * there also holds after an account is cleared.
 */
#include "player/UserDataSystem.h"

#include "player/events/EventRecords.h"
#include "player/records/UserTimingPackageData.h"

using namespace Config;

void UserDataSystem::InitUserData() {
    ResetBuild();
    for (int preset = 0; preset < ToInt(LINK_PRESET::END); ++preset) {
        DicUserLink[static_cast<LINK_PRESET>(preset)].fill(UserPresetData::Empty());
    }
    LinkSlotIsOpen.fill(true);
    // Has to follow the fill, which opens every slot; this one alone starts closed.
    LinkSlotIsOpen[ToInt(LINK_SLOT::LINK_6)] = false;
    QuestAlways.Set(std::make_shared<UserQuestData>());
    RankingRewardList = {};
}

void UserDataSystem::LoadUserData() {
    // Ends the subscriptions of the previous load, so that loading again does not update the hero
    // twice for one change.
    gameLoad_.Renew();
    Exp.Subscribe(gameLoad_, [this](uint64_t exp) { SetMainHeroExp(exp); });
    Level.Subscribe(gameLoad_, [this](int level) { SetMainHeroLevel(level); });
    ArousalPassivePresetIdx.Subscribe(gameLoad_, [this] { SetArousalPassive(); });
}

void UserDataSystem::ClearUserData() {
    AllyArenaData.InitUserData();
    EnemyArenaData.InitUserData();
    for (auto& card : LinkSlot) card.Set(0);
    for (auto& skill : LinkSlotSkill) skill.Set(0);
    for (auto& piece : UserMountEquipment) piece.Set(0);
    CombatPower.SetSilently(0);
    LinkPreset = SetLinkPreset = LINK_PRESET::LINK_PRESET_1;
    InitUserData();

    UserItem.clear();
    UserPost.clear();
    UserDungeon.clear();
    UserShopSummon.clear();
    RankList.clear();
    MyRankInfo.clear();
    UserChatBanList.clear();
    UserBurgerQueen.clear();
    IsADSkip = false;
    UpGradeTotalAbilityGold = 0;

    QuestSeason.Set(0);
    QuestDaily.clear();
    QuestRepeat.clear();
    QuestAchievement.clear();

    // A screen may still hold one of these, and would hear it count down.
    for (const auto& offer : UserTimingPackage) offer->EndTimeSecondsProperty.Stop();
    UserTimingPackage.Clear();
    // Dropping the list does nothing to an event that is still held elsewhere, so each is cleared
    // first.
    for (const auto& event : EventList) event->Clear();
    EventList.clear();
}
