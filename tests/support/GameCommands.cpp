/*
 * Gives scripts the words that drive the game: each is registered with a handler that reads its
 * arguments and passes them to the harness, the battle driver or a scripted player.
 * `GameHarness::AddCommands` is the way in and calls a helper for each group of commands. Handlers
 * hold references to the harness, so it has to live as long as the script may call them. A
 * scripted player is made by its first play command and kept for the later ones; its report and
 * expectation commands fail until then.
 */
#include <algorithm>

#include "engine/core/Strings.h"
#include "framework/GameRoot.h"
#include "framework/config/EnumNames.h"
#include "player/UserDataSystem.h"
#include "support/AutoPlayer.h"
#include "support/BattleDriver.h"
#include "support/GameHarness.h"
#include "support/GuidePlayer.h"
#include "support/IdlePlayer.h"
#include "support/Monkey.h"
#include "support/Script.h"
#include "support/TutorialGuide.h"

namespace {

// Bounds the search in `LanguageNamed`, which tries the numbers 0 to 8.
constexpr int kLanguageCount = 9;
/// A player who follows the guide looks before each move.
constexpr double kGuideThinkingSeconds = 0.7;
// With the pause before each move, the guide gets 400 times 0.7, or 280, seconds of waiting before
// the command gives up.
constexpr int kMostGuideMoves = 400;

// Turns each number into its text and compares, so the code must match `Config::ToString` exactly,
// capitals included. No value is returned after `Fail`, so this relies on `Fail` never returning.
Config::Language LanguageNamed(const std::string& code) {
    for (int number = 0; number < kLanguageCount; ++number) {
        if (Config::ToString(Config::Language{number}) == code) return Config::Language{number};
    }
    Fail("There is no language \"{}\"", code);
}

Outcome OutcomeNamed(const std::string& name) {
    const std::map<std::string, Outcome> outcomes{{"success", Outcome::Success},
                                                  {"cancel", Outcome::Cancel},
                                                  {"failure", Outcome::Failure},
                                                  {"ask", Outcome::Ask}};
    // Checked first so that a wrong name is answered with the choices; `at` alone would throw a
    // bare `std::out_of_range`.
    if (!outcomes.contains(name)) Fail("Expected success, cancel, failure or ask, not \"{}\"", name);
    return outcomes.at(name);
}

// Reads to the end of the arguments. The words may come in either order or be repeated, and with
// none of them both options stay false.
GameHarness::SignInOptions ReadSignInOptions(Arguments& arguments) {
    GameHarness::SignInOptions options;
    while (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        if (word != "tutorial" && word != "popups") Fail("Expected tutorial or popups, not \"{}\"", word);
        (word == "tutorial" ? options.tutorial : options.popups) = true;
    }
    return options;
}

void AddApp(Script& script, GameHarness& game) {
    script.Add("language", [&](Arguments& arguments) { game.SetLanguage(LanguageNamed(arguments.Word())); });
    script.Add("boot", [&](Arguments&) { game.Boot(); });
    script.Add("launch", [&](Arguments&) { game.Launch(); });
    // Unlike `launch`, this returns only once the player can see how the start went.
    script.Add("launch-on-own-server", [&](Arguments&) {
        game.LaunchOnItsOwnServer();
        game.WaitForTitleOrPanel();
    });
    script.Add("restart", [&](Arguments&) { game.Restart(); });
    script.Add("away", [&](Arguments& arguments) { game.Away(arguments.Number()); });
    script.Add("sign-in", [&](Arguments& arguments) { game.SignIn(ReadSignInOptions(arguments)); });
    script.Add("open", [&](Arguments& arguments) { game.Open(arguments.Word()); });
    script.Add("close-popups", [&](Arguments&) { game.ClosePopups(); });
    // At once, for a parent that may kill this process at any moment.
    script.Add("state", [&](Arguments&) {
        fmt::print("{}\n", game.State().ToJson());
        std::fflush(stdout);
    });
    script.Add("hero", [](Arguments&) { fmt::print("{}\n", GameHarness::HeroStats()); });
    // Changes the scripted ads that `Launch` installs, so a launch has to come first. Each launch
    // installs new ones, so an outcome chosen before `restart` or `away` does not carry over. The
    // same goes for `next-purchase`.
    script.Add("next-ad", [&](Arguments& arguments) { game.Ads().next = OutcomeNamed(arguments.Word()); });
    script.Add("next-purchase", [&](Arguments& arguments) { game.Store().next = OutcomeNamed(arguments.Word()); });
}

void AddServer(Script& script, GameHarness& game) {
    // Type and index are read into variables because C++ leaves open the order in which a call's
    // arguments are evaluated; only one read may stay inside the call. The count is parsed with
    // `stoull`, as it may be larger than an `int` holds.
    script.Add("grant", [&](Arguments& arguments) {
        const Config::TYPE_ITEM type{arguments.Int()};
        const int index = arguments.Int();
        game.Grant(type, index, std::stoull(arguments.Word()));
    });
    // Takes pairs of a key and a whole number until the arguments run out, so `tutorial 3` gives a
    // map with one entry. The key is read in a statement of its own to keep it ahead of its
    // number.
    script.Add("progress", [&](Arguments& arguments) {
        Value progress = Value::EmptyMap();
        while (!arguments.IsEmpty()) {
            const std::string key = arguments.Word();
            progress.Set(key, arguments.Int());
        }
        game.SetProgress(progress);
    });
    script.Add("fail-next", [&](Arguments& arguments) {
        // The endpoint must be taken off first, since `Rest` hands over what is left as the
        // description of the fault.
        const std::string endpoint = arguments.Word();
        game.FailNext(endpoint, arguments.Rest());
    });
    script.Add("stop-server", [&](Arguments&) { game.StopServer(); });
    // Called for its side effect: it starts a server only if none is running.
    script.Add("start-server", [&](Arguments&) { game.Server(); });
    script.Add("requests", [&](Arguments&) { fmt::print("{}\n", Strings::Join(game.Requests(), "\n")); });
    // Without a number, one request or more will do; with a number, the count must match exactly.
    // After two requests, `2` passes and `3` fails, and `0` passes only for an endpoint that was
    // never sent. The count covers the harness's whole life, not just the time since the last
    // command.
    script.Add("expect-requests", [&](Arguments& arguments) {
        const std::string endpoint = arguments.Word();
        const auto sent = std::ranges::count(game.Requests(), endpoint);
        if (arguments.IsEmpty() ? sent == 0 : sent != arguments.Int()) Fail("{} was sent {} times", endpoint, sent);
    });
}

void AddAutoPlayer(Script& script, GameHarness& game) {
    // One player for the whole script, so that its notes span the sessions.
    auto player = std::make_shared<std::unique_ptr<AutoPlayer>>();
    // Each handler owns a copy of the outer pointer, which keeps the slot alive after this
    // function returns. The inner pointer stays empty until `autoplay` fills it, and every handler
    // then sees the same player.
    const auto played = [player]() -> AutoPlayer& {
        if (!*player) Fail("Nobody has played yet");
        return **player;
    };
    script.Add("autoplay", [&game, player](Arguments& arguments) {
        // A second `autoplay` goes on with the player it finds; making a new one would drop the
        // notes that the report and expectations read.
        if (!*player) *player = std::make_unique<AutoPlayer>(game);
        (*player)->Play(arguments.Number());
    });
    script.Add("autoplay-report", [played](Arguments&) { fmt::print("{}\n", played().Report()); });
    script.Add("expect-used", [played](Arguments& arguments) {
        std::vector<std::string> features;
        while (!arguments.IsEmpty()) features.push_back(arguments.Word());
        played().ExpectUsed(features);
    });
    script.Add("expect-experience-stored-at-most",
               [played](Arguments& arguments) { played().ExpectExperienceStoredAtMost(arguments.Int()); });
}

/// Follows the guide, as a new player who does nothing else would, until it reaches the step of that tutorial.
void FollowGuideTo(GameHarness& game, int index, int sequence) {
    const UserDataSystem& player = game.Player();
    const auto isThere = [&] {
        return player.TutorialIndex.Get() == index && player.TutorialSequence.Get() == sequence;
    };
    // Arrival is tested before the limit, so a player who gets there with the 400th move still
    // succeeds, and one who is there already makes no move.
    for (int moves = 0; !isThere(); ++moves) {
        if (moves == kMostGuideMoves)
            Fail("The guide is still at {}-{}", player.TutorialIndex.Get(), player.TutorialSequence.Get());
        game.Wait(kGuideThinkingSeconds);
        // The step may be reached during the wait alone. Without this second look the player would
        // make one more move and could go past it.
        if (!isThere()) TutorialGuide::Follow(game);
    }
}

void AddGuidePlayer(Script& script, GameHarness& game) {
    auto player = std::make_shared<std::unique_ptr<GuidePlayer>>();
    const auto played = [player]() -> GuidePlayer& {
        if (!*player) Fail("Nobody has played yet");
        return **player;
    };
    // Works as `autoplay` does, with a slot of its own, so both kinds of player can be used in one
    // script.
    script.Add("guideplay", [&game, player](Arguments& arguments) {
        if (!*player) *player = std::make_unique<GuidePlayer>(game);
        (*player)->Play(arguments.Number());
    });
    script.Add("guideplay-report", [played](Arguments&) { fmt::print("{}\n", played().Report()); });
    script.Add("expect-no-death-before-gear", [played](Arguments&) { played().ExpectNoDeathBeforeGear(); });
    script.Add("expect-deaths-at-most",
               [played](Arguments& arguments) { played().ExpectDeathsAtMost(arguments.Int()); });
    script.Add("expect-no-death-on-a-cleared-stage", [played](Arguments&) { played().ExpectNoDeathOnAClearedStage(); });
    script.Add("expect-experience-held-at-most",
               [played](Arguments& arguments) { played().ExpectExperienceHeldAtMost(arguments.Int()); });
    script.Add("expect-moves-on-after-a-death",
               [played](Arguments& arguments) { played().ExpectMovesOnAfterADeath(arguments.Number()); });
    script.Add("expect-stands-at-most",
               [played](Arguments& arguments) { played().ExpectStandsAtMost(arguments.Number()); });
}

void AddIdlePlayer(Script& script, GameHarness& game) {
    auto player = std::make_shared<std::unique_ptr<IdlePlayer>>();
    const auto played = [player]() -> IdlePlayer& {
        if (!*player) Fail("Nobody has played yet");
        return **player;
    };
    script.Add("idleplay", [&game, player](Arguments& arguments) {
        if (!*player) *player = std::make_unique<IdlePlayer>(game);
        (*player)->Play(arguments.Number());
    });
    script.Add("idleplay-report", [played](Arguments&) { fmt::print("{}\n", played().Report()); });
    script.Add("expect-falls-back-at-most",
               [played](Arguments& arguments) { played().ExpectFallsBackAtMost(arguments.Int()); });
}

}  // namespace

void GameHarness::AddCommands(Script& script) {
    Harness::AddCommands(script);
    AddApp(script, *this);
    AddServer(script, *this);
    BattleDriver::AddCommands(script, *this);
    script.Add("monkey", [this](Arguments& arguments) {
        const int moves = arguments.Int();
        const int seed = arguments.Int();
        // The script gives the moves before the seed, while the constructor takes the seed and
        // `Play` the moves; hence the variables. A missing third number counts as 0.
        Monkey(*this, seed, arguments.IsEmpty() ? 0 : static_cast<float>(arguments.Number())).Play(moves);
    });
    AddAutoPlayer(script, *this);
    script.Add("follow-guide", [this](Arguments& arguments) {
        // Read ahead of the call so that the first number is the index and the second the
        // sequence.
        const int index = arguments.Int();
        FollowGuideTo(*this, index, arguments.Int());
    });
    AddGuidePlayer(script, *this);
    AddIdlePlayer(script, *this);
}
