/*
 * Builds the ordered list of requests that load an account; nothing is sent until a step's send
 * function is called. A step holds its arguments and takes the reply callback last, which lets the
 * caller chain one request from the reply to another. The order matters around the hero links,
 * because the step after them works on the player's link data before sending its own request.
 */
#include "app/intro/AccountLoad.h"

#include "framework/GameRoot.h"
#include "player/store/PlayerLinks.h"
#include "server/WebNetworkManager.h"

namespace {

using namespace Config;
using Network = WebNetworkManager;

/// Asks for whichever preset or slot the player has in use.
constexpr int kInUse = -1;

// Turns a sender of the network class and its fixed arguments into a step. They are captured by
// copy, so the step can outlive this call, and the network instance is looked up only when the
// step is sent.
template <class Sender, class... Arguments>
AccountLoadStep Step(std::string label, Sender sender, Arguments... arguments) {
    return {std::move(label), [=](const ReplyCallback& next) { (Network::Instance().*sender)(arguments..., next); }};
}

// Runs when its step is sent, not when the list is built, so it sees the player data as the
// earlier replies left it. The preset is copied before SetLink is called, and both come before the
// request.
void ApplyLinkPresetAndLoadOptions(const ReplyCallback& next) {
    PlayerLinks& player = UserData<PlayerLinks>();
    player.LinkPreset = player.SetLinkPreset;
    player.SetLink();
    Network::Instance().SendGetAdvancementOptionList(ADVANCEMENT_SLOT{kInUse}, next);
}

// After the first of each series, a label carries the kind that has just arrived rather than the one asked for.

void AddDungeons(std::vector<AccountLoadStep>& steps) {
    steps.push_back(Step("Loading Dungeon", &Network::SendGetUserDugeontList, TYPE_DUNGEON::EQUIPMENT));
    // END itself is left out, and EQUIPMENT has its own step above. A kind added between DEFENSE
    // and END is picked up here without further change.
    for (int kind = ToInt(TYPE_DUNGEON::DEFENSE); kind < ToInt(TYPE_DUNGEON::END); ++kind) {
        const std::string label = fmt::format("Loading Dungeon ({})", kind - 1);
        steps.push_back(Step(label, &Network::SendGetUserDugeontList, TYPE_DUNGEON{kind}));
    }
}

void AddRankings(std::vector<AccountLoadStep>& steps) {
    // Unlike the dungeon loop, this one includes its last kind, PVP.
    for (int kind = ToInt(TYPE_RANKING::STAGE); kind <= ToInt(TYPE_RANKING::PVP); ++kind) {
        // The lower bound keeps 0 out of the label: kinds 1 and 2 both show "(1)", and kind 3
        // shows "(2)".
        const std::string label = fmt::format("Loading Ranking ({})", std::max(kind - 1, 1));
        steps.push_back(Step(label, &Network::SendGetRankingDataList, TYPE_RANKING{kind}));
    }
}

}  // namespace

std::vector<AccountLoadStep> AccountLoadSteps() {
    std::vector<AccountLoadStep> steps{
        Step("Loading Account", &Network::SendGetUserAccountInfo),
        Step("Loading Ability", &Network::SendGetUseAbilityData),
        Step("Loading Heros", &Network::SendGetUserHeroData),
        Step("Loading Items", &Network::SendGetUserItemData),
        Step("Loading Equipments", &Network::SendGetUserEquipmentData),
        Step("Loading Hero Link Datas", &Network::SendGetUserHeroLinkData, LINK_PRESET{kInUse}),
        {"Loading Advencement Option List", ApplyLinkPresetAndLoadOptions},
        Step("Loading Quest", &Network::SendGetUserQuestList, QUEST::ALWAYS),
        Step("Loading QuestDaily", &Network::SendGetUserQuestList, QUEST::DAILY),
        Step("Loading QuestRepeat", &Network::SendGetUserQuestList, QUEST::REPEAT),
        Step("Loading QuestAchievement", &Network::SendGetUserQuestList, QUEST::ACHIEVEMENT),
        Step("Loading Summon", &Network::SendGetUserSummonDataList),
        Step("Loading Shop", &Network::SendUserEventList),
        Step("Loading Package1", &Network::SendGetUserShopDataList, SHOP_CATEGORY::PACKAGE),
        Step("Loading Package2", &Network::SendGetLevelUPPackageList),
        Step("Loading Package3", &Network::SendGetUserShopDataList, SHOP_CATEGORY::PACKAGE_EVENT),
        Step("Loading Buff", &Network::SendGetUserBuffList),
    };
    // These two series are appended in loops since their length follows the enums, and they keep
    // their place between the buffs and the arena.
    AddDungeons(steps);
    AddRankings(steps);
    steps.push_back(Step("Loading Arena", &Network::SendGetArenaInfo));
    steps.push_back(Step("Loading Soul", &Network::SendGetUserSoulData));
    steps.push_back(Step("Loading Passives", &Network::SendGetArousalPassiveList, kInUse));
    return steps;
}
