/*
 * Keeps the main hero's level and stat levels, writes hero levels and skills into the card
 * records, and derives the combat power. `FindUserStat` maps a stat to its property, and both ways
 * of changing a stat go through it and then report the new level to the stat's quest. Gold,
 * experience, cards and link slots belong to other parts and are reached through `Whole()`. The
 * combat power is not updated by the setters here; it changes only when `SetCombatPower` is
 * called.
 */
#include "player/store/PlayerGrowth.h"

#include "battle/controller/InGameController.h"
#include "battle/formulas/BattleRelated.h"
#include "battle/formulas/MasterData.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "player/UserDataSystem.h"
#include "player/analytics/Milestones.h"
#include "server/WebSyncManager.h"
#include "tables/rows/Define.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/SkillTables.h"

using namespace Config;

namespace {

/// Quests, analytics and the server number the base stats from 1.
int StatNumber(TYPE_STAT_BASE stat) {
    return SaturatingAdd(ToInt(stat), 1);
}

// The cast relies on the quests of the base stats having the numbers from 1 in the same order as
// the stats. Reordering either enum would credit the wrong quest.
TYPE_QUEST QuestOf(TYPE_STAT_BASE stat) {
    return static_cast<TYPE_QUEST>(StatNumber(stat));
}

/// The damage of all hits of a card's skill number `skill` (from 0).
float LinkSkillDamage(const UserCardData& card, int skill) {
    // Two lookups: the card's row gives the index of the skill, and that index finds the skill's
    // own row.
    const auto row = Zun::GetTable<Zun::CharacterSkill>().GetData(
        Zun::GetTable<Zun::Character>().GetData(card.Idx).GetSkillIdx(skill));
    // A skill of 1.5 per hit with 4 hits counts as 6.
    return BattleRelated::SkillDmgPer(row, card.GetSkillLevel(skill)) * static_cast<float>(row.hit_count);
}

}  // namespace

UserDataSystem& PlayerGrowth::Whole() {
    return static_cast<UserDataSystem&>(*this);
}

// The pointer leads into this object, so reading and writing a stat can share one switch.
ReactiveProperty<int>* PlayerGrowth::FindUserStat(TYPE_STAT_BASE typeStatBase) {
    switch (typeStatBase) {
        case TYPE_STAT_BASE::ATK: return &StatAtkLevel;
        case TYPE_STAT_BASE::CRT_PROB: return &StatCrtProbLevel;
        case TYPE_STAT_BASE::CRT_DMG: return &StatCrtDmgLevel;
        case TYPE_STAT_BASE::ATK_SPEED: return &StatAtkSpeedLevel;
        case TYPE_STAT_BASE::HP: return &StatHPLevel;
        case TYPE_STAT_BASE::HP_HEALING_SEC: return &StatHPHealingSecLevel;
        default: return nullptr;
    }
}

int PlayerGrowth::GetUserStat(TYPE_STAT_BASE typeStatBase) {
    const auto* level = FindUserStat(typeStatBase);
    return level ? level->Get() : 0;
}

void PlayerGrowth::SetUserStat(TYPE_STAT_BASE typeStatBase, int value, bool sendLogEvent) {
    // Read before the write, because the log reports the level on both sides of the change.
    const int before = GetUserStat(typeStatBase);
    if (auto* level = FindUserStat(typeStatBase)) level->Set(value);
    Whole().AddQuestCount(QuestOf(typeStatBase), value, true);
    if (!sendLogEvent) return;
    ZunAnalyticsProp::LogEventWithParameter(ZunAnalyticsProp::LogType::STATUS, "up",
                                            StageParameters({{"idx", Format("value{0}", StatNumber(typeStatBase))},
                                                             {"b_level", before},
                                                             {"a_level", value},
                                                             {"a_advance", ToInt(Whole().AdvancementTier)}}));
}

// The quest is told the level reached, not the rise: level 10 raised by 5 reports 15. That is why
// the level is written first. No analytics event is sent from here.
void PlayerGrowth::UserStatUp(TYPE_STAT_BASE typeStat, uint64_t gold, int upValue) {
    if (auto* level = FindUserStat(typeStat)) level->Set(SaturatingAdd(level->Get(), upValue));
    Whole().AddQuestCount(QuestOf(typeStat), GetUserStat(typeStat), true);
    Whole().ConsumGoods(TYPE_GOODS::GOLD, gold);
}

// The level goes first, so whoever hears of the new experience can already read the new level.
void PlayerGrowth::SetLevelUp(int level, uint64_t exp) {
    Level.Set(level);
    Whole().Exp.Set(exp);
}

void PlayerGrowth::SetMainHeroLevel(int level) {
    Whole().GetUserCard(MAIN_CHARACTER_IDX)->Level = level;
}

void PlayerGrowth::SetMainHeroExp(uint64_t exp) {
    Whole().GetUserCard(MAIN_CHARACTER_IDX)->Exp = exp;
}

void PlayerGrowth::SetUserHero(int idx, int level, uint64_t exp, int cardCount, int skill1, int skill2, int skill3,
                               int linkSkill) {
    const auto card = Whole().GetUserCard(idx);
    // The main hero's level and experience go to the reactive `Level` and `Exp`, while other
    // heroes keep theirs on the card. Count and skills are on the card for both.
    if (idx == MAIN_CHARACTER_IDX) {
        SetLevelUp(level, exp);
    } else {
        card->Level = level;
        card->Exp = exp;
    }
    card->Count = cardCount;
    card->SetSkills(skill1, skill2, skill3, linkSkill);
}

void PlayerGrowth::UserCardLevelUp(int idx, int level, uint64_t price) {
    // Uses a plain search, which can find nothing, hence the null check.
    if (const auto card = FindByKey(Whole().UserCard, &UserCardData::Idx, idx)) card->Level = level;
    Whole().ConsumGoods(TYPE_GOODS::GOLD, price);
}

void PlayerGrowth::SkillLevelUp(int cardIdx, SKILL_SLOT skillSlot) {
    Whole().GetUserCard(cardIdx)->RaiseSkill(Config::ToInt(skillSlot));
}

void PlayerGrowth::SetCombatPower() {
    // Without a hero in battle the last combat power stays.
    if (const auto* hero = InGameController::Hero()) SetCombatPower(hero->CharacterMasterData);
}

void PlayerGrowth::SetCombatPower(const MasterData& hero) {
    uint64_t power = hero.Atk + hero.Hp + hero.SecHp;
    // Converting a float too large for the integer type is undefined in C++, so the product goes
    // through `Saturate`. With a weight of 0.5, a critical value of 80 adds 40.
    power += Saturate<int64_t>(Zun::Define::Float("power_critical") * hero.CrtAtkPerDmg);

    const float linkWeight = Zun::Define::Float("power_link");
    for (int slot = 0; slot < PlayerBuild::kLinkSlotCount; ++slot) {
        const int card = Whole().LinkSlot[slot].Get();
        const int skill = Whole().GetLinkSkillSlotIdx(static_cast<LINK_SLOT>(slot));
        // An empty slot has card 0, and a slot without a skill gives -1. Both are skipped before
        // the table lookups, which need a real card and skill.
        if (card == 0 || skill < 0 || skill >= SKILL_COUNT) continue;
        power += Saturate<int64_t>(linkWeight * LinkSkillDamage(*Whole().GetUserCard(card), skill));
    }

    // An unchanged power neither notifies the screens nor counts towards a sync.
    if (power == CombatPower.Get()) return;
    CombatPower.SetAndNotify(power);
    WebSyncManager::Instance().AddCombatPowerSyncCount();
}
