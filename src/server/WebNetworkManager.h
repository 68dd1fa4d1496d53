#pragma once

#include <map>

#include "engine/net/HttpMessage.h"
#include "framework/Singleton.h"
#include "framework/config/Config.h"
#include "server/CoroutineQueue.h"
#include "server/PurchaseData.h"
#include "server/ReplyCallback.h"

namespace Api {
struct Endpoint;
}
namespace Game::Model {
struct ItemInfo;
}

/// A caller's list, to which a reply appends the gains that the player is to be shown.
using SharedRewards = std::shared_ptr<std::vector<Game::Model::ItemInfo>>;

/// The client of the game server.
///
/// Requests go out one at a time, in order, and each is tried four times. Its reply is applied to the player data, a
/// refusal is toasted, and then the caller's callback gets the reply, whatever its result: check `Succeeded()`. The
/// operations that differ say so; "passes nothing" means that the callback gets a `Reply` without a map.
/// Each operation is in endpoints/, next to its reply handler.
class WebNetworkManager : public Zun::Singleton<WebNetworkManager> {
public:
    using RESULT_TYPE = ::RESULT_TYPE;
    using TYPE_STATUS_CODE = ::TYPE_STATUS_CODE;
    using Callback = const ReplyCallback&;

    WebNetworkManager();

    // The account.

    void SendGetTableList(Callback callback = {});
    /// Loads the account, after finding its region and, for a new player, after the terms and the nickname.
    /// Passes nothing; a refusal gives up.
    void SendGetUserAccountInfo(Callback callback = {});
    void SendGetUserAccountData(Callback callback = {});
    /// `callback` waits for the new account to load, through any number of refused names.
    void SendCreatUserAccount(const std::string& name, Callback callback = {});
    /// No toast. When the new identity has an account already, the callback waits for the player to confirm.
    void SendUpdateUserAccount(const std::string& newUserId, Callback callback = {});
    /// No toast.
    void SendDeleteUserAccount(Callback callback = {});
    /// A refusal gives up.
    void SendExecuteCoupon(const std::string& coupon, Callback callback = {});
    /// A refusal gives up.
    void SendUpdateChatBanList(const std::string& banUserName, Config::TYPE_CHAT_BAN type, Callback callback = {});
    void GetNoticeData(Callback callback = {});
    void GetServerBreakingInfo(Callback callback = {});
    void SendGetBanUserInfo(Callback callback = {});

    // The hero and items. The three lists pass nothing.

    void SendGetUseAbilityData(Callback callback = {});
    void SendGetUserHeroData(Callback callback = {});
    void SendGetUserItemData(Callback callback = {});
    void SendUseItems(int index, int count, Callback callback = {});
    void SendLevelHero(int count, Callback callback = {});
    /// A refusal reads the stat levels again and then passes nothing.
    void SendLevelUpAbility(Config::TYPE_STAT_BASE type, int count, Callback callback = {});
    /// No toast; a refusal passes nothing.
    void SendUpdateCombatPower(Callback callback = {});

    // Equipment, souls and link heroes. The first two pass nothing.

    void SendGetUserEquipmentData(Callback callback = {});
    void SendGetUserHeroLinkData(Config::LINK_PRESET preset, Callback callback = {});
    void SendGetUserSoulData(Callback callback = {});
    void SendLevelSoul(int index, Callback callback = {});
    void SendSetEquipmentSlot(Config::TYPE_EQUIPMENT type, int index, Callback callback = {});
    void SendLevelEquipment(int index, int count, Callback callback = {});
    void SendEvolutionEquipment(int index, int count, Callback callback = {});
    void SendSetLinkHero(Config::LINK_MOUNT type, Config::LINK_SLOT slot, int cardIndex, Callback callback = {});
    void SendUpdateUserHeroLinkData(Config::LINK_SLOT slot, Callback callback = {});

