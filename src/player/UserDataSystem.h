#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/reactive/ReactiveCollection.h"
#include "player/local/LocalRecords.h"
#include "player/records/DungeonRecords.h"
#include "player/records/MessageRecords.h"
#include "player/records/RankingListData.h"
#include "player/records/ShopRecords.h"
#include "player/records/UserArenaData.h"
#include "player/records/UserQuestData.h"

class Value;
namespace Zun {
struct EquipmentData;
}

/// The client's mirror of what the server holds for the player. Replies write totals into it, a few local operations
/// move it between replies, and screens subscribe to it. Cards, equipment, souls, advancement options and arousal
/// slots come from `PlayerBuild`.
///
/// Lookups hand out the stored record itself. `Find` gives null when there is none. `Get` never gives null: it adds
/// the record, or where marked "or blank" returns one that is not stored. Each section has its own file in store/.
class UserDataSystem : public PlayerBuild, public Lifetime {
public:
    using LinkPresetList = std::array<UserPresetData, kLinkSlotCount>;
    using QuestProperty = ReactiveProperty<std::shared_ptr<UserQuestData>>;

    /// Builds the presets and slots that every account starts with.
    void InitUserData();
    /// Makes the main hero follow the level, experience and arousal preset. Runs at each game load.
    void LoadUserData();
    /// Forgets the account, so that nothing of it shows in the next one. The buff lists are `ZunBuffSystem`'s to clear.
    void ClearUserData();

    // Goods and inventory

    ReactiveProperty<uint64_t> Gold;
    ReactiveProperty<uint64_t> Exp;
    ReactiveProperty<int> Ruby;
    ReactiveProperty<int> Sapphire;
    ReactiveProperty<int> Mileage;
    /// Gold already spent on stat levels that no server total accounts for yet.
    uint64_t UpGradeTotalAbilityGold = 0;
    RecordList<ItemInfo> UserItem;
    /// By Config::TYPE_EQUIPMENT - 1; 0 is nothing.
    std::array<ReactiveProperty<int>, kEquipmentSlotCount> UserMountEquipment;

    /// Applies a server total, not a gain.
    void RewardItem(Config::TYPE_ITEM typeItem, int idx, uint64_t count);
    /// Of items, cards, equipment and goods; 0 for any other kind.
    uint64_t GetItemCount(Config::TYPE_ITEM typeItem, int idx);
    /// The gain that a server total means. Ask before applying the total.
    uint64_t GetOnlyAddCount(Config::TYPE_ITEM typeItem, int idx, uint64_t totalCount);

    // Consuming more than is held leaves 0.
    void SetGoods(Config::TYPE_GOODS type, uint64_t value);
    void EarnGoods(Config::TYPE_GOODS type, uint64_t value);
    void ConsumGoods(Config::TYPE_GOODS type, uint64_t value);

    std::shared_ptr<ItemInfo> GetUserItem(int idx);
    std::shared_ptr<ItemInfo> AddUserItem(int idx);
    void SetUserItem(int idx, uint64_t count);
    void EarnUserItem(int idx, uint64_t count);
    void ConsumUserItem(int idx, uint64_t count);

    void SetUserCard(int idx, int count);
    void EarnUserCard(int idx, int count);
    void ConsumUserCard(int idx, int count);

    /// Level 0 keeps the level.
    void SetUserEquipment(int idx, int count, int level, bool isGet);
    void EarnUserEquipment(int idx, int count);
    void ConsumUserEquipment(int idx, int count);
    void SetUserEquipmentLevelUp(int idx, int level);
    /// The highest index held of that type, or 0.
    int GetUserEquipmentLastIdx(Config::TYPE_EQUIPMENT typeEquipment) const;
    /// Index 0 changes nothing.
    void SetUserMountEquipment(Config::TYPE_EQUIPMENT typeEquipment, int idx);
    int GetUserMountEquipmentIdx(Config::TYPE_EQUIPMENT part) const;
    Zun::EquipmentData GetUserMountEquipmentData(Config::TYPE_EQUIPMENT part) const;
    bool IsUserMountEquipment(int idx) const;

    void SetUserSoulLevelUp(int idx, int level);

    // Growth

    ReactiveProperty<int> Level;
    ReactiveProperty<int> StatAtkLevel;
    ReactiveProperty<int> StatAtkSpeedLevel;
    ReactiveProperty<int> StatCrtProbLevel;
    ReactiveProperty<int> StatCrtDmgLevel;
    ReactiveProperty<int> StatHPLevel;
    ReactiveProperty<int> StatHPHealingSecLevel;
    ReactiveProperty<uint64_t> CombatPower;

