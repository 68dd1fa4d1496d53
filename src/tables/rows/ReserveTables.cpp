/*
 * Turns numbered columns into lookups by a zero-based index. Each getter copies its columns into a
 * temporary array, and at() throws std::out_of_range for an index outside 0 to 2.
 */
#include "tables/rows/ReserveTables.h"

#include <array>

namespace Zun {

float CharacterEvolutionData::GetPassiveIncrease(int index) const {
    return std::array{pv_increase1, pv_increase2, pv_increase3}.at(index);
}

float CharacterLinkData::GetSlotAttribute(int index) const {
    return static_cast<float>(std::array{slot_attr1, slot_attr2, slot_attr3}.at(index));
}

int CharacterLinkData::GetBuffIdx(int index) const {
    return std::array{buff_id1, buff_id2, buff_id3}.at(index);
}

float CharacterLinkData::GetBuffValue(int index) const {
    return std::array{buff_value1, buff_value2, buff_value3}.at(index);
}

}  // namespace Zun
