/*
 * Generates the computer-made players: a fixed cast for the rankings, and single opponents for the
 * arena. RivalsAt turns the server's age into one figure for the best rival's progress, spreads it
 * down the list of names, and MakeRival derives a whole account from each share. Nothing is
 * stored, as each rival is seeded by its number and comes out the same for the same moment.
 * MakeSparringPartner works differently: it scales a copy of the player's build with draws from
 * the call's own random source.
 */
#include "backend/rules/battle/Rivals.h"

#include "backend/rules/Draws.h"
#include "backend/rules/Tuning.h"
#include "backend/store/Store.h"
#include "battle/formulas/BattleRelated.h"
#include "engine/core/Saturate.h"
#include "engine/core/Unicode.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/RankingTables.h"
#include "tables/rows/StageTables.h"

namespace Backend {
namespace {

/// From the weakest to the strongest.
constexpr std::array kNames{
    "Pebblefoot", "Tansy",      "MossBoot",   "Wickett",   "Nib",       "OldLadle",   "Sorrel",     "Dunlin",
    "Bramblet",   "Quillon",    "Hazelnut",   "Tinker77",  "Marlowe",   "FennelFox",  "Oakum",      "Juniper",
    "RustyPike",  "Corvid",     "Ashgrove",   "Larkspur",  "NightOwl",  "Thistle",    "Garnet",     "Ironwren",
    "Saltmarsh",  "Vesper",     "Cinderfly",  "Halberd",   "Mistral",   "Rookwood",   "Amberlight", "Wolfsbane",
    "Tidecall",   "Stormpetal", "Greymane",   "Solstice",  "Duskblade", "Kestrel",    "Frostvein",  "Embermaw",
    "Nocturne",   "Starling",   "Thornheart", "Zephyrine", "Obsidian",  "Moonreaver", "Dawnspear",  "Wyrmsong",
    "Evernight",  "Highcrown"};

/// The best rival starts this far through the game, and covers half of the rest in `kHalfwaySeconds`.
constexpr double kHeadStart = 0.3;
// At age 0 the best rival's reach is 0.3, after 21 days 0.65 and after 63 days 0.825; it nears 1
// without end.
constexpr double kHalfwaySeconds = 21 * Tuning::kDay;
/// The higher, the more of the rivals are beginners.
constexpr double kSpread = 3;
// A reach of 0.3 gives between 144 and 180 hours of play, as the result is also varied by up to a
// fifth.
constexpr double kVeteranPlaySeconds = 600 * Tuning::kHour;
constexpr int kVeteranArenaFights = 40;

/// A sparring partner's strength as a share of the player's.
constexpr float kWeakestPartner = 0.65f;
// The league's gain comes on top of this range: in league 2 it runs from 0.73 to 1.03, so a
// partner can outdo the player, and from league 9 on even the weakest does.
constexpr float kStrongestPartner = 0.95f;
constexpr float kPartnerGainPerLeague = 0.04f;

// With a share below 1 the product stays below `whole`, which lets callers use the result as an
// index into a table of that size.
int Share(double share, std::ptrdiff_t whole) {
    return Saturate<int>(share * static_cast<double>(whole));
}

void FillDefenseRecord(Account& rival, double reach, Random& quirks) {
    const auto& dungeons = GetTable<Zun::Dungeon>();
    const int floors = static_cast<int>(
        std::ranges::count(dungeons.DataList(), ToInt(Config::TYPE_DUNGEON::DEFENSE), &Zun::DungeonData::idx));
    rival.dungeons.defenseFloor = Share(reach, floors);
    const int hpLevel = dungeons.GetData({rival.dungeons.defenseFloor, 0}).object_hp_lv;
    const auto fullHp = static_cast<double>(BattleRelated::StatValue(Config::TYPE_STAT_BASE::HP, hpLevel));
    // A random part of the full health sets rivals on the same floor apart.
    rival.dungeons.defenseHp = Saturate<std::uint64_t>(fullHp * quirks.NextDouble());
}

/// `reach` is how far through the game the rival is, from 0 up to but excluding 1.
Account MakeRival(std::size_t number, double reach) {
    // The seed is the rival's number, so its quirks stay the same from call to call and only
    // `reach` moves it forward. The draws below come from one sequence: adding, removing or
    // reordering one changes the values drawn after it.
    Random quirks(number);
    const auto roughly = [&](double share) { return share * quirks.Range(0.8f, 1.f); };
    const auto& stages = GetTable<Zun::BattleStage>().DataList();
    const Zun::BattleStageData& stage = stages.at(Share(reach, std::ssize(stages)));

    Account rival;
    rival.name = kNames[number];
    rival.stages.highest = {stage.chapter, stage.stage};
    // Dividing by 0.8 to 1 puts the power between the stage's own figure and 1.25 times that, so
    // never below what the stage asks for.
    rival.build.power = Saturate<std::uint64_t>(static_cast<double>(stage.power) / roughly(1));
    rival.build.level = 1 + Share(roughly(reach), BattleRelated::MainCharacterMaxLevel());
    rival.presence.playedSeconds = Saturate<std::int64_t>(roughly(reach) * kVeteranPlaySeconds) + Tuning::kMinute;
    FillDefenseRecord(rival, roughly(reach), quirks);
    // The square root lifts the lower rivals: a reach of 0.25 already counts as 0.5, halfway up
    // the leagues.
    rival.arena.league = Share(std::sqrt(reach), std::ssize(GetTable<Zun::Arena>().DataList()));
    rival.arena.seasonWins = Share(roughly(std::sqrt(reach)), kVeteranArenaFights);
    // The added 3 keeps the upper bound above the lower one even for a rival without wins.
    rival.arena.seasonLosses = quirks.Range(1, rival.arena.seasonWins / 2 + 3);
    return rival;
}

void Scale(int& level, float strength) {
    // The result is at least 1, even for a level of 0; level 20 at strength 0.65 becomes 13.
    level = std::max(1, Saturate<int>(std::round(static_cast<float>(level) * strength)));
}

void SwapLinkHeroes(Build& build, Random& random) {
    auto& slots = build.links.Active();
    for (int& hero : slots) {
        if (hero == 0) continue;
        // The replacement has the same grade. If it already fills a slot, this one included, the
        // slot keeps its hero, so no hero is put in twice; slots changed earlier in the loop count
        // too.
        const int other = DrawHero(random, GetTable<Zun::Character>().GetData(hero).grade);
        if (std::ranges::count(slots, other) > 0) continue;
        // The new hero takes over the old one's entry, so the swap changes who fights but not how
        // far they are developed.
        build.heroes[other] = build.heroes.at(hero);
        hero = other;
    }
}

}  // namespace

bool IsRivalName(std::string_view name) {
    // The names are folded once, on the first call. Both sides of the comparison are folded, so a
    // name that merely looks like a rival's matches as well.
    static const std::vector<std::string> folded = [] {
        std::vector<std::string> names;
        for (const char* rival : kNames) names.push_back(Unicode::FoldLookalikes(rival));
        return names;
    }();
    return std::ranges::find(folded, Unicode::FoldLookalikes(name)) != folded.end();
}

std::vector<Account> RivalsAt(const Call& call, Moment moment) {
    // A moment before the server's founding counts as age 0, which keeps the fraction below from
    // turning negative.
    const auto age = static_cast<double>(std::max<Moment>(0, moment - call.store.Founded()));
    const double bestReach = kHeadStart + (1 - kHeadStart) * age / (age + kHalfwaySeconds);
    std::vector<Account> rivals;
    // The cube crowds rivals towards the start: number 24 of the 50 gets (25/50)^3, an eighth of
    // the best reach, and the last gets all of it. Adding 1 keeps the first above zero.
    for (std::size_t number = 0; number < kNames.size(); ++number)
        rivals.push_back(MakeRival(number, bestReach * std::pow((number + 1.0) / kNames.size(), kSpread)));
    return rivals;
}

Account MakeSparringPartner(Call& call) {
    const Account& player = call.account;
    std::vector<std::string> names(kNames.begin(), kNames.end());
    // The current opponent's name is left out, so the next partner bears another one. The names
    // are distinct, so at most one goes and the draw has plenty left.
    std::erase(names, player.arena.opponent.Get("TargetNickname", "").AsString());

    Account partner;
    partner.name = DrawOne(call.random, names);
    partner.arena.league = player.arena.league;
    // The player's build is copied first and the reference is bound to the copy, so the scaling
    // and swaps below leave the player untouched.
    Build& build = partner.build = player.build;
    const float strength = call.random.Range(kWeakestPartner, kStrongestPartner) +
                           kPartnerGainPerLeague * static_cast<float>(player.arena.league);
    Scale(build.level, strength);
    for (int& level : build.stats) Scale(level, strength);
    // Power is scaled by the same strength as the levels, not worked out again from them.
    build.power = Saturate<std::uint64_t>(static_cast<double>(build.power) * strength);
    SwapLinkHeroes(build, call.random);
    return partner;
}

}  // namespace Backend
