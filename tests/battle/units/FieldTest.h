/*
 * Builds the field that the unit tests share and offers helpers to put monsters, links and arena
 * fighters on it. The constructor fills the player data first, then creates the controller, then
 * the hero, since each step uses what the one before has set up. The helpers enter each unit in
 * the controller's lists or slots, through which the battle finds it. Units are components on
 * nodes under the play field, so tests hold plain references and delete nothing.
 */
#pragma once

#include "battle/controller/InGameController.h"
#include "battle/objects/CharacterObject.h"
#include "battle/units/ArenaCharacter.h"
#include "battle/units/EnemyCharacter.h"
#include "battle/units/LinkCharacter.h"
#include "battle/units/MainCharacter.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layouts.h"
#include "player/UserDataSystem.h"
#include "support/ScreenTest.h"

/// A running field with the main hero on it, in no battle mode: deaths bring no waves, reports or endings.
class FieldTest : public ScreenTest {
protected:
    using Buff = Config::TYPE_BUFF;
    using Side = Config::TYPE_UNIT;
    using Role = Config::TYPE_CHARACTER_PART;
    using Kind = Config::TYPE_CHARACTER;
    using State = Config::TYPE_STATE;

    static constexpr int kSlime = 1013;
    static constexpr int kSlimeKing = 2013;
    static constexpr int kSquire = 11101;
    static constexpr int kApprentice = 12201;
    // Far more than the blows in these tests take off, unless one is meant to kill, and it divides
    // by 4 without a remainder.
    static constexpr uint64_t kPlenty = 1'000'000;

    FieldTest() {
        User().InitUserData();
        User().Level.Set(1);
        for (int stat = 0; stat < Config::ToInt(Config::TYPE_STAT_BASE::END); ++stat)
            User().FindUserStat(static_cast<Config::TYPE_STAT_BASE>(stat))->Set(1);

        InGameController::CreateIn(Scene::Current().Root());
        // Hero() dereferences this pointer, so it must be set before the lines below.
        Battle().MainCharacter = &NewUnit<MainCharacter>({});
        Battle().AllyList.push_back(&Hero());
        Hero().Create(Config::MAIN_CHARACTER_IDX, Side::ALLY, Role::MAIN, Kind::NORMAL);
        Wait(0.6);
        Hero().ResetCharacter();
        Hero().ShowCharacter();
        // Comes last, so the battle starts to run only once the hero is reset and shown. Blows
        // that land during a pause do nothing.
        Battle().IsPause = false;
    }

    static InGameController& Battle() { return InGameController::Instance(); }
    static MainCharacter& Hero() { return *Battle().MainCharacter; }
    static UserDataSystem& User() { return GameRoot::Instance().UserData(); }
    // Asks the skeleton's node and not the unit's own, and is false as well when a node above it
    // is hidden.
    static bool IsShown(const CharacterBase& unit) { return unit.ObjCharacter->Spine->ActiveInHierarchy(); }

    template <class Unit>
    static Unit& NewUnit(Vec2 position) {
        Node& node = Layouts::Load("Character", *Battle().PlayField);
        node.SetLocalPosition(position);
        return node.AddComponent<Unit>();
    }

    /// A monster that stands still, never strikes and has `kPlenty` hit points.
    EnemyCharacter& AddDummy(Vec2 position, int idx = kSlime, Kind kind = Kind::NORMAL) {
        auto& enemy = NewUnit<EnemyCharacter>(position);
        enemy.CreateEnemy(idx, {}, Side::ENEMY, Role::MAIN, kind, /*isSkillAble=*/false);
        enemy.SetEnabled(false);
        // A new monster counts as dead until it has appeared. Its hit points are replaced after
        // that, and only then does it join the list as a target.
        WaitUntil([&] { return !enemy.IsDead(); }, "the monster to appear");
        enemy.Hp = enemy.CurrentHp = kPlenty;
        Battle().EnemyList.push_back(&enemy);
        return enemy;
    }

    /// `skill` counts from 1; 0 is none.
    LinkCharacter& AddLink(int slot, int card, int skill = 1) {
        // The card and its skill go into the player data before the link is created, and a link
        // already in the slot is removed first. CreateLink counts skills from 0, so `skill` 1
        // becomes 0 and "none" becomes -1.
        User().LinkSlot[slot].Set(card);
        User().GetUserCard(card)->SkillLinkSlot = skill;
        Battle().RemoveLinkCharacter(slot);
        auto& link = NewUnit<LinkCharacter>(Hero().Position());
        link.CreateLink(card, skill - 1, Side::ALLY, Role::LINK, Kind::NORMAL);
        Hero().ListLinkCharacter[slot] = &link;
        return link;
    }

    // The controller holds one fighter for each side: a second call for the same side replaces the
    // pointer, but the earlier fighter stays in the list.
    ArenaCharacter& AddFighter(Side side, UserArenaData& build, Vec2 position) {
        auto& fighter = NewUnit<ArenaCharacter>(position);
        const bool isAlly = side == Side::ALLY;
        (isAlly ? Battle().AllyArenaCharacter : Battle().EnemyArenaCharacter) = &fighter;
        (isAlly ? Battle().AllyList : Battle().EnemyList).push_back(&fighter);
        fighter.Create(side, build);
        Step();
        fighter.ResetCharacter();
        fighter.ShowCharacter();
        return fighter;
    }
};
