#pragma once

#include <string>

#include "tables/Tables.h"

namespace Zun {

/// A daily, repeat or achievement quest.
struct QuestInfoData {
    /// Config::QUEST.
    int quest_category = 0;
    int idx = 0;
    /// Config::TYPE_QUEST.
    int quest_type = 0;
    /// Position in a chain of achievements.
    int order = 0;
    int clear_count = 0;
    int reward_type = 0, reward_idx = 0, reward_count = 0;

    PairKey Key() const { return {quest_category, idx}; }
    void SetData(const Value& row);
};
class QuestInfo final : public Table<QuestInfoData, PairKey> {};

/// A quest of the chain shown on the battle HUD.
struct QuestAlwaysInfoData {
    int idx = 0;
    /// Config::TYPE_QUEST.
    int quest_type = 0;
    int clear_count = 0;
    int reward_type = 0, reward_idx = 0, reward_count = 0;

    int Key() const { return idx; }
    void SetData(const Value& row);
};
class QuestAlwaysInfo final : public Table<QuestAlwaysInfoData, int> {};

/// Step `sequence_idx` of tutorial `idx`.
struct TutorialData {
    int idx = 0;
    int sequence_idx = 0;
    /// 4 marks the end of all tutorials.
    int type = 0;
    /// The five digits of the id of the element that it points at.
    int step1 = 0, step2 = 0, step3 = 0, step4 = 0, step5 = 0;
    std::string text;
    /// The always-on quest that the step waits for; 0 for none.
    int start_condition = 0;
    /// 0 ends on a touch, 1 on the target's own action, anything else at once.
    int end_conditon = 0;

    PairKey Key() const { return {idx, sequence_idx}; }
    void SetData(const Value& row);
};
class Tutorial final : public Table<TutorialData, PairKey> {};

}  // namespace Zun
