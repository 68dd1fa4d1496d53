/*
 * Translates between kinds of buff and slots by searching one table of runs in both directions.
 * Within a run, a buff is as far from the first buff as its slot is from the first slot.
 */
#include "battle/formulas/BuffData.h"

#include "framework/config/Config.h"

namespace Game::Model {
namespace {

using Config::ToInt;
using Config::TYPE_BUFF;

/// Consecutive kinds of buff that have consecutive slots.
struct Run {
    TYPE_BUFF firstBuff;
    int firstSlot;
    int lastSlot;
};

// Rows must ascend by `firstBuff`, since GetValueType stops at the first run that starts beyond
// the buff.
constexpr Run kRuns[] = {
    {TYPE_BUFF::ATK_PER_INCREMENT, BuffData::AtkPerDmg, BuffData::HpHealingPerIncrement},
    {TYPE_BUFF::DOUBLE_ATK_PROB_PER_INCREMENT, BuffData::DoubleProb, BuffData::SkillAllCoolTimeDecrementValue},
    {TYPE_BUFF::ATK_INCREMENT, BuffData::AtkDmg, BuffData::AttributeDecrementDmgPerDecrement},
};

}  // namespace

BuffData::VALUE_TYPE BuffData::GetValueType(TYPE_BUFF buff) {
    for (const Run& run : kRuns) {
        if (buff < run.firstBuff) break;
        const int offset = ToInt(buff) - ToInt(run.firstBuff);
        // The first run fills slots 0 to 6, so offset 6 fits and offset 7 passes on to the next
        // run.
        if (offset <= run.lastSlot - run.firstSlot) return static_cast<VALUE_TYPE>(run.firstSlot + offset);
    }
    return NONE;
}

TYPE_BUFF BuffData::GetBuffType(VALUE_TYPE slot) {
    for (const Run& run : kRuns) {
        if (slot >= run.firstSlot && slot <= run.lastSlot)
            return static_cast<TYPE_BUFF>(ToInt(run.firstBuff) + slot - run.firstSlot);
    }
    return TYPE_BUFF::NONE;
}

}  // namespace Game::Model
