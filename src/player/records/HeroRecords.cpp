/*
 * Updates a card's skill levels and the count and level of a collectible, with reactive properties
 * carrying the changes to followers.
 */
#include "player/records/HeroRecords.h"

#include <array>

namespace Game::Model {

const ReactiveProperty<int>& UserCardData::SkillLevelOf(int idx) const {
    // `at` throws for an index outside 0 to 2.
    return *std::array{&SkillLevel1, &SkillLevel2, &SkillLevel3}.at(idx);
}

void UserCardData::RaiseSkill(int idx) {
    ReactiveProperty<int>& level = *std::array{&SkillLevel1, &SkillLevel2, &SkillLevel3}.at(idx);
    level.Set(level.Get() + 1);
}

void UserCardData::SetSkills(int skill1, int skill2, int skill3, int linkSkill) {
    SkillLinkSlot = linkSkill;
    SkillLevel1.Set(skill1);
    SkillLevel2.Set(skill2);
    SkillLevel3.Set(skill3);
}

void CollectibleData::SetCountAndLevel(int count, int level) {
    Count = count;
    if (level != 0) {
        Level = level;
    } else if (count == 1) {
        // `count` is the new total, so a second copy (2) leaves the mark as it was.
        IsNew.Set(true);
    }
}

}  // namespace Game::Model
