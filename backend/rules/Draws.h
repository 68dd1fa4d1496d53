#pragma once

#include <span>

#include "backend/rules/Call.h"
#include "tables/RewardSlot.h"

namespace Backend {

/// What the whole-number chances of the tables add up to.
constexpr int kCertain = 1'000'000;

Stack Goods(TYPE_GOODS goods, std::uint64_t count);
Stack Item(int index, std::uint64_t count);
Stack ToStack(const Zun::RewardSlot& slot);
/// The filled slots of a table row.
Stacks ToStacks(std::span<const Zun::RewardSlot> slots);
/// A list of {"Type", "Index", "Count"} maps.
Value ToValue(const Stacks& stacks);

/// Adds `stack` to the stack of the same thing in `stacks`, or appends it. An empty stack is left out.
void Gather(Stacks& stacks, const Stack& stack);

bool Succeeds(Random& random, double chance);
/// A position in `weights`, each as likely as its weight. Refuses the request when there is nothing to draw.
std::size_t DrawWeighted(Random& random, const std::vector<double>& weights);

/// A position below `count`, each as likely, as `DrawWeighted` draws it from equal weights. Refuses the request when
/// `count` is 0.
std::size_t DrawIndex(Random& random, std::size_t count);

template <class T>
const T& DrawOne(Random& random, const std::vector<T>& choices) {
    return choices[DrawIndex(random, choices.size())];
}

/// What one of the `rows` that `keep` lets through gives, each row as likely as its `i_prob`.
template <class Row, class Keep>
Stack DrawListed(Random& random, const std::vector<Row>& rows, Keep keep) {
    Stacks entries;
    std::vector<double> weights;
    for (const Row& row : rows) {
        if (!keep(row)) continue;
        entries.push_back(ToStack({row.i_type, row.i_idx, row.i_cnt}));
        weights.push_back(row.i_prob);
    }
    return entries[DrawWeighted(random, weights)];
}

/// One entry of an ItemRandom group, as the table lists it.
Stack DrawFromGroup(Random& random, int group);
/// A link hero of `grade` other than `except`, unless that is the only one.
int DrawHero(Random& random, int grade, int except = 0);

/// `rewards` as things that can be owned, gathered: a random group or a card grade is drawn once for each of its count.
Stacks Resolve(Random& random, const Stacks& rewards);

}  // namespace Backend
