/*
 * Answers the requests about passives, which are drawn from the skills of the link heroes. A slot
 * is opened for sapphires once enough skills have reached a level, and can then be rolled for
 * rubies as often as the player pays. Both actions work on the preset in use, while replies list
 * the slots of all presets.
 */
#include "backend/rules/Inventory.h"
#include "backend/rules/growth/Describe.h"
#include "tables/rows/Define.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/SkillTables.h"

namespace Backend {
namespace {

constexpr int kSlots = 5;
/// The level from which the passive screen lists a skill as one that can be drawn.
constexpr int kQualifyingLevel = 5;

enum class Action { Open, Roll };

/// The link heroes' skills that have reached `level`, as passives without a grade.
std::vector<Passive> SkillsFromLevel(const Build& build, int level) {
    std::vector<Passive> skills;
    for (const auto& [index, hero] : build.heroes) {
        if (index == Config::MAIN_CHARACTER_IDX) continue;
        const Zun::CharacterData row = GetTable<Zun::Character>().GetData(index);
        // Counts skills, not heroes: a hero with two skills at the level adds two entries. Each
        // entry keeps its hero, whose skill level sets the strength of the passive.
        for (int slot = 0; slot < Config::SKILL_COUNT; ++slot)
            if (hero.skillLevels[slot] >= level) skills.push_back({index, row.GetSkillIdx(slot)});
    }
    return skills;
}

void OpenSlot(Call& call, int number) {
    Build& build = call.account.build;
    const auto& condition =
        Require(GetTable<Zun::Arousal_Passive_Slot_Condition>().Find(number), Result::NOT_CONDITION);
    Require(std::ssize(SkillsFromLevel(build, condition.skill_level)) >= condition.count, Result::NOT_CONDITION);
    // try_emplace does the check and the opening in one: it reports false for a number already
    // there, so that an open slot is neither reset nor paid for twice.
    Require(build.passives.Active().try_emplace(number).second, Result::NOT_CONDITION);
    Spend(call, Goods(TYPE_GOODS::SAPPHIRE, condition.price_count));
}

int DrawGrade(Random& random) {
    const auto& grades = GetTable<Zun::Arousal_Passive_Prop>().DataList();
    std::vector<double> chances;
    for (const Zun::Arousal_Passive_PropData& grade : grades) chances.push_back(grade.prop);
    // The chances were gathered in table order, so the position drawn is also that of the row.
    // What is returned is the row's idx, which need not equal the position.
    return grades[DrawWeighted(random, chances)].idx;
}

void RollSlot(Call& call, int number) {
    Build& build = call.account.build;
    // A reference into the preset, so the assignments below change the build itself. A slot that
    // was not opened is refused here, before the rubies are spent.
    Passive& passive = RequireIn(build.passives.Active(), number, Result::NOT_CONDITION);
    Spend(call, Goods(TYPE_GOODS::RUBY, Zun::Define::Count("character_skill_arousal_price")));
    std::vector<Passive> candidates = SkillsFromLevel(build, kQualifyingLevel);
    // Skills without a buff are left out of the draw, though OpenSlot counts them towards its
    // condition.
    std::erase_if(candidates, [](const Passive& candidate) {
        return GetTable<Zun::CharacterSkill>().GetData(candidate.skill).buff_id == 0;
    });
    passive = DrawOne(call.random, candidates);
    // The grade has to be drawn after the assignment, which replaces the whole passive with a
    // candidate that has no grade.
    passive.grade = DrawGrade(call.random);
}

void ReplyWithPassives(Call& call) {
    const Build& build = call.account.build;
    Value list = Value::List();
    for (int preset = 0; preset < build.passives.kCount; ++preset) AppendPassives(list, build, preset);
    call.reply.Set("Slot", build.passives.active).Set("PassiveList", std::move(list));
}

void GetPassives(Call& call) {
    // Set before SelectPreset so that the reply names the preset in use even if the switch is
    // refused.
    call.reply.Set("Slot", call.account.build.passives.active);
    SelectPreset(call, "Slot", call.account.build.passives);
    ReplyWithPassives(call);
}

void UpdatePassive(Call& call) {
    const int number = call.params.Int("Index", 1, kSlots);
    if (call.params.Enum("Type", Action::Open, Action::Roll) == Action::Open)
        OpenSlot(call, number);
    else
        RollSlot(call, number);
    ReplyWithPassives(call);
}

const Endpoint kGetPassives(Api::Named("GetArousalPassiveList"), GetPassives);
const Endpoint kUpdatePassive(Api::Named("UpdateArousalPassive"), UpdatePassive);

}  // namespace
}  // namespace Backend
