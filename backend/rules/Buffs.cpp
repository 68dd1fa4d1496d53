/*
 * Works out how much a player's gains are raised, and answers the requests that list and start ad
 * buffs. Bonuses are shares, so separate sources are simply added: `LastingBonus` sums what the
 * build gives and caps it, `CurrentBonus` adds what runs for a time, and `WithBonus` applies the
 * result to an amount. Timed buffs are stored in the account as end moments and compared with
 * `call.now`; no timer ends them.
 */
#include "backend/rules/Buffs.h"

#include "backend/rules/Events.h"
#include "backend/rules/GameDay.h"
#include "backend/rules/Tuning.h"
#include "backend/rules/account/Quests.h"
#include "battle/formulas/BattleRelated.h"
#include "engine/core/Saturate.h"
#include "tables/rows/Define.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/SkillTables.h"

namespace Backend {
namespace {

/// A buff reward's count is its minutes times this, plus its strength in percent.
constexpr int kPackedMinute = 10'000;
constexpr float kPercent = 100;
constexpr int kSkillIdSlotBase = 10;

enum class BuffKind { Ad, Bought };

struct AdBuff {
    int type;
    float value;
};

/// In the order of the game's three slots.
std::vector<AdBuff> AdBuffs() {
    std::vector<AdBuff> buffs;
    for (const std::string name : {"gold", "item", "exp"})
        buffs.push_back(
            {Zun::Define::Int("ad_popup_" + name + "_buff"), Zun::Define::Float("ad_popup_" + name + "_value")});
    return buffs;
}

// A piece counts once for its main buff and once more for each option with the same buff.
float EquipmentBonus(const Build& build, int buff) {
    float bonus = 0;
    for (const int index : build.worn) {
        const Zun::EquipmentData row = GetTable<Zun::Equipment>().GetData(index);
        const int level = ValueOr(build.equipment, index).level;
        if (row.equip_idx == buff) bonus += BattleRelated::EquipBuff(row, level);
        for (int option = 0; option < Config::EQUIPMENT_OPTION_COUNT; ++option)
            if (row.GetBuffIdx(option) == buff) bonus += BattleRelated::EquipEffectBuff(row, option, level);
    }
    return bonus;
}

float SoulBonus(const Build& build, int buff) {
    float bonus = 0;
    for (const auto& [index, soul] : build.souls) {
        const Zun::SoulData row = GetTable<Zun::Soul>().GetData(index);
        if (row.buff_idx == buff) bonus += BattleRelated::SoulBuff(row, soul.level);
    }
    return bonus;
}

// Gives 0 when the tables lack the hero or the skill, or when the skill raises another buff. `at`
// throws for a slot outside the hero's skill levels.
float SkillBonus(const Build& build, int hero, int slot, int buff) {
    const Zun::CharacterData* character = GetTable<Zun::Character>().Find(hero);
    const auto* skill = character ? GetTable<Zun::CharacterSkill>().Find(character->GetSkillIdx(slot)) : nullptr;
    if (!skill || skill->buff_id != buff) return 0;
    return BattleRelated::SkillBuff(*skill, ValueOr(build.heroes, hero).skillLevels.at(slot));
}

float HeroBonus(const Build& build, int buff) {
    float bonus = 0;
    for (const int hero : build.links.Active())
        for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) bonus += SkillBonus(build, hero, slot, buff);
    // The last digit of a passive's skill id counts slots from 1: id 23 gives 23 % 10 - 1 = 2, the
    // third slot. The skill's bonus is then scaled by the value of the passive's grade.
    for (const auto& [number, passive] : build.passives.Active())
        bonus += SkillBonus(build, passive.hero, passive.skill % kSkillIdSlotBase - 1, buff) *
                 GetTable<Zun::Arousal_Passive_Prop>().GetData(passive.grade).value;
    for (const auto& [tier, option] : build.options.Active())
        if (option.buff == buff) bonus += option.value;
    return bonus;
}

// `ValueOr` reads a type that was never started as zero uses and a default end, without adding
// entries to the account.
Value DescribeAdBuff(const Call& call, int type) {
    return {{"Kind", BuffKind::Ad},
            {"Type", type},
            {"Count", ValueOr(call.account.adsToday, type)},
            {"EndTimeSeconds", SecondsUntil(ValueOr(call.account.adBuffEnds, type), call.now)},
            {"Value", 0}};
}

void GetBuffList(Call& call) {
    Value list = Value::List();
    for (const AdBuff& buff : AdBuffs()) list.Add(DescribeAdBuff(call, buff.type));
    for (const auto counter : {Config::TYPE_CLIENT_REWARD::GOLD, Config::TYPE_CLIENT_REWARD::TICKET})
        list.Add(DescribeAdBuff(call, ToInt(counter)));
    // Ended buffs may still be stored, since only `StartBoughtBuff` removes them, so they are
    // skipped here.
    for (const BoughtBuff& buff : call.account.boughtBuffs)
        if (buff.ends > call.now)
            list.Add({{"Kind", BuffKind::Bought},
                      {"Type", buff.type},
                      {"Count", 1},
                      {"EndTimeSeconds", SecondsUntil(buff.ends, call.now)},
                      {"Value", buff.percent / kPercent}});
    call.reply.Set("BuffList", std::move(list));
}

void StartAdBuff(Call& call) {
    const int type = call.params.Int("Type");
    // Checked first, because the `[]` lookups below would create an entry for whatever number the
    // client sent.
    Require(std::ranges::count(AdBuffs(), type, &AdBuff::type) > 0, Result::EMPTY_BUFF);
    // Counts the use before testing it: with a limit of 3, the third passes and the fourth is
    // refused. A refused request does not save the account, so the extra count is dropped.
    Require(++call.account.adsToday[type] <= Zun::Define::Int("ad_popup_daily_count"), Result::MAX_BUFF);
    Moment& ends = call.account.adBuffEnds[type];
    // A running buff is extended from its end and an ended one restarts from now, so starting
    // early loses no time.
    ends = std::max(ends, call.now) + Tuning::kAdBuffSeconds;
    CountTask(call.account, TYPE_QUEST::AD_VIEW);
    call.reply.Merge(DescribeAdBuff(call, type));
}

const Endpoint kGetBuffList(Api::Named("GetUserBuffList"), GetBuffList);
const Endpoint kStartAdBuff(Api::Named("UpdateBuff"), StartAdBuff);

}  // namespace