    /// Null for a number that is no base stat.
    ReactiveProperty<int>* FindUserStat(Config::TYPE_STAT_BASE typeStatBase);
    int GetUserStat(Config::TYPE_STAT_BASE typeStatBase);
    void SetUserStat(Config::TYPE_STAT_BASE typeStatBase, int value, bool sendLogEvent);
    /// Raises a stat and spends its gold ahead of the server.
    void UserStatUp(Config::TYPE_STAT_BASE typeStat, uint64_t gold, int upValue);
    void SetLevelUp(int level, uint64_t exp);
    void SetMainHeroLevel(int level);
    void SetMainHeroExp(uint64_t exp);
    void SetUserHero(int idx, int level, uint64_t exp, int cardCount, int skill1, int skill2, int skill3,
                     int linkSkill);
    void UserCardLevelUp(int idx, int level, uint64_t price);
    void SkillLevelUp(int cardIdx, Config::SKILL_SLOT skillSlot);
    /// Recomputes the combat power from the main hero in battle, and marks a change for the next sync.
    void SetCombatPower();
    void SetCombatPower(const MasterData& hero);

    // Link heroes

    /// The card (0 is empty) and its link skill (from 1) in each slot of the battle.
    std::array<ReactiveProperty<int>, kLinkSlotCount> LinkSlot;
    std::array<ReactiveProperty<int>, kLinkSlotCount> LinkSlotSkill;
    std::array<bool, kLinkSlotCount> LinkSlotIsOpen{};
    std::map<Config::LINK_PRESET, LinkPresetList> DicUserLink;
    /// The preset applied to the battle, and the one being edited.
    Config::LINK_PRESET LinkPreset = Config::LINK_PRESET::LINK_PRESET_1;
    Config::LINK_PRESET SetLinkPreset = Config::LINK_PRESET::LINK_PRESET_1;

    /// Stores one position of the preset being edited, and counts its slot as opened.
    void SettingLinkPreset(Config::LINK_SLOT linkSlot, int idx, int skill);
    /// Six empty positions for a number that is no preset.
    const LinkPresetList& GetLinkPreset(Config::LINK_PRESET linkPreset) const;
    /// Puts the preset being edited into the slots.
    void SetLink();
    /// Passes a card's new link skill to its slot, if the preset being edited is the applied one.
    void SetLinkSkill(int idx);
    /// From 0; -1 is none.
    int GetLinkSkillSlotIdx(Config::LINK_SLOT linkSlot) const;
    bool IsLinkSlotOpen(Config::LINK_SLOT linkSlot) const;

    // Arousal passives

    void BuyingStatCheckOfArousalPassiveSlot();
    /// `objects` is the server's list of slots; `allInit` empties the others first.
    void SettingArousalPassiveSlotDatas(bool allInit, const Value& objects);
    /// Lights the badges of the presets in which a slot can be bought.
    void CheckArousalPassiveOpenPossibleState() const;
    /// Has the main hero, if there is one, rebuild its passives from the preset in use.
    void SetArousalPassive();

    // Account and progress

    ReactiveProperty<std::string> Name;
    ReactiveProperty<int> BattleChapter;
    ReactiveProperty<int> BattleStage;
    int UserHighestChapter = 0;
    /// Within the highest chapter.
    int UserHighestStage = 0;
    /// Days counted, and rewards taken, of the daily and the first-days attendance.
    ReactiveProperty<int> UserAttendanceCount;
    ReactiveProperty<int> GetAttendanceCount;
    ReactiveProperty<int> UserAttendanceFirstCount;
    ReactiveProperty<int> GetAttendanceFirstCount;
    ReactiveProperty<int> TutorialIndex;
    ReactiveProperty<int> TutorialSequence;
    DateTime UpdatePlayTime;
    DateTime DailyResetTime;

    void SetUserAccount(std::string name, uint64_t gold, int cash, int sapphire, int mileage, int chapter, int stage,
                        int attendance, int highestChapter, int highestStage, uint64_t combatpower);
    /// Selecting never moves the highest chapter or stage; the other two do.
    void SetUserSelectChapter(int chapter) { BattleChapter.Set(chapter); }
    void SetUserSelectStage(int stage) { BattleStage.Set(stage); }
    void SetUserChapter(int chapter);
    /// `isForce` lets the highest stage fall, as it must in a newly reached chapter.
    void SetUserStage(int stage, bool isForce);
    void SetTutorialInfo(int index, int sequence);
    /// The whole seconds played since the last call.
    int UserUpdatePlayTime();

    // The running battle, written by the battle and shown by the HUD

