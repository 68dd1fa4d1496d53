/*
 * Picks a skill or passive buff by slot, 0 to 2; `at` throws std::out_of_range for any other
 * index, negatives included.
 */
#include "tables/rows/HeroTables.h"

#include <array>

namespace Zun {

int CharacterData::GetSkillIdx(int index) const {
    return std::array{skill1, skill2, skill3}.at(index);
}

int CharacterData::GetBuffIdx(int index) const {
    return std::array{buff_id1, buff_id2, buff_id3}.at(index);
}

float CharacterData::GetBuffValue(int index) const {
    return std::array{buff_value1, buff_value2, buff_value3}.at(index);
}

}  // namespace Zun
