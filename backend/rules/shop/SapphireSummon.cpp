/*
 * Works out the grade odds of the sapphire summon, shows them to the player and draws from them.
 * `GradeChances` serves both the reply and the pull, so the two agree as long as the pity counters
 * are the same. Each pull then updates those counters, which changes the odds of the next one.
 */
#include "backend/rules/shop/SapphireSummon.h"

#include "backend/rules/Draws.h"
#include "backend/rules/Events.h"
#include "backend/rules/GameDay.h"
#include "tables/rows/SummonTables.h"

namespace Backend {
namespace {

constexpr int kTopGrade = ToInt(Config::TYPE_GRADE::UR);
constexpr double kPercent = 100;

/// Indexed by grade, from 0 to 1. The top grade starts at twice the featured hero's chance and rises with every pull
/// of a long run without one; the other grades share the rest.
std::vector<double> GradeChances(const Zun::SapphireSummonData& row, const SapphirePity& pity) {
    // Stays 0 until the run is longer than `prob_change_point`: with that at 10, the 12 pulls of a
    // run make 2 overdue. An `i_prob` of 50 and an `i_prob_plus` of 100 then give a top chance of
    // 2 * 50 + 2 * 100 = 300 parts of `kCertain`.
    const double overdue = std::max(0, pity.pullsSinceTopGrade - row.prob_change_point);
    const double top = std::min(1.0, (2.0 * row.i_prob + overdue * row.i_prob_plus) / kCertain);
    const std::array<std::pair<int, double>, 5> others{{{row.i_idx1, row.i_ratio1},
                                                        {row.i_idx2, row.i_ratio2},
                                                        {row.i_idx3, row.i_ratio3},
                                                        {row.i_idx4, row.i_ratio4},
                                                        {row.i_idx5, row.i_ratio5}}};
    double weights = 0;
    for (const auto& [grade, weight] : others) weights += weight;

    std::vector<double> chances(kTopGrade + 1);
    chances[kTopGrade] = top;
    // The weights are relative and need no fixed sum: with a top chance of 0.1, weights 3 and 1
    // become 0.675 and 0.225. Slots without weight are skipped before their grade is used as an
    // index, and slots of the same grade add up.
    for (const auto& [grade, weight] : others)
        if (weight > 0) chances.at(grade) += (1 - top) * weight / weights;
    return chances;
}

void GetSapphireSummon(Call& call) {
    const auto event = FindEvent(call, TYPE_EVENT::SAPPHIRE_SUMMON_EVENT);
    Require(event.has_value(), Result::NOT_SEASON_TIME);
    const SapphirePity& pity = call.account.sapphirePity;
    const auto chances = GradeChances(GetTable<Zun::SapphireSummon>().GetData(event->SummonSeason()), pity);
    Value list = Value::List();
    for (int grade = 1; grade <= kTopGrade; ++grade) list.Add({{"Grade", grade}, {"Prob", chances[grade] * kPercent}});
    call.reply.Merge({{"Season", event->SummonSeason()},
                      {"Count", pity.pullsSinceTopGrade},
                      {"URSummonCount", pity.topGradesSincePickup},
                      {"EndTimeSeconds", SecondsUntil(event->end, call.now)},
                      {"ProbabilityList", std::move(list)}});
}

const Endpoint kGetSapphireSummon(Api::Named("GetSapphireSummonData"), GetSapphireSummon);

}  // namespace

Stack PullSapphire(Call& call, int season) {
    const auto& row = Require(GetTable<Zun::SapphireSummon>().Find(season), Result::EMPTY_SUMMON);
    SapphirePity& pity = call.account.sapphirePity;
    // Must be taken before the counters change, as the featured roll below divides by the top
    // chance that this pull was drawn with.
    const std::vector<double> chances = GradeChances(row, pity);
    const int grade = static_cast<int>(DrawWeighted(call.random, chances));
    if (grade != kTopGrade) {
        ++pity.pullsSinceTopGrade;
        return {TYPE_ITEM::CARD, DrawHero(call.random, grade), 1};
    }
    // Dividing by the top chance keeps the featured hero's overall chance at `i_prob`, however far
    // the top chance has risen: 50 of 100 parts is one half at the start, and 50 of 300 is one
    // sixth later. After `i_pick_point` top grades without the featured hero, the next one is
    // certain to be it.
    const bool featured = pity.topGradesSincePickup >= row.i_pick_point ||
                          Succeeds(call.random, row.i_prob / (chances[kTopGrade] * kCertain));
    // Any top grade ends the run, but only the featured hero clears the count towards the
    // guarantee.
    pity = {0, featured ? 0 : pity.topGradesSincePickup + 1};
    return {TYPE_ITEM::CARD, featured ? row.i_pick_idx : DrawHero(call.random, grade, row.i_pick_idx), 1};
}

}  // namespace Backend
