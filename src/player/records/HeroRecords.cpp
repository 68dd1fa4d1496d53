#include "player/records/HeroRecords.h"

#include <array>

namespace Game::Model {

int UserCardData::GetSkillLevel(int idx) const {
    return std::array{SkillLevel1, SkillLevel2, SkillLevel3}.at(idx);
}

void UserCardData::SetSkills(int skill1, int skill2, int skill3, int linkSkill) {
    SkillLevel1 = skill1;
    SkillLevel2 = skill2;
    SkillLevel3 = skill3;
    SkillLinkSlot = linkSkill;
}

void CollectibleData::SetCountAndLevel(int count, int level) {
    Count = count;
    if (level != 0) {
        Level = level;
    } else if (count == 1) {
        IsNew.Set(true);
    }
}

}  // namespace Game::Model
