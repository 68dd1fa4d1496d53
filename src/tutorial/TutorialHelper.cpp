/*
 * Finds a tutorial's last step by scanning the whole table for the highest sequence_idx under its
 * index.
 */
#include "tutorial/TutorialHelper.h"

#include "tables/rows/QuestTables.h"

bool GorvaneHelpers::TutorialHelper::IsLastOf(int index, int sequence) {
    int last = 0;
    for (const Zun::TutorialData& row : Zun::GetTable<Zun::Tutorial>().DataList()) {
        if (row.idx == index) last = std::max(last, row.sequence_idx);
    }
    return sequence == last;
}
