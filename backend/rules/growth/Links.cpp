/*
 * Answers the requests about the link heroes: reading and switching presets, mounting and
 * unmounting, and opening the last slot. Slots hold hero indexes, with 0 for empty, and changes go
 * to the preset in use. The last slot follows a flag in the build, the others the player's level.
 */
#include "backend/rules/Inventory.h"
#include "backend/rules/growth/Describe.h"
#include "tables/rows/Define.h"

namespace Backend {
namespace {

constexpr int kLastSlot = Build::kLinkSlots - 1;

// Slots count from 0 and the keys from 1, so slot 0 reads "link_level_1".
bool HasLevelFor(const Build& build, int slot) {
    return build.level >= Zun::Define::Int("link_level_" + std::to_string(slot + 1));
}

void GetLinks(Call& call) {
    Build& build = call.account.build;
    // The game takes a missing "Preset" for the first one, so even a refusal names the one in use.
    call.reply.Set("Preset", build.links.active);
    SelectPreset(call, "Preset", build.links);
    call.reply.Set("Preset", build.links.active).Set("LinkList", DescribeLinks(build));
}

void SetLink(Call& call) {
    using Config::LINK_MOUNT;
    Build& build = call.account.build;
    const bool mount = call.params.Enum("Type", LINK_MOUNT::MOUNT, LINK_MOUNT::UNMOUNT) == LINK_MOUNT::MOUNT;
    const int slot = call.params.Int("Slot", 0, kLastSlot);
    const int hero = call.params.Int("Index");
    Require(hero != Config::MAIN_CHARACTER_IDX && build.heroes.contains(hero), Result::EMPTY_HERO);
    Require(slot == kLastSlot ? build.lastLinkSlotOpen : HasLevelFor(build, slot), Result::NOT_LINK_SLOT);

    auto& slots = build.links.Active();
    // An unmount must name the hero that is in the slot.
    Require(mount || slots[slot] == hero, Result::NOT_LINK_SLOT);
    // Clearing the hero everywhere first keeps it in one slot at most. Mounting hero 7 on slot 3
    // while it is in slot 1 empties slot 1, and whoever was in slot 3 gives way. For an unmount
    // this line does all the work.
    std::ranges::replace(slots, hero, 0);
    if (mount) slots[slot] = hero;
    call.reply.Set("LinkList", DescribeLinks(build));
}

void OpenLastSlot(Call& call) {
    Build& build = call.account.build;
    Require(call.params.Int("Slot") == kLastSlot, Result::NOT_LINK_SLOT);
    Require(!build.lastLinkSlotOpen, Result::ALREADY_LINK_SLOT);
    // The level for the slot before the last is needed in any case. A player who also has the
    // level for the last slot opens it free of charge, others pay the material.
    Require(HasLevelFor(build, kLastSlot - 1), Result::HERO_LEVEL_LACK);
    if (!HasLevelFor(build, kLastSlot))
        Spend(call,
              ToStack({Zun::Define::Int("link_6_open_material_type"), Zun::Define::Int("link_6_open_material_idx"),
                       Zun::Define::Int("link_6_open_material_count")}));
    build.lastLinkSlotOpen = true;
    call.reply.Set("LinkList", DescribeLinks(build));
}

const Endpoint kGetLinks(Api::Named("GetUserHeroLinkData"), GetLinks);
const Endpoint kSetLink(Api::Named("SetLinkHero"), SetLink);
const Endpoint kOpenLastSlot(Api::Named("UpdateUserHeroLinkData"), OpenLastSlot);

}  // namespace
}  // namespace Backend
