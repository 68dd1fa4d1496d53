// HeroCharacter: the standing buffs that a build gives. A source is always rebuilt whole, so its sums cannot drift.

#include "battle/formulas/BattleRelated.h"
#include "battle/units/HeroCharacter.h"
#include "battle/units/LinkHero.h"
#include "player/records/PlayerBuild.h"
#include "tables/rows/Define.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/ItemTables.h"

using Config::TYPE_EQUIPMENT;

// Slots count from 0 and the table's keys from 1: slot 0 reads `m_character_skill1_open_level`.
int HeroCharacter::SkillOpenLevel(int slot) {
    return Zun::Define::Int(fmt::format("m_character_skill{}_open_level", slot + 1));
}

void HeroCharacter::SettingSkill() {
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        // Blanks the skills that the hero's level has not opened yet, so that later steps find no
        // data in them.
        if (HeroLevel() < SkillOpenLevel(slot)) SkillDatas[slot].InitData();
    }
}

void HeroCharacter::SettingBuff() {
    // With the givers gone, `SettingLinkBuffs` leaves its source empty until each link hero calls
    // `LinkBuffState` again.
    buffGivers_.clear();
    SettingPassiveBuffs();
    SettingEquipBuffs();
    SettingSkillBuffs();
    SettingLinkBuffs();
    SettingAdvancementBuffs();
    SettingSoulBuffs();
    // False, because the caller syncs once after all sources are filled; `SetUp` does so right
    // after this method.
    SettingArousalPassives(false);
}

// Table rows name a kind of buff by a plain integer. The cast does not check it, so the ids in the
// tables must match `TYPE_BUFF`.
void HeroCharacter::AddStandingBuff(BUFFDATA_TYPE source, int buff, float value) {
    BuffStateValue(source, {static_cast<Config::TYPE_BUFF>(buff), value});
}

void HeroCharacter::SettingPassiveBuffs() {
    BuffDataList[PASSIVE].InitData();
    for (int index = 0; index < Config::PASSIVE_BUFF_COUNT; ++index)
        AddStandingBuff(PASSIVE, CharacterData.GetBuffIdx(index), CharacterData.GetBuffValue(index));
}

void HeroCharacter::SettingEquipBuffs() {
    BuffDataList[EQUIP].InitData();
    for (const TYPE_EQUIPMENT type : {TYPE_EQUIPMENT::WEAPON, TYPE_EQUIPMENT::ARMOR, TYPE_EQUIPMENT::ACCESSORLES}) {
        const int idx = MountedEquipment(type);
        // Index 0 means nothing is worn, so there is no record or table row to look up.
        if (idx == 0) continue;
        const int level = Build().GetUserEquipment(idx)->Level;
        const Zun::EquipmentData row = Zun::GetTable<Zun::Equipment>().GetData(idx);
        // A piece gives one main buff and then its options, all worked out at the piece's own
        // level.
        AddStandingBuff(EQUIP, row.equip_idx, BattleRelated::EquipBuff(row, level));
        for (int option = 0; option < Config::EQUIPMENT_OPTION_COUNT; ++option)
            AddStandingBuff(EQUIP, row.GetBuffIdx(option), BattleRelated::EquipEffectBuff(row, option, level));
    }
}

void HeroCharacter::SettingSkillBuffs() {
    BuffDataList[SKILL].InitData();
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) AddSkillBuff(slot);
}

void HeroCharacter::AddSkillBuff(int slot) {
    // A skill that is still closed adds nothing, and its card is not looked up.
    if (!IsSkillOpened(slot)) return;
    const Zun::CharacterSkillData& skill = SkillDatas[slot];
    AddStandingBuff(SKILL, skill.buff_id,
                    BattleRelated::SkillBuff(skill, Build().GetUserCard(Idx)->GetSkillLevel(slot)));
}

void HeroCharacter::SettingLinkBuffs() {
    BuffDataList[LINK].InitData();
    // The handles are used without a check. That holds because `LinkBuffState` drops the empty
    // ones just before it rebuilds, and `SettingBuff` clears the list.
    for (const Handle<LinkHero>& giver : buffGivers_) {
        for (const BuffState& buff : giver->SkillBuffs()) BuffStateValue(LINK, buff);
    }
}