    Config::TYPE_STAGE TypeStage = Config::TYPE_STAGE::NONE;
    Config::TYPE_BATTLE TypeBattle = Config::TYPE_BATTLE::NONE;
    Config::TYPE_DUNGEON TypeDungeon = Config::TYPE_DUNGEON::NONE;
    Game::Model::DungeonBattleData DungeonBattleData;
    int AdvancementPhase = 0;
    ReactiveProperty<float> BattleTimer;
    ReactiveProperty<int> UIBattleBarMax;
    ReactiveProperty<int> UIBattleBarCurrent;
    /// Layers of the boss's health bar: before the last hit, now, and as shown.
    int BossBeforeRepeatCount = 0;
    int BossCurrentRepeatCount = 0;
    int UIBossRepeatCount = 0;
    ReactiveProperty<float> UIBattleBarBossCurrent;
    ReactiveProperty<float> UIBattleBarDefenseCurrent;
    ReactiveProperty<float> UIBattleBarPVPCharacterHpCurrent;
    ReactiveProperty<float> UIBattleBarPVPCharacterLinkCurrent;
    ReactiveProperty<float> UIBattleMainCharacterHpCurrent;
    ReactiveProperty<float> UILinkBarPercent;
    /// The kills in the last kill report.
    ReactiveProperty<int> DebugDeathCount{1};

    // Records on the device

    Config::Language Language = Config::Language::ko;
    Game::Model::OptionData OptionData;
    Game::Model::PlayOptionData PlayOptionData;
    Game::Model::PlayUserData PlayUserData;
    Game::Model::DeviceData DeviceData;

    /// Loads the records not yet loaded. One that is missing or unreadable is saved with its defaults.
    void LoadApplicationData();
    void LoadOptionData();
    void LoadPlayOptionData();
    void LoadPlayUserData();
    void LoadDeviceData();
    void SaveOptionData() const;
    void SavePlayOptionData() const;
    void SavePlayUserData() const;
    void SaveDeviceData() const;
    // These save at once.
    void SettingAndSaveLanguage(Config::Language language);
    void SettingBattleRepeat(bool value);
    /// Toggles.
    void SettingBattleAuto();
    void SettingEquipmentEvolution(bool value);
    void SettingDeathGuide(bool value);

    // Quests

    /// Of the daily quests.
    ReactiveProperty<int> QuestSeason;
    /// Never null; index 0 means that there is no such quest.
    QuestProperty QuestAlways{std::make_shared<UserQuestData>()};
    RecordList<UserQuestData> QuestDaily;
    RecordList<UserQuestData> QuestRepeat;
    RecordList<UserQuestData> QuestAchievement;

    /// Counts on the device, for the first quest of each kind with that task. `isSet` replaces instead of adding.
    void AddQuestCount(Config::TYPE_QUEST typeQuest, int addCount, bool isSet);
    /// Only ever raises it.
    void SetQuestSeason(int season);
    void SetUserQuest(Config::QUEST type, int index, Config::TYPE_QUEST taskType, int taskCount, int currentTaskCount,
                      bool isComplete, int level);
    std::shared_ptr<UserQuestData> GetUserQuest(Config::QUEST type, int index);
    std::shared_ptr<UserQuestData> GetQuestAlways() const { return QuestAlways.Get(); }
    std::shared_ptr<UserQuestData> GetQuestDaily(int idx);
    std::shared_ptr<UserQuestData> GetQuestRepeat(int idx);
    std::shared_ptr<UserQuestData> GetQuestAchievement(int idx);
    /// Null when the always quest counts something else.
    std::shared_ptr<UserQuestData> GetQuestAlwaysType(Config::TYPE_QUEST type) const;
    // The first quest with that task, or blank.
    std::shared_ptr<UserQuestData> GetQuestDailyType(Config::TYPE_QUEST type) const;
    std::shared_ptr<UserQuestData> GetQuestRepeatType(Config::TYPE_QUEST type) const;
    std::shared_ptr<UserQuestData> GetQuestAchievementType(Config::TYPE_QUEST type) const;

    // Shop, packages and the trade event

    RecordList<UserShopData> UserShop;
    RecordList<UserShopSummonData> UserShopSummon;
    ReactiveCollection<std::shared_ptr<UserTimingPackageData>> UserTimingPackage;
    UserLevelupPackageData UserLevelupPackage;
    UserSapphireSummonData UserSapphireSummon;
    UserInsideMatketingData UserInsideMarketing;
    std::map<Config::TYPE_BURGERQUEEN, std::shared_ptr<UserBurgerQueenData>> UserBurgerQueen;
    /// The player has bought the removal of ads.
    bool IsADSkip = false;

