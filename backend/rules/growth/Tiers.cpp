/*
 * Answers the requests about tier options: choosing a preset, locking one of its options,
 * rerolling the unlocked ones and raising the tier. The handlers work on the build in
 * `call.account`, and each ends by replying with the active preset's options, so the reply shows
 * the state after the change. Locks and rerolls reach only tiers 1 to `build.tier`.
 */
#include "backend/rules/Inventory.h"
#include "backend/rules/growth/Describe.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/StageTables.h"

namespace Backend {
namespace {

/// An option's value has three decimals, which is a tenth of a percent.
constexpr float kValueSteps = 1000;

void ReplyWithOptions(Call& call) {
    const Build& build = call.account.build;
    call.reply.Set("Slot", build.options.active).Set("OptionList", DescribeOptions(build, build.options.active));
}

/// The strength is drawn with the chances that the roll table shows, then every buff is equally likely.
TierOption RollOption(Random& random) {
    const auto& rows = GetTable<Zun::AdvancementOptionProb>().DataList();
    std::vector<double> chances(ToInt(Config::TIER_OPTION_ADVANCEMENT::MAX) + 1);
    // Assigned, not summed: several buffs can share a strength, and adding their rows would weight
    // a strength by how many buffs it has.
    for (const Zun::AdvancementOptionProbData& row : rows) chances.at(row.tier) = row.prob;
    const int strength = static_cast<int>(DrawWeighted(random, chances));

    std::vector<const Zun::AdvancementOptionProbData*> candidates;
    for (const Zun::AdvancementOptionProbData& row : rows)
        if (row.tier == strength) candidates.push_back(&row);
    const Zun::AdvancementOptionProbData& row = *DrawOne(random, candidates);
    // Ordered here because `std::clamp` needs low <= high.
    const auto [low, high] = std::minmax(row.min, row.max);
    // Rounding can step past a bound that has more than three decimals: with low at 0.0124, a draw
    // of 0.01242 rounds to 0.012, and the clamp lifts it back to 0.0124.
    const float value = std::round(random.Range(low, high) * kValueSteps) / kValueSteps;
    return {row.buff_idx, strength, std::clamp(value, low, high)};
}

void GetOptions(Call& call) {
    call.reply.Set("Slot", call.account.build.options.active);
    SelectPreset(call, "Slot", call.account.build.options);
    ReplyWithOptions(call);
}

void ToggleLock(Call& call) {
    Build& build = call.account.build;
    bool& locked = build.options.Active()[call.params.Int("Index", 1, build.tier)].locked;
    locked = !locked;
    ReplyWithOptions(call);
}

// The price grows with the options replaced: at tier 5 with two locked, three are rolled and three
// items are spent. With all of them locked the request is refused.
void Reroll(Call& call) {
    Build& build = call.account.build;
    int rolled = 0;
    for (int tier = 1; tier <= build.tier; ++tier) {
        TierOption& option = build.options.Active()[tier];
        if (option.locked) continue;
        option = RollOption(call.random);
        ++rolled;
    }
    Require(rolled > 0, Result::NOT_CONDITION);
    Spend(call, Item(Config::TIRE_BUFF_CHANGE_ITEM_IDX, rolled));
    ReplyWithOptions(call);
}

void WinTrial(Call& call) {
    // The row looked up is that of the raised tier, so going from 3 to 4 needs row {4, 1}.
    Require(GetTable<Zun::Advancement>().Find({++call.account.build.tier, 1}), Result::NOT_CONDITION);
    ReplyWithOptions(call);
}

const Endpoint kGetOptions(Api::Named("GetAdvancementOptionList"), GetOptions);
const Endpoint kToggleLock(Api::Named("UpdateAdvancementOptionLock"), ToggleLock);
const Endpoint kReroll(Api::Named("UpdateAdvancementOption"), Reroll);
const Endpoint kWinTrial(Api::Named("UpdateAdvancementDungeon"), WinTrial);

}  // namespace
}  // namespace Backend
