/*
 * Fills quest and tutorial rows from parsed values, with no column optional in any of them.
 */
#include "tables/rows/QuestTables.h"

#include "tables/Columns.h"

namespace Zun {

void QuestInfoData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, quest_category, idx, quest_type, order, clear_count, reward_type, reward_idx, reward_count);
}

void QuestAlwaysInfoData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx, quest_type, clear_count, reward_type, reward_idx, reward_count);
}

// The names must match the fields letter for letter, `end_conditon` included, or this does not
// compile.
void TutorialData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx, sequence_idx, type, step1, step2, step3, step4, step5, text, start_condition,
                     end_conditon);
}

}  // namespace Zun
