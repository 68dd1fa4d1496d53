/*
 * Plays the burst, in which the link heroes take over from the main hero and use their skills in
 * turn, and stops or disturbs it at awkward moments. Each test starts it through StartBurst and
 * then checks that the hero is back in the fight, that nobody is left walking, or that the blows
 * still land.
 */
#include "FieldTest.h"

namespace {

class BurstTest : public FieldTest {
protected:
    void StartBurst() {
        Hero().SettingLinkCount(1);
        Hero().UpdateLinkCount();
        WaitUntil([] { return Hero().IsLinkState; }, "the burst to start", 10);
    }

    void ExpectHeroFightsOn(const CharacterBase& enemy) {
        EXPECT_TRUE(IsShown(Hero()));
        // Hit points are compared with those of this moment, so blows struck during the burst do
        // not count.
        const uint64_t before = enemy.CurrentHp;
        WaitUntil([&] { return enemy.CurrentHp < before; }, "the hero to strike", 10);
        EXPECT_FALSE(Hero().IsLinkState);
    }
};

TEST_F(BurstTest, SlotsWithASkillTakeOneTurnEachInOrder) {
    auto& enemy = AddDummy({40, 0});
    // The link in slot 0 has no skill and must be passed over; the gap between slots 1 and 5 must
    // not end the burst.
    const std::vector links{&AddLink(0, 13101, /*skill=*/0), &AddLink(1, kApprentice, 2), &AddLink(5, kSquire)};
    StartBurst();

    std::vector<std::pair<int, State>> casts;
    WaitUntil(
        [&] {
            for (const LinkCharacter* link : links) {
                const std::pair cast{link->Idx, link->TypeState};
                // The links are polled every frame, so a cast that lasts many frames is noted
                // once, when it differs from the last one noted.
                if (cast.second >= State::SKILL_1 && (casts.empty() || casts.back() != cast)) casts.push_back(cast);
            }
            return !Hero().IsLinkState;
        },
        "the burst to end", 10);
    EXPECT_EQ(casts, (std::vector<std::pair<int, State>>{{kApprentice, State::SKILL_2}, {kSquire, State::SKILL_1}}));
    EXPECT_EQ(User().UILinkBarPercent.Get(), 0);
    ExpectHeroFightsOn(enemy);
}

TEST_F(BurstTest, StoppedBeforeItsFirstHeroItLeavesTheHeroFree) {
    auto& enemy = AddDummy({40, 0});
    auto& link = AddLink(0, kSquire);
    // The second round also shows that a stopped burst can be started again.
    for (const double secondsIn : {0.1, 0.55}) {
        StartBurst();
        Wait(secondsIn);
        ASSERT_FALSE(IsShown(link));
        Hero().LinkStop();
        ExpectHeroFightsOn(enemy);
    }
}

TEST_F(BurstTest, StoppedDuringAWalkItLeavesNobodyWalking) {
    auto& enemy = AddDummy({40, 0});
    auto& link = AddLink(0, kSquire);
    StartBurst();
    enemy.SetPosition({400, 0});
    WaitUntil([&] { return link.IsForceMove; }, "the walk", 5);

    Hero().LinkStop();
    // Switched off, the hero makes no moves of its own, so any step seen below would be left over
    // from the walk.
    Hero().SetEnabled(false);
    const Vec2 stoppedAt = Hero().Position();
    Wait(1);
    EXPECT_EQ(Hero().Position(), stoppedAt);
    EXPECT_EQ(link.TypeState, State::IDLE);
}

TEST_F(BurstTest, WalkGoesOnWhenItsTargetIsReused) {
    auto& enemy = AddDummy({40, 0});
    auto& link = AddLink(0, kSquire);
    StartBurst();
    enemy.SetPosition({300, 0});
    WaitUntil([&] { return link.IsForceMove; }, "the walk", 5);

    // The walk set out towards the old life; the burst must still reach and kill the new one.
    enemy.ChangeEnemy(kSlime, {}, Kind::NORMAL, false);
    WaitUntil([] { return !Hero().IsLinkState; }, "the burst to end", 10);
    EXPECT_TRUE(enemy.IsDead());
}

}  // namespace
