/*
 * Reads the numbered monster columns by index and bundles the drop columns into an array. Monster
 * indices run from 0 to 4, so 0 reads m_idx1, and at() throws std::out_of_range beyond them.
 */
#include "tables/rows/StageTables.h"

namespace Zun {

int WaveColumns::GetMonsterIdx(int index) const {
    return std::array{m_idx1, m_idx2, m_idx3, m_idx4, m_idx5}.at(index);
}

float WaveColumns::GetMonsterProb(int index) const {
    return std::array{m_prob1, m_prob2, m_prob3, m_prob4, m_prob5}.at(index);
}

std::array<DropSlot, 5> DropColumns::Drops() const {
    return {{{{d_type1, d_idx1, d_cnt1}, d_prob1},
             {{d_type2, d_idx2, d_cnt2}, d_prob2},
             {{d_type3, d_idx3, d_cnt3}, d_prob3},
             {{d_type4, d_idx4, d_cnt4}, d_prob4},
             {{d_type5, d_idx5, d_cnt5}, d_prob5}}};
}

}  // namespace Zun
