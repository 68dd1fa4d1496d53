/*
 * Lights and clears badges of one kind and checks that a global badge follows the single ones.
 * Badges are registered first and then switched by kind and id, and a badge may have no view at
 * all. RedDotSystem is a single shared instance, so views are looked up by their path in the
 * interface.
 */
#include "player/badges/RedDotSystem.h"

#include "player/badges/RedDotObject.h"
#include "support/HarnessTest.h"

namespace {

using RedDotSystemTest = EngineTest;

constexpr auto kKind = RedDotSystem::TYPE_NOTI::QUEST_OK_REWARD;
constexpr auto kNoLayer = RedDotSystem::TYPE_SORT::NONE;

TEST_F(RedDotSystemTest, AGlobalBadgeIsLitWhileAnySingleOneIs) {
    RedDotSystem& badges = RedDotSystem::Instance();
    badges.CreateGlobal(kKind, Ui().AddChild("Menu"), RedDotSystem::TYPE_SORT::Page);
    badges.Create(kKind, Ui().AddChild("Three"), kNoLayer, 3);
    // Without a parent there is nothing to show; the returned id is what switches this badge
    // later.
    const int viewless = badges.Create({.Type = kKind, .IsUpdateId = true});
    EXPECT_EQ(viewless, 2);
    EXPECT_FALSE(IsVisible("Menu/ObjRightUp"));

    badges.SetActiveOn(kKind, 3);
    badges.SetActiveOn(kKind, viewless);
    // Two single badges and the global one make 3.
    EXPECT_EQ(badges.GetTurnOnCount(kKind), 3);
    badges.SetActiveOff(kKind, 3);
    EXPECT_FALSE(IsVisible("Three/ObjRightUp"));
    EXPECT_TRUE(IsVisible("Menu/ObjRightUp"));
    badges.SetActiveOff(kKind, viewless);
    EXPECT_FALSE(IsVisible("Menu/ObjRightUp"));
}

TEST_F(RedDotSystemTest, GlobalBadgesUnderOneParentShareAViewThatMayBeDestroyed) {
    RedDotSystem& badges = RedDotSystem::Instance();
    Node& menu = Ui().AddChild("Menu");
    badges.CreateGlobal(kKind, menu, kNoLayer);
    // The second global badge adds no child to the menu, and its callback moves the shared view to
    // the left corner.
    badges.Create({.Type = kKind, .IsGlobal = true, .Parent = &menu, .ActiveCallback = [](RedDotObject& view) {
                       view.ChangeType(RedDotObject::TYPE_REDDOT::TYPE_LEFT_UP);
                   }});
    badges.SetActiveOn(kKind, 9);
    EXPECT_EQ(menu.ChildCount(), 1);
    EXPECT_TRUE(IsVisible("Menu/ObjLeftUp"));

    // The view goes while its badges are lit, so switching them off must cope without it.
    menu.Destroy();
    Step();
    badges.SetActiveAllOff(kKind);
    EXPECT_EQ(badges.GetTurnOnCount(kKind), 0);
}

}  // namespace