float LastingBonus(const Build& build, TYPE_BUFF buff) {
    const int type = ToInt(buff);
    const float bonus = EquipmentBonus(build, type) + SoulBonus(build, type) + HeroBonus(build, type);
    const float cap = BattleRelated::GetBuffMaxValue(buff);
    // A cap of 0 or less means no cap. With a cap of 0.5, a sum of 0.7 gives 0.5.
    return cap > 0 ? std::min(bonus, cap) : bonus;
}

// Timed bonuses are added after the cap, so the total may exceed it.
float CurrentBonus(const Call& call, TYPE_BUFF buff) {
    float bonus = LastingBonus(call.account.build, buff) + HotTimeBonus(call, buff);
    for (const AdBuff& ad : AdBuffs())
        if (ad.type == ToInt(buff) && ValueOr(call.account.adBuffEnds, ad.type) > call.now)
            bonus += ad.value * EventValue(call, TYPE_EVENT::BLESSING, 1);
    // Bought buffs of one type but different strengths add up: 20 and 30 percent give 0.5.
    for (const BoughtBuff& bought : call.account.boughtBuffs)
        if (bought.type == ToInt(buff) && bought.ends > call.now) bonus += bought.percent / kPercent;
    return bonus;
}

std::uint64_t WithBonus(std::uint64_t amount, float bonus) {
    // Only the raise goes through `float`, which holds about seven digits; the amount itself is
    // added exactly. 101 with a bonus of 0.5 gives 101 + 50 = 151. A sum too large for the type
    // stops at its maximum instead of wrapping.
    return SaturatingAdd(amount, Saturate<std::uint64_t>(static_cast<float>(amount) * bonus));
}

void StartBoughtBuff(Call& call, const Stack& reward) {
    // A count of 600,030 means 30 percent for 60 minutes: the remainder by 10,000 is the strength
    // and the quotient the minutes.
    const int percent = static_cast<int>(reward.count % kPackedMinute);
    const Moment seconds = Moment{Saturate<int>(reward.count / kPackedMinute)} * Tuning::kMinute;
    std::vector<BoughtBuff>& buffs = call.account.boughtBuffs;
    // Ended buffs go first; otherwise the loop could extend one from its old end, and part of the
    // bought time would already be past.
    std::erase_if(buffs, [&](const BoughtBuff& buff) { return buff.ends <= call.now; });
    for (BoughtBuff& buff : buffs) {
        if (buff.type != reward.index || buff.percent != percent) continue;
        buff.ends += seconds;
        return;
    }
    buffs.push_back({reward.index, percent, call.now + seconds});
}

}  // namespace Backend