    std::shared_ptr<UserShopData> GetUserShop(Config::SHOP_CATEGORY category, int idx);
    std::shared_ptr<UserShopData> AddUserShop(Config::SHOP_CATEGORY category, int idx);
    void SetUserShop(Config::SHOP_CATEGORY category, int index, int count);
    std::shared_ptr<UserShopSummonData> GetUserShopSummon(Config::SHOP_SUMMON type);
    void SetUserShopSummon(Config::SHOP_SUMMON type, int level, int exp, int adsCount, int adsCoolTime);
    void SetUserShopSummon(Config::SHOP_SUMMON type, int level, int exp, int adsCount, int adsCoolTime,
                           std::vector<int> rewardList);
    void SetLevelupPackage(int packageIndex, bool isBuy, std::vector<int> rewardList);
    /// Or blank.
    std::shared_ptr<UserTimingPackageData> GetTimingPackage(int packageIndex) const;
    std::shared_ptr<UserTimingPackageData> AddTimingPackage(int packageIndex);
    /// Starts the offer's countdown.
    void SetTimingPackage(int packageIndex, int endTimeSeconds);
    void SetSapphireSummonData(int season, int count, int urSummonCount, int endTimeSeconds,
                               std::map<Config::TYPE_GRADE, float> dicCharacterProbInfos);
    void SetInsideMatkingData(std::vector<int> rewardList);
    /// Or blank.
    std::shared_ptr<UserBurgerQueenData> GetBurgerQueenData(Config::TYPE_BURGERQUEEN type) const;
    std::shared_ptr<UserBurgerQueenData> AddBurgerQueenData(Config::TYPE_BURGERQUEEN type);
    void SetBurgerQueenData(Config::TYPE_BURGERQUEEN type, int bonusCount, std::map<int, int> rewards,
                            std::vector<int> bonus);
    int GetBurgerQueenRewardCount(Config::TYPE_BURGERQUEEN type, int index) const;

    // Mail, the notice and chat bans

    RecordList<UserPostListData> UserPost;
    UserNoticeData UserNotice;
    /// By nickname.
    std::map<std::string, std::shared_ptr<UserChatBan>> UserChatBanList;

    /// Or blank.
    std::shared_ptr<UserPostListData> GetUserPost(int idx) const;
    std::shared_ptr<UserPostListData> AddUserPost(int idx);
    void SetUserPost(int idx, std::string title, DateTime createDate, DateTime deleteDate, bool isReceive,
                     std::vector<ItemInfo> reward);
    void ClearUserPostData() { UserPost.clear(); }
    void SetReceiveUserPost(UserPostListData& mailData) { mailData.IsReceive = true; }
    /// A post that has not been received stays.
    void SetDeleteUserPost(const UserPostListData& mailData);
    int GetMailUserPostCount(bool isReceive) const;

    void SetNoticeInfo(int version, std::string notice);

    /// Or blank.
    std::shared_ptr<UserChatBan> GetUserChatBan(const std::string& userName) const;
    std::shared_ptr<UserChatBan> AddUserChatBan(const std::string& userName);
    void SetUserChatBan(int userIdx, const std::string& name);
    bool IsContainUserChatBan(const std::string& userName) const { return UserChatBanList.contains(userName); }
    void RemoveUserChatBan(const std::string& userName);

    // Dungeons

    RecordList<UserDungeonListData> UserDungeon;
    RecordList<UserDungeonInfoData> UserDungeonInfo;

    /// Or blank.
    std::shared_ptr<UserDungeonInfoData> GetUserDungeonInfo(Config::TYPE_DUNGEON type) const;
    std::shared_ptr<UserDungeonInfoData> AddUserDungeonInfo(Config::TYPE_DUNGEON type);
    /// Starts the season's countdown.
    void SetUserDungeonInfo(Config::TYPE_DUNGEON type, int seasonIdx, int remainingSeconds);
    /// Or blank.
    std::shared_ptr<UserDungeonListData> GetUserDungeon(Config::TYPE_DUNGEON type, int floor) const;
    /// The first of that kind on any floor, or blank.
    std::shared_ptr<UserDungeonListData> GetUserDungeon(Config::TYPE_DUNGEON type) const;
    RecordList<UserDungeonListData> GetUserDungeonList(Config::TYPE_DUNGEON type) const;
    std::shared_ptr<UserDungeonListData> AddUserDungeon(Config::TYPE_DUNGEON type, int floor);
    void SetUserDungeon(Config::TYPE_DUNGEON type, int floor, int stage);
    void SetUserDungeon(Config::TYPE_DUNGEON type, int enterCount);

    // Rankings and the arena

