#pragma once

#include <span>

#include "framework/api/Keys.h"

/// What the game and its server say to each other: each endpoint once, for the client's senders, the server's
/// registry and the tests alike.
namespace Api {

enum class Method { Get, Post };

/// The key that a request's body starts with, before its own keys.
enum class Caller {
    /// No key: the request is made before anyone signs in.
    Nobody,
    /// "UserIDX", the index of the signed-in player.
    Player,
    /// "UserID", the identity of an account, which may not exist yet.
    Account,
};

struct Endpoint {
    Method method;
    Caller caller;
    std::string_view path;
    /// The keys of the body after the caller's, in order. A GET has none.
    Keys request;
    /// The keys of the reply that the game reads besides "ResultType" and "ResultDatas". The server sends each of
    /// them in every reply of a POST, nil where the request was refused.
    Keys reply;

    /// The last segment of the path, which the game's log and the tests name it by.
    constexpr std::string_view Name() const { return path.substr(path.rfind('/') + 1); }
    /// "UserIDX", "UserID" or nothing.
    constexpr std::string_view CallerKey() const {
        return caller == Caller::Player ? "UserIDX" : caller == Caller::Account ? "UserID" : "";
    }
    /// Whether the server may read `key` of the body.
    constexpr bool Sends(std::string_view key) const {
        return request.Contains(key) || (!key.empty() && key == CallerKey());
    }
};

constexpr Method Get = Method::Get;
constexpr Method Post = Method::Post;
constexpr Caller Nobody = Caller::Nobody;
constexpr Caller Player = Caller::Player;
constexpr Caller Account = Caller::Account;

// clang-format off
inline constexpr Endpoint kEndpoints[] = {
    // The account, and what comes before it.
    {Post, Nobody, "/v0/GetTableList", {"Version"}, {"TableList"}},
    {Get, Nobody, "/GetNoticeData", {}, {"version", "notice"}},
    {Get, Nobody, "/GetServerBreakingInfo", {}, {"StartDate", "EndDate"}},
    {Post, Account, "/v0/user/GetUserAccountData", {"Server"},
     {"Token", "UserIDX", "Server", "Name", "Chater", "Stage", "HighestChater", "HighestStage", "Gold", "Ruby",
      "Sapphire", "Mileage", "CombatPower", "AttendanceCount", "Tutorial", "ChatBanList"}},
    {Post, Account, "/v0/user/CreatUserAccount", {"Name", "Platform", "Server"}, {}},
    {Post, Account, "/v0/user/UpdateUserAccount", {"NewUserID", "Server"}, {}},
    {Post, Account, "/v0/user/DeleteUserAccount", {"Server"}, {}},
    {Post, Player, "/v0/user/GetBanUserInfo", {}, {"StartDate", "EndDate"}},
    {Post, Player, "/ExecuteCoupon", {"Coupon"}, {}},
    {Post, Player, "/v0/user/UpdateChatBanList", {"Type", "BanUserName"}, {"ChatBanList"}},

    // The hero and items.
    {Post, Player, "/v0/user/GetUserAbilityData", {}, {"Ability"}},
    {Post, Player, "/v0/user/GetUserHeroData", {}, {"HeroList"}},
    {Post, Player, "/v0/user/GetUserItemList", {}, {"ItemList"}},
    {Post, Player, "/v0/user/UseItems", {"Index", "Count"}, {}},
    {Post, Player, "/v0/user/LevelHero", {"Count"}, {"Level"}},
    {Post, Player, "/v0/user/LevelUpAbility", {"Type", "Count"}, {"Ability"}},
    {Post, Player, "/v0/user/UpdateCombatPower", {"CombatPower"}, {}},

    // Equipment, souls and link heroes.
    {Post, Player, "/v0/user/GetUserEquipmentData", {}, {"EquipmentList", "SlotList"}},
    {Post, Player, "/v0/user/GetUserHeroLinkData", {"Preset"}, {"Preset", "LinkList"}},
    {Post, Player, "/v0/user/GetUserSoulData", {}, {"SoulList"}},
    {Post, Player, "/v0/user/LevelSoul", {"Index"}, {"Index", "Level", "Count"}},
    {Post, Player, "/v0/user/SetEquipmentSlot", {"Type", "Index"}, {"Type", "Index"}},
    {Post, Player, "/v0/user/LevelEquipment", {"Index", "Count"}, {"Index", "Level"}},
    {Post, Player, "/v0/user/EvolutionEquipment", {"Index", "Count"}, {}},
    {Post, Player, "/v0/user/SetLinkHero", {"Type", "Slot", "Index"}, {"LinkList"}},
    {Post, Player, "/v0/user/UpdateUserHeroLinkData", {"Slot"}, {"LinkList"}},

    // Skills, advancement and arousal passives.
    {Post, Player, "/v0/user/LevelHeroSkill", {"Index", "SkillIndex", "Count"}, {"Hero"}},
    {Post, Player, "/v0/user/SetHeroSkill", {"Index", "SkillIndex"}, {"Hero"}},
    {Post, Player, "/v0/user/GetAdvancementOptionList", {"Slot"}, {"Slot", "OptionList"}},
    {Post, Player, "/v0/user/UpdateAdvancementOptionLock", {"Index"}, {"OptionList"}},
    {Post, Player, "/v0/user/UpdateAdvancementOption", {}, {"OptionList"}},
    {Post, Player, "/v0/user/UpdateAdvancementDungeon", {}, {"OptionList"}},
    {Post, Player, "/v0/user/GetArousalPassiveList", {"Slot"}, {"Slot", "PassiveList"}},
    {Post, Player, "/v0/user/UpdateArousalPassive", {"Type", "Index"}, {"PassiveList"}},

    // Battles.
    {Post, Player, "/v0/user/Hunter", {"Chapter", "Stage", "Count"}, {}},
    {Post, Player, "/v0/user/UpdateHunterStage", {"Chapter", "Stage"}, {"Chapter", "Stage"}},
    {Post, Player, "/v0/user/GetUserDugeontList", {"Type"},
     {"Type", "Count", "DungeonSeason", "RemainingSeconds", "DungeonInfo"}},
    {Post, Player, "/v0/user/GetUserDugeontCountList", {"Type"}, {"Type", "Count"}},
    {Post, Player, "/v0/user/UpdateDungeonStage",
     {"Type", "Floor", "Stage", "Count", "Clear", "BonusList", "RemainingHP", "Season"}, {"Count", "BonusResultDatas"}},
    {Post, Player, "/v0/user/UpdateGoodsDungeon", {"Type", "Floor", "Count", "Is_ADS"}, {"Type", "Count"}},

    // The arena and the rankings.
    {Post, Player, "/v0/user/GetArenaInfo", {},
     {"WinCount", "BattleCount", "MyTier", "PrevTier", "RetryCount", "RemainSeconds", "SeasonRewardList"}},
    {Post, Player, "/v0/user/ReTryArena", {"ReTryType"}, {"BattleCount", "RetryCount", "WinCount", "ConsumeList"}},
    {Post, Player, "/v0/user/UpdateArena", {"Win", "PlayTime"},
     {"WinCount", "MyTier", "VictoryRewardList", "TierUpRewardList"}},
    {Post, Player, "/v0/user/MatchingArenaOrReTry", {"ReTryType"}, {"TargetInfo", "ConsumeList"}},
    {Post, Player, "/v0/user/GetRankingDataList", {"Type", "Server"},
     {"Type", "RankingList", "MyRankingInfo", "PrevMyRankingInfo"}},
    {Post, Player, "/v0/user/UpdateUserRankingData", {"Type", "Score", "Server"}, {}},

    // Mail and quests.
    {Post, Player, "/v0/user/GetUserPostList", {}, {"PostList"}},
    {Post, Player, "/v0/user/ReceiveUserPost", {"Index"}, {}},
    {Post, Player, "/v0/user/DeleteUserPost", {"Index"}, {}},
    {Post, Player, "/v0/user/GetUserQuestList", {"Type"}, {"Quest"}},
    {Post, Player, "/v0/user/UpdateUserQuestCount", {"Season", "QuestType", "Count"}, {"Quest"}},
    {Post, Player, "/v0/user/CompleteUserQuest", {"Season", "Type", "Index"}, {"Quest"}},

    // The shop, summoning and packages. Every way of paying sends the keys of the fullest receipt.
    {Post, Player, "/v0/user/GetUserShopDataList", {"Category"}, {"Category", "ShopList"}},
    {Post, Player, "/v0/user/BuyUserShop",
     {"Index", "Category", "Platform", "OrderId", "PackageName", "ProductId", "PurchaseTime", "PurchaseState",
      "PurchaseToken", "Price", "PriceCode", "Signature", "Acknowledged"},
     {"Category", "ShopList"}},
    {Post, Player, "/v0/user/GetUserSummonDataList", {}, {"SummonList"}},
    {Post, Player, "/v0/user/SummonShop", {"Type", "Count", "IsAds"}, {"SummonInfo"}},
    {Post, Player, "/v0/user/SelectSummonShopReward", {"Type", "Level", "Index"}, {}},
    {Post, Player, "/v0/user/GetTimingPackageData", {}, {"PackageList"}},
    {Post, Player, "/v0/user/GetLevelUPPackageList", {}, {"PackageIndex", "Is_Buy", "RewardList"}},
    {Post, Player, "/v0/user/RewardLevelUPPackage", {"PackageIndex", "Level"}, {"PackageIndex"}},
    {Post, Player, "/v0/user/GetInsideMarketingInfo", {}, {"RewardList"}},
    {Post, Player, "/v0/user/RewardInsideMarketing", {"Index"}, {}},

    // Time away and attendance.
    {Post, Player, "/v0/user/UpdateLogOutData", {}, {}},
    {Post, Player, "/v0/user/GetUserOffLineData", {}, {"OffLineSeconds"}},
    {Post, Player, "/v0/user/GetUserAttendanceData", {}, {"AttendanceCount"}},
    {Post, Player, "/v0/user/GetAttendanceFirstInfo", {}, {"AttendanceCount", "RewardInfos"}},
    {Post, Player, "/v0/user/RewardAttendanceFirst", {"Index"}, {"RewardInfos"}},

    // Buffs, ads, the card exchange and the tutorial.
    {Post, Player, "/v0/user/GetUserBuffList", {}, {"BuffList"}},
    {Post, Player, "/v0/user/UpdateBuff", {"Type"}, {"Type", "Count", "EndTimeSeconds"}},
    {Post, Player, "/v0/user/ClientReward", {"Type", "Chapter", "Stage"}, {"Type", "Count", "EndTimeSeconds"}},
    {Post, Player, "/v0/user/SkipAdsUserQuest", {}, {}},
    {Post, Player, "/v0/user/UpdateUserExchange", {"Type", "Index", "Value"}, {}},
    {Post, Player, "/v0/user/UpdateTutorial", {"Index", "Sequence"}, {}},

    // Live events.
    {Post, Player, "/v0/user/GetUserEventList", {}, {"EventList"}},
    {Post, Player, "/v0/user/GetSapphireSummonData", {},
     {"Season", "Count", "URSummonCount", "EndTimeSeconds", "ProbabilityList"}},
    {Post, Player, "/v0/user/GetBurgerQueenEventInfo", {},
     {"Count1", "RewardList1", "BonusRewardList1", "Count2", "RewardList2", "BonusRewardList2", "Count3",
      "RewardList3", "BonusRewardList3"}},
    {Post, Player, "/v0/user/RewardBurgerQueenEvent", {"Type"}, {"RewardIndex"}},
    {Post, Player, "/v0/user/BonusRewardBurgerQueenEvent", {"Type", "Index"}, {}},
};
// clang-format on

/// The endpoint of that name, found as the program is compiled: a name that no endpoint has does not compile.
consteval const Endpoint& Named(std::string_view name) {
    for (const Endpoint& endpoint : kEndpoints)
        if (endpoint.Name() == name) return endpoint;
    throw std::invalid_argument("No endpoint has that name");
}

/// Every endpoint, in the order of the list above.
constexpr std::span<const Endpoint> All() {
    return kEndpoints;
}

/// Null when no endpoint has that name.
const Endpoint* Find(std::string_view name);

}  // namespace Api