    // Skills, advancement and arousal passives. Slots count from 0; NONE or -1 asks for the one in use.
    // The three option requests pass nothing, except that the list passes a refusal.

    void SendLevelHeroSkill(int cardIndex, Config::SKILL_SLOT skillSlot, int count, Callback callback = {});
    void SendSetHeroSkill(int cardIndex, Config::SKILL_SLOT skillSlot, Callback callback = {});
    void SendGetAdvancementOptionList(Config::ADVANCEMENT_SLOT slot, Callback callback = {});
    void SendUpdateAdvancementOptionLock(Config::TIER_ADVANCEMENT tier, Callback callback = {});
    void SendUpdateAdvancementOption(Callback callback = {});
    /// Calls back when the tier popup closes; a refusal passes nothing, at once.
    void SendUpdateAdvancementDungeon(Callback callback = {});
    void SendGetArousalPassiveList(int preset, Callback callback = {});
    /// `type` is 0 to open the slot and 1 to fill it.
    void SendUpdateArousalPassive(int type, int slot, Callback callback = {});

    // Battles. The two dungeon clears call back when their popup is confirmed, even after a refusal.

    /// With no kills, nothing is sent and nothing is called.
    void SendHunter(int killCount, Callback callback = {});
    void SendUpdateHunterStage(int chapter, int stage, Callback callback = {});
    void SendGetUserDugeontList(Config::TYPE_DUNGEON type, Callback callback = {});
    void SendGetUserDugeontCountList(Config::TYPE_DUNGEON type, Callback callback = {});
    /// `bonusKills` counts the kills of each bonus enemy.
    void SendUpdateDungeonStage(Config::TYPE_DUNGEON type, bool clear, const std::map<int, int>& bonusKills,
                                std::uint64_t remainingHp, Callback callback = {});
    void SendUpdateGoodsDungeon(Config::TYPE_DUNGEON type, int huntCount, bool isAds, Callback callback = {});

    // The arena and the rankings.

    void SendGetArenaInfo(Callback callback = {});
    /// Buys more fights.
    void SendBuyingArenaTryCount(Callback callback = {});
    void SendUpdateArena(bool won, int playSeconds, Callback callback = {});
    /// `retryType` is -1 for a first opponent and 1 for another.
    void SendLoadPVPEnemyData(int retryType, Callback callback = {});
    void SendGetRankingDataList(Config::TYPE_RANKING type, Callback callback = {});
    void SendUpdateUserRankingData(Config::TYPE_RANKING type, int score, Callback callback = {});

    // Mail and quests.

    void SendGetUserPostList(Callback callback = {});
    void SendReceiveUserPost(int idx, SharedRewards rewardList, Callback callback = {});
    void SendDeleteUserPost(int idx, Callback callback = {});
    void SendGetUserQuestList(Config::QUEST type, Callback callback = {});
    void SendUpdateUserQuestCount(Config::TYPE_QUEST idx, int count, Callback callback = {});
    void SendCompleteUserQuest(Config::QUEST type, int idx, Callback callback = {});

    // The shop, summoning and packages.

    void SendGetUserShopDataList(Config::SHOP_CATEGORY type, Callback callback = {});
    void SendBuyUserShop(int idx, Callback callback = {});
    /// Before the game has loaded, the two store purchases send nothing and pass nothing, at once.
    void SendBuyUserShopGoogleInApp(const GoogleSendData& inAppData, Callback callback = {});
    void SendBuyUserShopAppleInApp(const AppleSendData& inAppData, Callback callback = {});
    void SendGetUserSummonDataList(Callback callback = {});
    /// When the reply opens the summon popup, it calls back a second time as that closes.
    void SendSummonShop(Config::SHOP_SUMMON type, int count, bool isAds, Callback callback = {});
    void SendSelectSummonShopReward(Config::SHOP_SUMMON type, int level, int index, Callback callback = {});
    void SendGetTimingPackageData(Callback callback = {});
    void SendGetLevelUPPackageList(Callback callback = {});
    /// After a success, calls back once the package has been read again.
    void SendRewardLevelUPPackage(int packageIndex, int level, Callback callback = {});
    void SendGetInsideMarketingInfo(Callback callback = {});
    void SendRewardInsideMarketing(int index, Callback callback = {});

