/*
 * Turns rewards as the tables list them into stacks that an account can own, and holds the
 * weighted and even draws behind that. Resolve hands each reward to ResolveInto, which draws
 * groups and card grades until plain stacks remain and merges these through Gather. Each draw
 * takes one NextDouble from the Random passed in, so adding or reordering draws changes what the
 * same sequence gives. A draw with nothing to choose from throws a Refusal.
 */
#include "backend/rules/Draws.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"

namespace Backend {
namespace {

// The reward given to Resolve is at depth 0 and each group drawn from adds 1, so depths 0 to 8
// pass and 9 fails. Without a limit, a group that lists itself could recurse without end.
constexpr int kMaxGroupNesting = 8;

void ResolveInto(Stacks& resolved, Random& random, const Stack& reward, int nesting) {
    if (nesting > kMaxGroupNesting) Fail("The ItemRandom group {} contains itself", reward.index);
    if (reward.type == TYPE_ITEM::ITEM_RANDOM) {
        for (std::uint64_t draw = 0; draw < reward.count; ++draw)
            ResolveInto(resolved, random, DrawFromGroup(random, reward.index), nesting + 1);
    } else if (reward.type == TYPE_ITEM::CARD_GRADE) {
        for (std::uint64_t draw = 0; draw < reward.count; ++draw)
            Gather(resolved, {TYPE_ITEM::CARD, DrawHero(random, reward.index), 1});
    } else if (reward.type == TYPE_ITEM::BUFF) {
        // A buff's count packs its length and its strength, so two cannot be added up.
        resolved.push_back(reward);
    } else {
        Gather(resolved, reward);
    }
}

}  // namespace

Stack Goods(TYPE_GOODS goods, std::uint64_t count) {
    return {TYPE_ITEM::GOODS, ToInt(goods), count};
}

Stack Item(int index, std::uint64_t count) {
    return {TYPE_ITEM::ITEM, index, count};
}

Stack ToStack(const Zun::RewardSlot& slot) {
    return {static_cast<TYPE_ITEM>(slot.type), slot.idx, slot.count};
}

Stacks ToStacks(std::span<const Zun::RewardSlot> slots) {
    Stacks stacks;
    for (const Zun::RewardSlot& slot : slots)
        if (slot.type != 0) stacks.push_back(ToStack(slot));
    return stacks;
}

Value ToValue(const Stacks& stacks) {
    Value list = Value::List();
    for (const Stack& stack : stacks) list.Add({{"Type", stack.type}, {"Index", stack.index}, {"Count", stack.count}});
    return list;
}

void Gather(Stacks& stacks, const Stack& stack) {
    if (stack.type == TYPE_ITEM::NONE || stack.count == 0) return;
    for (Stack& held : stacks) {
        if (held.type != stack.type || held.index != stack.index) continue;
        held.count = SaturatingAdd(held.count, stack.count);
        return;
    }
    stacks.push_back(stack);
}

// The chance is a share of 1, so a table chance out of kCertain has to be divided first: 250,000
// becomes 0.25.
bool Succeeds(Random& random, double chance) {
    return random.NextDouble() < chance;
}

std::size_t DrawWeighted(Random& random, const std::vector<double>& weights) {
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    Require(total > 0, Result::NOT_CONDITION);
    double left = random.NextDouble() * total;
    std::size_t drawn = 0;
    // Walks until the drawn share is used up. With weights 2, 0, 3 and a draw of 0.5, left starts
    // at 2.5, falls to 0.5 and then to -2.5, so position 2 is returned. If rounding keeps left at
    // 0 or above to the end, the last positive weight wins.
    for (std::size_t i = 0; i < weights.size() && left >= 0; ++i) {
        if (weights[i] <= 0) continue;
        drawn = i;
        left -= weights[i];
    }
    return drawn;
}

std::size_t DrawIndex(Random& random, std::size_t count) {
    Require(count > 0, Result::NOT_CONDITION);
    // Taking 1 at a time from the drawn share of the total, as DrawWeighted does, leaves its whole part.
    const double share = random.NextDouble() * static_cast<double>(count);
    // With a count of 3, a draw of 0.7 gives 2.1 and so position 2. The min guards against a
    // product rounded up to count.
    return std::min(count - 1, static_cast<std::size_t>(share));
}

Stack DrawFromGroup(Random& random, int group) {
    return DrawListed(random, GetTable<Zun::ItemRandom>().DataList(),
                      [group](const Zun::ItemRandomData& row) { return row.group == group; });
}

int DrawHero(Random& random, int grade, int except) {
    std::vector<int> heroes;
    for (const Zun::CharacterData& row : GetTable<Zun::Character>().DataList())
        if (row.link != 0 && row.grade == grade && row.idx != Config::MAIN_CHARACTER_IDX) heroes.push_back(row.idx);
    // Erased only while another hero remains: of the candidates 5 and 8 with except 5, 8 is
    // certain, but 5 alone is still drawn.
    if (heroes.size() > 1) std::erase(heroes, except);
    return DrawOne(random, heroes);
}

Stacks Resolve(Random& random, const Stacks& rewards) {
    Stacks resolved;
    for (const Stack& reward : rewards) ResolveInto(resolved, random, reward, 0);
    return resolved;
}

}  // namespace Backend
