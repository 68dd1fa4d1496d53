/*
 * Gets a scripted test into a dungeon, trial or arena battle and holds it there until the battle
 * runs. Each way in prepares what its mode needs, such as the chosen floor or the loaded opponent,
 * starts the mode through the shared InGameController, and then ends in the same wait. That wait
 * watches the player's battle mode and the pause flag, so the same function also serves to wait
 * for the return to the normal stage battle.
 */
#include "support/BattleDriver.h"

#include "battle/controller/InGameController.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataSystem.h"
#include "server/requests/ArenaRequests.h"
#include "server/requests/BattleRequests.h"
#include "server/requests/EquipmentRequests.h"
#include "support/GameHarness.h"
#include "support/Script.h"
#include "tables/rows/StageTables.h"

using Config::TYPE_BATTLE;
using Config::TYPE_DUNGEON;

namespace BattleDriver {
namespace {

constexpr double kLongestBattleSeconds = 150;
constexpr int kFirstOpponent = -1;

void Enter(GameHarness& game, Arguments& arguments) {
    const std::string battle = arguments.Word();
    const std::map<std::string, TYPE_DUNGEON> dungeons{{"equipment", TYPE_DUNGEON::EQUIPMENT},
                                                       {"defense", TYPE_DUNGEON::DEFENSE},
                                                       {"gold", TYPE_DUNGEON::GOLD},
                                                       {"exp", TYPE_DUNGEON::EXP}};
    if (battle == "trial") return EnterTrial(game);
    if (battle == "arena") return EnterArena(game, arguments.IsEmpty() ? 0 : arguments.Int());
    if (!dungeons.contains(battle)) Fail("There is no battle \"{}\"", battle);
    EnterDungeon(game, dungeons.at(battle));
}

void WaitForStage(GameHarness& game, Arguments& arguments) {
    const int chapter = arguments.Int();
    const int stage = arguments.Int();
    // The match is exact, not "at least": for 1-5, a player already at 1-6 does not satisfy it.
    // Being paused on the right stage does not count either.
    const auto isThere = [&] {
        return game.Player().BattleChapter.Get() == chapter && game.Player().BattleStage.Get() == stage &&
               !InGameController::Instance().IsPause;
    };
    game.WaitUntil(isThere, fmt::format("stage {}-{}", chapter, stage),
                   arguments.IsEmpty() ? kLongestBattleSeconds : arguments.Number());
}

// Cards fill slots from 0 in the order given, so "link 7 9" puts 7 in slot 0 and 9 in slot 1. Each
// card is granted before the request that links it.
void Link(GameHarness& game, Arguments& arguments) {
    for (int slot = 0; !arguments.IsEmpty(); ++slot) {
        const int card = arguments.Int();
        game.Grant(Config::TYPE_ITEM::CARD, card, 1);
        Server<EquipmentRequests>().SendSetLinkHero(Config::LINK_MOUNT::MOUNT, Config::LINK_SLOT{slot}, card);
    }
    // The link requests must be finished before the restart ends the session that sent them.
    game.WaitForRequests();
    game.Restart();
    game.SignIn();
}

}  // namespace

void EnterDungeon(GameHarness& game, TYPE_DUNGEON kind) {
    UserDataSystem& player = game.Player();
    const bool hasLevelBands = kind == TYPE_DUNGEON::GOLD || kind == TYPE_DUNGEON::EXP;
    if (!hasLevelBands) Server<BattleRequests>().SendGetUserDugeontList(kind);
    game.WaitForRequests();
    for (const Zun::DungeonData& row : Zun::GetTable<Zun::Dungeon>().DataList()) {
        // Gold and experience dungeons take the first row whose floor is not below the player's
        // level: at level 25, with floors 10, 20 and 30, that is 30. The other kinds take their
        // first row in table order.
        if (row.idx != Config::ToInt(kind) || (hasLevelBands && row.floor < player.Level.Get())) continue;
        player.DungeonBattleData.SetDungeonBattleData(kind, row.floor, row.stage, /*ticket=*/1, /*skip=*/false,
                                                      /*isAD=*/false, player.GetUserDungeonInfo(kind)->SeasonIdx);
        break;
    }
    InGameController::Instance().DungeonStart();
    WaitUntilRunning(game, TYPE_BATTLE::DUNGEON);
}

void EnterTrial(GameHarness& game) {
    InGameController::Instance().AdvancementStart();
    WaitUntilRunning(game, TYPE_BATTLE::ADVANCEMENT);
}

void EnterArena(GameHarness& game, int opponentStats) {
    Server<ArenaRequests>().SendGetArenaInfo();
    Server<ArenaRequests>().SendLoadPVPEnemyData(kFirstOpponent);
    // The opponent has to be loaded before its stats are replaced, or the reply could overwrite
    // them.
    game.WaitForRequests();
    for (int stat = 0; opponentStats > 0 && stat < Config::ToInt(Config::TYPE_STAT_BASE::END); ++stat)
        game.Player().EnemyArenaData.SetUserStat(Config::TYPE_STAT_BASE{stat}, opponentStats);
    InGameController::Instance().ArenaStart();
    WaitUntilRunning(game, TYPE_BATTLE::ARENA);
}

void WaitUntilRunning(GameHarness& game, TYPE_BATTLE mode) {
    // This check also acts: each time it runs it hides at most one popup, the last opened, so a
    // stack of them closes over successive checks.
    const auto isRunning = [&] {
        Zun::UIBase* popup = GameRoot::Instance().UISystem().GetOpenPopupLastUI();
        if (popup && popup->IsShown()) popup->Hide();
        return game.Player().TypeBattle == mode && !InGameController::Instance().IsPause;
    };
    game.WaitUntil(isRunning, "the battle to run", kLongestBattleSeconds);
}

void AddCommands(Script& script, GameHarness& game) {
    // The commands keep a reference to the game, so it must outlive their use.
    script.Add("enter", [&](Arguments& arguments) { Enter(game, arguments); });
    script.Add("link", [&](Arguments& arguments) { Link(game, arguments); });
    script.Add("finish-battle", [&](Arguments&) { WaitUntilRunning(game, TYPE_BATTLE::NORMAL); });
    script.Add("wait-for-stage", [&](Arguments& arguments) { WaitForStage(game, arguments); });
}

}  // namespace BattleDriver