    // Time away and attendance. The three that only ask show no toast.

    void SendUpdateLogOutData(Callback callback = {});
    void SendGetUserOffLineData(Callback callback = {});
    void SendGetUserAttendanceData(Callback callback = {});
    void SendGetAttendanceFirstInfo(Callback callback = {});
    void SendRewardAttendanceFirst(int index, Callback callback = {});

    // Buffs, ads, the card exchange and the tutorial.

    void SendGetUserBuffList(Callback callback = {});
    /// A refusal of any of these three passes nothing.
    void SendUpdateBuff(Config::TYPE_BUFF type, Callback callback = {});
    void SendClientReward(Config::TYPE_CLIENT_REWARD type, int chapter, int stage, Callback callback = {});
    void SendSkipAdsUserQuest(Callback callback = {});
    void SendExchange(Config::TYPE_ITEM type, int index, int value, SharedRewards rewardList, Callback callback = {});
    /// No toast; a refusal passes nothing.
    void SendUpdateTutorial(int index, int sequence, Callback callback = {});

    // Live events.

    void SendUserEventList(Callback callback = {});
    void SendGetSapphireSummonData(Callback callback = {});
    void SendGetBurgerQueenEventInfo(Callback callback = {});
    void SendRewardBurgerQueenEvent(Config::TYPE_BURGERQUEEN type, Callback callback = {});
    void SendBonusRewardBurgerQueenEvent(Config::TYPE_BURGERQUEEN type, int index, SharedRewards rewardList,
                                         Callback callback = {});

    // The pipeline.

    /// A POST carries `body` and is answered in MessagePack; a GET is answered in JSON.
    void SendRequest(HttpMethod method, const std::string& path, OnCallBackDelegate handler, Callback callback,
                     const Value& body = {});
    /// Gives up every request so far, for when the game that made them ends. They are still sent, so that the
    /// server misses nothing, but their replies and failures no longer reach the game.
    void AbandonRequests();
    /// No request is waiting or under way.
    bool IsIdle() const { return requests_.empty(); }

    /// "&Key=Value" for each parameter; empty until the account has loaded.
    std::string QueryParams() const;
    void SetQueryParameters(const std::string& version, const std::string& platform, int tableVersion, int userIdx,
                            int token, Config::TYPE_SERVER server);
    void SetParameterData(const std::string& key, std::string value);

    /// Shows the player a refusal.
    static void OnResultType(RESULT_TYPE result);
    /// Shows the player that a request failed for good, and ends the running game if `status` calls for that.
    void OnError(const std::string& url, int status);

protected:
    void OnCreate() override;

private:
    struct Request;

    /// Sends the endpoint's caller key and then `values` under its keys, in order, to its path and `query`. Values
    /// that do not match its keys one for one are a fault of the sender, and send nothing.
    void Send(const Api::Endpoint& endpoint, std::initializer_list<Value> values, OnCallBackDelegate handler,
              Callback callback, std::string_view query);
    /// The same with the player's query parameters.
    void Post(const Api::Endpoint& endpoint, std::initializer_list<Value> values, OnCallBackDelegate handler,
              Callback callback);
    void PostPurchase(Config::BUY_SHOP_PLATFORM platform, const GoogleSendData& purchase, Callback callback);

    Routine Exchange(std::shared_ptr<Request> request);
    void Conclude(const Request& request, const HttpResponse& response);
    void EndGame(TYPE_STATUS_CODE status);

    CoroutineQueue SendQueue;
    std::vector<std::pair<std::string, std::string>> QueryParameters;
    bool IsApplicationQuit = false;
    std::vector<std::shared_ptr<Request>> requests_;
};