    RecordList<RankingListData> RankList;
    /// The player's own row of each ranking, in this season and the last.
    RecordList<RankingListData> MyRankInfo;
    RecordList<RankingListData> MyPrevRankInfo;
    ReactiveProperty<Color> RankColor;
    std::string RankColorHex;
    /// Season rewards waiting to be shown, by Config::TYPE_RANKING_REWARD.
    std::array<std::vector<ItemInfo>, 3> RankingRewardList;
    UserArenaData AllyArenaData;
    UserArenaData EnemyArenaData;
    int ArenaWinCount = 0;
    int ArenaRestBattleCount = 0;
    int ArenaRestRetryCount = 0;
    int ArenaMyTier = 0;
    int ArenaPrevMyTier = 0;

    static RankingListData::BuffList GetRankRewardBuffInfo(Config::TYPE_RANKING type, int rank);
    /// Or blank.
    std::shared_ptr<RankingListData> GetRanking(Config::TYPE_RANKING type, const std::string& name) const;
    std::shared_ptr<RankingListData> FindRanking(Config::TYPE_RANKING type, int rank) const;
    RecordList<RankingListData> GetSortedRankingListByType(Config::TYPE_RANKING type) const;
    std::shared_ptr<RankingListData> AddRanking(Config::TYPE_RANKING type, int rank, const std::string& name);
    void SetRanking(Config::TYPE_RANKING type, int rank, const std::string& score, const std::string& name,
                    uint64_t power, int winCount, int loseCount);
    /// Or blank.
    std::shared_ptr<RankingListData> GetMyRanking(Config::TYPE_RANKING type) const;
    std::shared_ptr<RankingListData> FindMyRanking(Config::TYPE_RANKING type) const;
    std::shared_ptr<RankingListData> AddMyRanking(Config::TYPE_RANKING type);
    void SetMyRanking(Config::TYPE_RANKING type, int rank, const std::string& score, const std::string& name,
                      uint64_t power, int winCount, int loseCount);
    /// Or blank.
    std::shared_ptr<RankingListData> GetPrevMyRanking(Config::TYPE_RANKING type) const;
    std::shared_ptr<RankingListData> FindPrevMyRanking(Config::TYPE_RANKING type) const;
    std::shared_ptr<RankingListData> AddPrevMyRanking(Config::TYPE_RANKING type);
    void SetPrevMyRanking(Config::TYPE_RANKING type, int rank, const std::string& score, const std::string& name);
    /// Copies the player's current build into `AllyArenaData`.
    void TakeAllyArenaSnapshot();

    // Buffs and live events

    ReactiveCollection<std::shared_ptr<AdBuffData>> AdBuffList;
    ReactiveCollection<std::shared_ptr<PurchaseBuffData>> PurchaseBuffList;
    /// Ads watched for gold, and for tickets.
    ReactiveProperty<int> AdGoldWachingCount;
    ReactiveProperty<int> AdTicketWachingCount;
    /// Emptied with the account, so screens subscribe to its records at each game load.
    RecordList<EventListData> EventList;

    /// Or blank.
    std::shared_ptr<AdBuffData> GetAdBuff(Config::TYPE_BUFF type) const;
    std::shared_ptr<AdBuffData> AddAdBuff(Config::TYPE_BUFF type);
    /// Starts the countdown. The numbers of Config::TYPE_CLIENT_REWARD set the two ad counts instead.
    void SetAdBuff(Config::TYPE_BUFF type, int count, int endTimeSeconds);
    /// Or blank.
    std::shared_ptr<PurchaseBuffData> GetPurchaseBuff(Config::TYPE_BUFF type, float value) const;
    std::shared_ptr<PurchaseBuffData> AddPurchaseBuff(Config::TYPE_BUFF type, float value);
    void SetPurchaseBuff(Config::TYPE_BUFF type, int count, int endTimeSeconds, float value);

    /// A plain event.
    void SetEventList(int idx, int eventIdx, DateTime startDate, DateTime endDate, int endSeconds, float value);
    /// A pickup or sapphire summon.
    void SetEventList(int idx, int eventIdx, DateTime startDate, DateTime endDate, int endSeconds, int season);
    /// One window of a hot-time event, which is scheduled at once. `weeks` starts on Monday.
    void SetEventList(int idx, int eventIdx, DateTime startDate, DateTime endDate, int endSeconds, float value,
                      int buffIdx, int startTime, int endTime, const std::array<bool, 7>& weeks);

private:
    void SettingLanguage(Config::Language language);
    void SetServerInfo();

    /// The subscriptions of the latest game load.
    Lifetime gameLoad_;
};
