#pragma once

#include <string>

#include "tables/Columns.h"
#include "tables/Tables.h"

namespace Zun {

/// A daily, repeat or achievement quest.
struct QuestInfoData {
    TABLE_ROW(QuestInfoData, Required,
        /// Config::QUEST.
        (int, quest_category),
        (int, idx),
        /// Config::TYPE_QUEST.
        (int, quest_type),
        /// Position in a chain of achievements.
        (int, order),
        (int, clear_count),
        (int, reward_type), (int, reward_idx), (int, reward_count));

    PairKey Key() const { return {quest_category, idx}; }
};
class QuestInfo final : public Table<QuestInfoData, PairKey> {};

/// A quest of the chain shown on the battle HUD.
struct QuestAlwaysInfoData {
    TABLE_ROW(QuestAlwaysInfoData, Required,
        (int, idx),
        /// Config::TYPE_QUEST.
        (int, quest_type),
        (int, clear_count),
        (int, reward_type), (int, reward_idx), (int, reward_count));

    int Key() const { return idx; }
};
class QuestAlwaysInfo final : public Table<QuestAlwaysInfoData, int> {};

/// Step `sequence_idx` of tutorial `idx`.
struct TutorialData {
    TABLE_ROW(TutorialData, Required,
        (int, idx),
        (int, sequence_idx),
        /// 4 marks the end of all tutorials.
        (int, type),
        /// The five digits of the id of the element that it points at.
        (int, step1), (int, step2), (int, step3), (int, step4), (int, step5),
        (std::string, text),
        /// The always-on quest that the step waits for; 0 for none.
        (int, start_condition),
        /// 0 ends on a touch, 1 on the target's own action, anything else at once.
        (int, end_conditon));

    PairKey Key() const { return {idx, sequence_idx}; }
};
class Tutorial final : public Table<TutorialData, PairKey> {};

}  // namespace Zun
