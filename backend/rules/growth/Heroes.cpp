/*
 * Answers the requests about heroes: listing them, levelling their skills, choosing the skill that
 * a link hero lends, and exchanging cards. The skill requests share ReadSkill, which checks the
 * hero and the skill and hands back a reference into the account, so that changes made through it
 * land in the build. The main hero pays for skills with the material named in the cost table,
 * every other hero with cards of its own.
 */
#include "backend/rules/Inventory.h"
#include "backend/rules/account/Quests.h"
#include "backend/rules/growth/Describe.h"
#include "engine/core/Saturate.h"
#include "tables/rows/Define.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/SkillTables.h"

namespace Backend {
namespace {

// LevelSkill pays level by level, so this also bounds the rounds that one request can cause.
constexpr int kMaxLevelsAtOnce = 1000;

/// By grade, from 1.
constexpr std::array kSkillCapKeys{"n_character_max_lv",  "r_character_max_lv", "s_character_max_lv",
                                   "sr_character_max_lv", "u_character_max_lv", "ur_character_max_lv"};

/// The skill of an owned hero that a request names.
struct NamedSkill {
    const Zun::CharacterData& row;
    Hero& hero;
    /// Counted from 1.
    int number;

    bool IsOfMainHero() const { return row.idx == Config::MAIN_CHARACTER_IDX; }
};

NamedSkill ReadSkill(Call& call) {
    const int index = call.params.Int("Index");
    // Braced initializers run from left to right, so an unknown hero is refused first, then one
    // that is not owned, then a bad "SkillIndex".
    const NamedSkill skill{Require(GetTable<Zun::Character>().Find(index), Result::EMPTY_HERO),
                           RequireIn(call.account.build.heroes, index, Result::EMPTY_HERO),
                           call.params.Int("SkillIndex", 1, Config::SKILL_COUNT)};
    // A skill index of 0 in the table means that the hero has no skill in that place.
    Require(skill.row.GetSkillIdx(skill.number - 1) != 0, Result::NOT_CONDITION);
    return skill;
}

Stack PriceOfNextLevel(const NamedSkill& skill, int level) {
    const auto& costs = GetTable<Zun::CharacterSkillLevel>();
    const Zun::CharacterSkillLevelData& cost = Require(costs.Find(level), Result::NOT_CONDITION);
    if (skill.IsOfMainHero()) {
        // The main hero has no cap by grade. The table's last row ends the climb, as there must be
        // a row for the level to be reached.
        Require(costs.Find(level + 1), Result::NOT_CONDITION);
        return ToStack({cost.main_m_type, cost.main_m_id, cost.main_m_value});
    }
    // Grades count from 1 and the keys from 0, so grade 1 reads "n_character_max_lv". A grade
    // outside the list makes at() throw.
    const int cap = Zun::Define::Int(kSkillCapKeys.at(skill.row.grade - 1));
    // The level is the one before the raise: with a cap of 10, a skill at 9 may still go to 10,
    // and one at 10 is refused.
    Require(level < cap && cost.link_m_value > 0, Result::NOT_CONDITION);
    return ToStack({ToInt(TYPE_ITEM::CARD), skill.row.idx, cost.link_m_value});
}

void GetHeroes(Call& call) {
    call.reply.Set("HeroList", DescribeHeroes(call.account));
}

void LevelSkill(Call& call) {
    const NamedSkill skill = ReadSkill(call);
    const int count = call.params.Int("Count", 1, kMaxLevelsAtOnce);
    if (skill.IsOfMainHero()) {
        const int opensAt = Zun::Define::Int("m_character_skill" + std::to_string(skill.number) + "_open_level");
        Require(call.account.build.level >= opensAt, Result::HERO_LEVEL_LACK);
    }
    int& level = skill.hero.skillLevels[skill.number - 1];
    // The price is worked out anew for each level, which also repeats the cap check on the way.
    // From level 3 with a count of 2, it pays the rows of 3 and 4.
    for (const int target = level + count; level < target; ++level) Spend(call, PriceOfNextLevel(skill, level));
    CountTask(call.account, TYPE_QUEST::SKILL_UPGRADE, count);
    call.reply.Set("Hero", DescribeHero(call.account, skill.row.idx));
}

void ChooseLinkSkill(Call& call) {
    const NamedSkill skill = ReadSkill(call);
    Require(!skill.IsOfMainHero(), Result::EMPTY_HERO);
    skill.hero.linkSkill = skill.number;
    call.reply.Set("Hero", DescribeHero(call.account, skill.row.idx));
}

void ExchangeCards(Call& call) {
    // Both bounds are the same, so CARD_GRADE is the one type accepted.
    const int type = ToInt(call.params.Enum("Type", TYPE_ITEM::CARD_GRADE, TYPE_ITEM::CARD_GRADE));
    const int grade = call.params.Int("Index");
    const auto& hero = Require(GetTable<Zun::Character>().Find(call.params.Int("Value")), Result::EMPTY_HERO);
    // The recipe is looked up by the grade in the request, so that grade must be the card's own.
    // Otherwise a card could be exchanged by the recipe of another grade.
    Require(hero.link != 0 && hero.grade == grade, Result::EMPTY_HERO);
    const Zun::ExchangeData& recipe = Require(GetTable<Zun::Exchange>().Find({type, grade}), Result::NOT_CONDITION);
    Spend(call, ToStack({ToInt(TYPE_ITEM::CARD), hero.idx, recipe.material_count}));

    // DrawWeighted gives the position of the weight drawn, so 0 stands for the recipe's first
    // result.
    const bool higher = DrawWeighted(call.random, {recipe.result1_prob, recipe.result2_prob}) == 0;
    const int drawn = DrawHero(call.random, higher ? recipe.result1_idx : recipe.result2_idx, hero.idx);
    // Only the second result is scaled by a rate: a rate of 0.5 on a default count of 10 gives 5
    // cards.
    const int count = higher ? recipe.result1_default_count
                             : Saturate<int>(recipe.result2_discount_rate * recipe.result2_default_count);
    Give(call, {ToStack({ToInt(TYPE_ITEM::CARD), drawn, count})});
}

const Endpoint kGetHeroes(Api::Named("GetUserHeroData"), GetHeroes);
const Endpoint kLevelSkill(Api::Named("LevelHeroSkill"), LevelSkill);
const Endpoint kChooseLinkSkill(Api::Named("SetHeroSkill"), ChooseLinkSkill);
const Endpoint kExchangeCards(Api::Named("UpdateUserExchange"), ExchangeCards);

}  // namespace
}  // namespace Backend