void HeroCharacter::LinkBuffState(bool isAdd, LinkHero& giver) {
    // Removes this giver along with the handles that have gone empty. Adding it again therefore
    // never counts it twice, which is how a changed skill level is picked up.
    std::erase_if(buffGivers_, [&](const Handle<LinkHero>& each) { return !each || each == &giver; });
    if (isAdd) buffGivers_.emplace_back(&giver);
    RefreshBuffs(LINK, [this] { SettingLinkBuffs(); });
}

void HeroCharacter::SettingAdvancementBuffs() {
    BuffDataList[ADVANCEMENT].InitData();
    const PlayerBuild& build = Build();
    const auto preset = build.DicUserAdvancementOption.find(build.AdvancementSlot);
    // Without saved options for the chosen slot the source simply stays empty.
    if (preset == build.DicUserAdvancementOption.end()) return;
    for (const auto& option : preset->second) {
        if (option->IsOpen) BuffStateValue(ADVANCEMENT, {option->BuffIdx, option->BuffValue});
    }
}

void HeroCharacter::SettingSoulBuffs() {
    BuffDataList[SOUL].InitData();
    for (const auto& soul : Build().UserSoul) {
        // Souls not yet obtained are on the list too, and give nothing.
        if (!soul->IsGet) continue;
        const Zun::SoulData row = Zun::GetTable<Zun::Soul>().GetData(soul->Index);
        AddStandingBuff(SOUL, row.buff_idx, BattleRelated::SoulBuff(row, soul->Level));
    }
}

void HeroCharacter::SettingArousalPassives(bool callSyncMethod) {
    BuffDataList[AROUSAL_PASSIVE].InitData();
    if (const int preset = Build().ArousalPassivePresetIdx.Get();
        preset >= 0 && preset < PlayerBuild::kArousalPresetCount) {
        for (const UserArousalPassiveData& cell : Build().ArousalPassiveData[preset])
            AddArousalPassive(cell.HeroIdx, cell.HeroSkillIdx, cell.ArousalPropIdx);
    }
    if (!callSyncMethod) return;
    // The hero goes first, because each link hero copies the hero's synced stats.
    SyncMasterData(true);
    SyncLinkHeroes();
}

void HeroCharacter::AddArousalPassive(int heroIdx, int skillIdx, int propIdx) {
    // The last digit of a skill's id is its number on the card.
    const int slot = skillIdx % 10 - 1;
    // A cell without a hero is empty. The digit gives the slot: 1203 leads to 3 - 1 = 2, while an
    // id ending in 0 leads to -1 and is turned away before any table or card is read.
    if (heroIdx == 0 || slot < 0 || slot >= Config::SKILL_COUNT) return;

    const Zun::CharacterSkillData skill = Zun::GetTable<Zun::CharacterSkill>().GetData(skillIdx);
    const Zun::Arousal_Passive_PropData prop = Zun::GetTable<Zun::Arousal_Passive_Prop>().GetData(propIdx);
    // The property scales the skill's buff: 0.5 with a property value of 0.5 gives 0.25.
    const float value = BattleRelated::SkillBuff(skill, Build().GetUserCard(heroIdx)->GetSkillLevel(slot)) * prop.value;
    // A product of zero is logged instead of added, since it would change no sum.
    if (value != 0) return AddStandingBuff(AROUSAL_PASSIVE, skill.buff_id, value);
    Log::Info("Arousal Passive Value Error !!!!!!!!! HeroIdx:{}, SkillIdx:{}, PropIdx:{}, PropValue:{}", heroIdx,
              skillIdx, prop.idx, prop.value);
}

void HeroCharacter::RefreshBuffs(BUFFDATA_TYPE source, const Action& rebuild) {
    // A full copy, since `rebuild` empties the source before it fills it again. If only one sum
    // goes from 0.25 to 0.5, only that kind is synced.
    const BuffData before = BuffDataList[source];
    rebuild();
    for (int slot = 0; slot < BuffData::MAX; ++slot) {
        if (BuffDataList[source].ValueList[slot] != before.ValueList[slot])
            SyncMasterData(false, BuffData::GetBuffType(static_cast<BuffData::VALUE_TYPE>(slot)));
    }
}

void HeroCharacter::SyncLinkHeroes() {
    for (int slot = 0; slot < kLinkSlotCount; ++slot) {
        if (LinkHero* link = LinkHeroAt(slot)) link->SyncMasterData(true);
    }
}
