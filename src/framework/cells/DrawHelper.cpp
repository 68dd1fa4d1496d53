/*
 * Turns one stat of a unit into the two texts of a cell. `ValueOf` picks the unit's field and one
 * of three formatters, which return the text together with a flag for a reached cap.
 * `DrawInfoStat` then adds the colour and the cap notice if the caller asked for them, and sets
 * both labels. The overload without a unit looks up the main hero and hands over to the other one.
 */
#include "framework/cells/DrawHelper.h"

#include "battle/controller/InGameController.h"
#include "battle/formulas/BattleRelated.h"
#include "battle/formulas/MasterData.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/cells/CellStat.h"

using namespace Config;
using Game::Model::MasterData;

namespace GorvaneHelpers::DrawHelper {

namespace {

// `Amount` and `Plain` set only the text, so their stats keep `isAtCap` false and are never
// marked.
struct StatValue {
    std::string text;
    bool isAtCap = false;
};

StatValue Amount(uint64_t value) {
    return {Zun::Utility::NumberTotalUnitAdd(value)};
}

StatValue Plain(float value) {
    return {FormatValue(value)};
}

/// `cappedBy` is the buff whose maximum limits the stat. A maximum of 0 is no limit.
StatValue Percent(float fraction, TYPE_BUFF cappedBy = TYPE_BUFF::NONE) {
    // NONE means that no buff limits the stat, so no maximum is looked up for it.
    const float cap = cappedBy == TYPE_BUFF::NONE ? 0 : BattleRelated::GetBuffMaxValue(cappedBy);
    // The cap is compared with the raw fraction, not with the percentage shown, so both must be on
    // the same scale: with a cap of 0.5, a fraction of 0.5 or 0.6 is at the cap and 0.49 is not.
    // The text is not clamped; 0.6 is still formatted as 0.6.
    return {UtilityUI::GetPercentAsFloatingPoint(Zun::Utility::PercentValue(fraction)), cap != 0 && fraction >= cap};
}

StatValue ValueOf(const MasterData& unit, TYPE_STAT stat) {
    using enum TYPE_STAT;
    // A stat needs a case here and a key at its number in `STR_STAT`. The formatter fixes how the
    // number reads, and only a `Percent` call that names a buff can report a cap.
    switch (stat) {
        case ATK: return Amount(unit.Atk);
        // No buff is passed, so this chance is never marked as capped, whatever its value.
        case CRT_PROB: return Percent(unit.CrtProb);
        case CRT_DMG: return Percent(unit.CrtAtkPerDmg);
        case ATK_SPEED: return Amount(unit.OriginAtkSpeed);
        case MOVE_SPEED: return Plain(unit.OriginMoveSpeed);
        case HP: return Amount(unit.Hp);
        case HP_HEALING: return Amount(unit.SecHp);
        case DOUBLE_PROB: return Percent(unit.DoubleProb, TYPE_BUFF::DOUBLE_ATK_PROB_PER_INCREMENT);
        case DOUBLE_DMG: return Plain(unit.DoubleDmg);
        case SPLASH_PROB: return Percent(unit.SplashProb, TYPE_BUFF::SPLASH_ATK_PROB_PER_INCREMENT);
        case SPLASH_DMG: return Plain(unit.SplashDmg);
        case COUNTER_PROB: return Percent(unit.CounterProb, TYPE_BUFF::COUNTER_ATK_PROB_PER_INCREMENT);
        case COUNTER_DMG: return Percent(unit.CounterDmg);
        case HEALING_DECREASE_PROB:
            return Percent(unit.HpHealingDecrementProb, TYPE_BUFF::TARGET_HP_HEALING_PROB_PER_DECREMENT);
        case HEALING_DECREASE_TIME: return Plain(unit.HpHealingDecrementTime);
        case HEALING_DECREASE_VALUE: return Percent(unit.HpHealingDecrement);
        case ATK_HEALING_PROB: return Percent(unit.HpAtkHealingProb, TYPE_BUFF::HP_ATK_HEALING_PROB_PER_INCREMENT);
        case ATK_HEALING_VALUE: return Percent(unit.HpAtkHealingValue);
        case GOLD_ADD: return Percent(unit.GoldAdd);
        case EXP_ADD: return Percent(unit.ExpAdd);
        case REBIRTH_ADD: return Percent(unit.RebirthAdd);
        case ATTRIBUTE_DMG: return Percent(unit.AttributeDmgValue);
        case SKILL_ALL_DMG: return Percent(unit.OriginSkillDmg);
        case DMG_DECREASE: return Percent(unit.DmgDecrementValue, TYPE_BUFF::DMG_PER_DECREMENT);
        case SKILL_ALL_COOLTIME_DECREASE: return Percent(unit.OriginSkillCoolTime);
        case MOVE_SPEED_PROB:
            return Percent(unit.MonsterMoveSpeedProb, TYPE_BUFF::NORMAL_MONSTER_MOVE_SPEED_PROB_PER_DECREMENT);
        case MOVE_SPEED_VALUE: return Percent(unit.MonsterMoveSpeedValue);
        case PARALYSIS_PROB: return Percent(unit.MonsterShockProb, TYPE_BUFF::NORMAL_MONSTER_SHOCK_PROB_PER_INCREMENT);
        case PARALYSIS_TIME: return Plain(unit.MonsterShockTime);
        case SHORT_HP_PER_DECREMENT:
            return Percent(unit.ShortMonsterHpPerDecrement, TYPE_BUFF::SHORT_MONSTER_HP_PER_DECREMENT);
        case SHORT_ATK_PER_DECREMENT:
            return Percent(unit.ShortMonsterAtkPerDecrement, TYPE_BUFF::SHORT_MONSTER_ATK_PER_DECREMENT);
        case LONG_HP_PER_DECREMENT:
            return Percent(unit.LongMonsterHpPerDecrement, TYPE_BUFF::LONG_MONSTER_HP_PER_DECREMENT);
        case LONG_ATK_PER_DECREMENT:
            return Percent(unit.LongMonsterAtkPerDecrement, TYPE_BUFF::LONG_MONSTER_ATK_PER_DECREMENT);
        case BOSS_HP_PER_DECREMENT:
            return Percent(unit.BossMonsterHpPerDecrement, TYPE_BUFF::BOSS_MONSTER_HP_PER_DECREMENT);
        case BOSS_ATK_PER_DECREMENT:
            return Percent(unit.BossMonsterAtkPerDecrement, TYPE_BUFF::BOSS_MONSTER_ATK_PER_DECREMENT);
        case SCROLL_INVINCIBILITY_TIME: return Plain(unit.ScrollInvincibilityTime);
        case ATK_DMG_INCREMENT_TO_ATTACK_LINK_CHARACTER: return Percent(unit.AtkDmgIncrementToAttackLinkCharacter);
        case ATTRIBUTE_DECREMENT_DMG_PER_DECREMENT: return Percent(unit.AttributeDecrementDmgPerDecrement);
        default: Fail("{} is not the number of a stat", ToInt(stat));
    }
}

}  // namespace

void DrawInfoStat(CellStat& cellStat, TYPE_STAT stat, bool drawBuffMax) {
    // Without a main hero nothing is written, and the cell keeps the texts it had.
    if (const auto* hero = InGameController::Hero())
        DrawInfoStat(cellStat, hero->CharacterMasterData, stat, drawBuffMax);
}

void DrawInfoStat(CellStat& cellStat, const MasterData& unit, TYPE_STAT stat, bool drawBuffMax) {
    // This runs before either label is touched, so a number that is no stat fails without leaving
    // the cell half filled.
    auto [text, isAtCap] = ValueOf(unit, stat);
    // The notice is added inside the colour tag, so value and notice both turn red. The label has
    // to interpret rich text for this. With `drawBuffMax` off, a capped value looks like any
    // other.
    if (drawBuffMax && isAtCap) text = "<#ff0000>" + text + Zun::GetString("common_stat_max_info") + "</color>";
    // The stat's number is the index into the keys, and `at` throws for a number past the end of
    // the list instead of reading beyond it.
    cellStat.TextName->SetText(Zun::GetString(STR_STAT.at(ToInt(stat))));
    cellStat.TextValue->SetText(text);
}

}  // namespace GorvaneHelpers::DrawHelper
