/*
 * Checks how player data and buffs become a unit's final stats, for the hero, its links and an
 * arena opponent. Buff sums are kept by source in BuffDataList, and SyncMasterData turns them into
 * the stats used in battle. When the player data changes, the matching hero method has to swap the
 * old contribution for the new one; the tests show this by comparing the hero with one created
 * again from the same data.
 */
#include "FieldTest.h"
#include "battle/formulas/BattleRelated.h"
#include "battle/objects/UnitBar.h"
#include "battle/units/ArenaLinkCharacter.h"
#include "tables/rows/Define.h"

namespace {

using Config::TYPE_EQUIPMENT;

class GrowthTest : public FieldTest {
protected:
    // Overwrites the sum instead of adding to it, and has no effect on the stats until the next
    // SyncMasterData. The buff must be one that has a slot, because GetValueType gives -1 for the
    // others and that would be used as an index.
    static void SetBuff(Buff buff, float value) {
        Hero().BuffDataList[CharacterBase::DYNAMIC].ValueList[BuffData::GetValueType(buff)] = value;
    }

    /// The hero must be no different from one made from the player data just now.
    void ExpectAsIfCreatedAfresh() {
        // Both are copies, since Create overwrites the originals. The links then add their buffs
        // again, as Create knows only the hero's own. Afterwards the test goes on with the rebuilt
        // hero.
        const auto sums = Hero().BuffDataList;
        const MasterData stats = Hero().CharacterMasterData;
        Hero().Create(Config::MAIN_CHARACTER_IDX, Side::ALLY, Role::MAIN, Kind::NORMAL);
        for (const auto& link : Hero().ListLinkCharacter) {
            if (link) link->SettingBuff(true);
        }
        for (size_t source = 0; source < sums.size(); ++source)
            EXPECT_EQ(sums[source].ValueList, Hero().BuffDataList[source].ValueList) << "source " << source;
        EXPECT_EQ(stats.Atk, Hero().CharacterMasterData.Atk);
        EXPECT_EQ(stats.Hp, Hero().CharacterMasterData.Hp);
        EXPECT_EQ(stats.SkillAtk, Hero().CharacterMasterData.SkillAtk);
    }
};

TEST_F(GrowthTest, FinalStatsFromHandComputedInputs) {
    auto& define = Zun::GetTable<Zun::Define>();
    // Tier 1, set below, multiplies the attack gained from levels by 3.
    define.Set("advancement_stats_atk_1", 3);
    User().Level.Set(5);
    User().AdvancementTier = static_cast<Config::TIER_ADVANCEMENT>(1);
    const Zun::CharacterLevelData level = BattleRelated::CharacterLevelData(5);
    Hero().StatData = {.Atk = 1000, .CrtProb = 1.3f, .AtkSpeed = 300};
    Hero().SkillDatas[0] = {.idx = 1, .cooltime = 8, .value = 0.25f, .value_add = 0.25f};
    SetBuff(Buff::ATK_PER_INCREMENT, 0.5f);
    // Taking off the gain from levels makes the flat part exactly 500, whatever the level table
    // holds: 1000 x 1.5 + 500 = 2000. Attack speed works the same way: 300 + 200 = 500.
    SetBuff(Buff::ATK_INCREMENT, static_cast<float>(500 - 3 * level.atk_increase));
    SetBuff(Buff::ATK_SPEED_INCREMENT, static_cast<float>(200 - level.atk_speed_increase));
    SetBuff(Buff::ALL_SKILL_DMG_PER_INCREMENT, 0.25f);
    SetBuff(Buff::ALL_SKILL_COOLTIME_PER_DECREMENT, -0.25f);
    SetBuff(Buff::MOVE_SPEED_INCREMENT, 1.7f);
    Hero().SyncMasterData(true);

    const MasterData& stats = Hero().CharacterMasterData;
    EXPECT_EQ(stats.Atk, 2000u);
    // 2000 x (1 + 0.25 + 0.25) x 1.25 = 3750. The cooldown is 8 x 0.75 = 6, and the critical
    // chance of 1.3 is capped at 1.
    EXPECT_EQ(stats.SkillAtk[0], 3750u);
    EXPECT_EQ(stats.SkillCoolTime[0], 6);
    EXPECT_EQ(stats.CrtProb, 1);
    EXPECT_EQ(stats.AtkSpeed, Zun::Define::Float("atk_speed_standard") / (Zun::Define::Float("atk_speed_basic") + 500));
    EXPECT_EQ(stats.OriginMoveSpeed, 1);
    // The full sync above left the movement buff out, hence the 1; naming the buff brings it in.
    Hero().SyncMasterData(false, Buff::MOVE_SPEED_INCREMENT);
    EXPECT_EQ(stats.OriginMoveSpeed, 1.7f);
}

TEST_F(GrowthTest, BuffsFollowThePlayerDataHoweverFarItMoved) {
    constexpr int kSword = 111, kBetterSword = 121, kSoul = 1;
    const uint64_t atkAtFirst = Hero().CharacterMasterData.Atk;
    User().Level.Set(30);
    Hero().OpenSkill();
    Hero().SyncMasterData(true);
    auto& link = AddLink(0, kSquire);

    // A jump of several levels, a refused upgrade, and a fall back.
    for (const int level : {7, 7, 3}) {
        User().GetUserEquipment(kSword)->Level = level;
        User().UserMountEquipment[0].Set(level == 3 ? kBetterSword : kSword);
        Hero().EquipmentMount(TYPE_EQUIPMENT::WEAPON);
        Hero().EquipmentLevelUp(TYPE_EQUIPMENT::WEAPON);
        User().SetUserSoul(kSoul, 1, level);
        Hero().SoulLevelUp();
        for (const int card : {Config::MAIN_CHARACTER_IDX, kSquire})
            User().GetUserCard(card)->SetSkills(level, level, level, 1);
        Hero().SkillLevelUpgrade();
        link.SkillLevelUpgrade();
    }
    EXPECT_GT(Hero().CharacterMasterData.Atk, atkAtFirst);
    EXPECT_EQ(link.CharacterMasterData.Atk, Hero().CharacterMasterData.Atk);
    ExpectAsIfCreatedAfresh();

    EXPECT_NE(Hero().BuffDataList[CharacterBase::LINK].ValueList, BuffData().ValueList);
    // The link's buffs were added at level 3. Removing them must take off that amount and not the
    // one for level 9, or the sums would not return to those of an empty BuffData.
    User().GetUserCard(kSquire)->SetSkills(9, 9, 9, 1);
    link.SettingBuff(false);
    EXPECT_EQ(Hero().BuffDataList[CharacterBase::LINK].ValueList, BuffData().ValueList);
}

TEST_F(GrowthTest, HeroWearsItsWeaponOrThePlainOne) {
    // Weapon 0 stands for an empty slot.
    for (const auto& [weapon, skin] : {std::pair{121, "e_icon_121"}, {0, "e_icon_1"}}) {
        User().UserMountEquipment[0].Set(weapon);
        Hero().EquipmentMount(TYPE_EQUIPMENT::WEAPON);
        EXPECT_EQ(Hero().ObjCharacter->Spine->SkinName(), skin);
    }
}

TEST_F(GrowthTest, OpponentFightsWithItsOwnSnapshotAndShowsItsWounds) {
    UserArenaData& build = User().EnemyArenaData;
    build.Level = build.StatAtkLevel = build.StatHPLevel = 50;
    // The 40 is the level of the first skill, the same number that SkillDamage is given below.
    build.SetUserHero(kSquire, 1, 40, 1, 1, 1);
    ArenaCharacter& opponent = AddFighter(Side::ENEMY, build, {100, 0});
    // Created after the fighter, whose attack its skill damage is based on.
    auto& link = NewUnit<ArenaLinkCharacter>({});
    link.CreateLink(kSquire, 0, Side::ENEMY, Role::LINK, Kind::NORMAL);

    const auto atk = static_cast<double>(opponent.CharacterMasterData.Atk);
    EXPECT_EQ(link.CharacterMasterData.SkillAtk[0], link.SkillDamage(atk, 0, 40));
    // The player has no such card, so the link's level can only have come from the opponent's
    // build.
    EXPECT_EQ(FindByKey(User().UserCard, &UserCardData::Idx, kSquire), nullptr);

    // The link is struck, but the wound shows on the opponent, on the bar above it and in the
    // value for the screen alike.
    link.ReceiveAttack(Hero(), opponent.Hp / 2, {}, 0);
    Wait(0.3);
    const UnitBar& bar = *opponent.ObjCharacter->ObjHpBar;
    EXPECT_TRUE(bar.ActiveInHierarchy());
    EXPECT_LT(opponent.HpPercent(), 1);
    EXPECT_FLOAT_EQ(bar.GetNode().Find("SpBar")->Scale().x, User().UIBattleBarPVPCharacterHpCurrent.Get());
}

}  // namespace
