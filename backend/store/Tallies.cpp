/*
 * Keeps a count for each prefix of the keys in a group, so that a key's rank and the key at a rank
 * are found by looking at siblings byte by byte instead of scanning keys. Changes gather in memory
 * as net amounts per group and prefix, and reach the table only through `Apply`; until then the
 * queries don't see them. `CountBelow` and `KeyAt` are opposites that go down the same tree of
 * prefixes.
 */
#include "backend/store/Tallies.h"

#include <algorithm>

namespace Backend {
namespace {

// A row counts the keys that start with its prefix, and its depth is the prefix's length less one. The keys below a
// given one are then the sum of its earlier siblings at each depth: at most 255 rows for each byte of the key.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS tallies (
        grouping BLOB NOT NULL, depth INTEGER NOT NULL, prefix BLOB NOT NULL, count INTEGER NOT NULL,
        PRIMARY KEY (grouping, depth, prefix)) WITHOUT ROWID;
)";

constexpr char kLargestByte = '\xFF';

std::int64_t DepthOf(std::string_view prefix) {
    return static_cast<std::int64_t>(prefix.size()) - 1;
}

}  // namespace

// Moving "abc" to "abd" shares two bytes, so only the rows "abc" and "abd" change; "a" and "ab"
// would lose one and gain one.
void TallyChanges::Move(std::string_view group, std::string_view from, std::string_view to) {
    if (from == to) return;
    const auto shared = static_cast<std::size_t>(std::ranges::mismatch(from, to).in1 - from.begin());
    Count(group, from, -1, shared);
    Count(group, to, 1, shared);
}

void TallyChanges::Count(std::string_view group, std::string_view key, int change, std::size_t shared) {
    for (std::size_t length = shared + 1; length <= key.size(); ++length)
        counts_[{std::string(group), std::string(key.substr(0, length))}] += change;
}

void Tallies::Create() {
    database_.RunScript(kSchema);
}

void Tallies::Apply(const TallyChanges& changes) {
    for (const auto& [where, change] : changes.counts_) {
        const auto& [group, prefix] = where;
        // A key added and then removed leaves a net 0 here, which would otherwise insert a row
        // that counts nothing.
        if (change == 0) continue;
        database_
            .Prepare("INSERT INTO tallies VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET count = count + excluded.count")
            .Bind(group)
            .Bind(DepthOf(prefix))
            .Bind(prefix)
            .Bind(change)
            .Step();
        if (change < 0)
            database_.Prepare("DELETE FROM tallies WHERE grouping = ? AND depth = ? AND prefix = ? AND count <= 0")
                .Bind(group)
                .Bind(DepthOf(prefix))
                .Bind(prefix)
                .Step();
    }
}

// A key has just one prefix of one byte, so the rows at depth 0 count it once. The sum over no
// rows is NULL, hence the `coalesce`.
std::int64_t Tallies::Total(std::string_view group) {
    Statement sum = database_.Prepare("SELECT coalesce(sum(count), 0) FROM tallies WHERE grouping = ? AND depth = 0");
    sum.Bind(group).Step();
    return sum.Integer(0);
}

std::int64_t Tallies::CountOf(std::string_view group, std::string_view key) {
    Statement row = database_.Prepare("SELECT count FROM tallies WHERE grouping = ? AND depth = ? AND prefix = ?");
    return row.Bind(group).Bind(DepthOf(key)).Bind(key).Step() ? row.Integer(0) : 0;
}

// The key itself need not be present. With "aa", "ab" and "ba" stored, "ba" finds 2 under "a" at
// depth 0 and nothing between "b" and "ba" at depth 1, which makes 2.
std::int64_t Tallies::CountBelow(std::string_view group, std::string_view key) {
    std::int64_t below = 0;
    for (std::size_t length = 1; length <= key.size(); ++length) {
        const std::string_view prefix = key.substr(0, length);
        Statement sum = database_.Prepare(
            "SELECT coalesce(sum(count), 0) FROM tallies WHERE grouping = ? AND depth = ? AND prefix >= ? AND "
            "prefix < ?");
        sum.Bind(group).Bind(DepthOf(prefix)).Bind(prefix.substr(0, length - 1)).Bind(prefix).Step();
        below += sum.Integer(0);
    }
    return below;
}

std::optional<std::string> Tallies::KeyAt(std::string_view group, std::int64_t place) {
    std::string key;
    for (;;) {
        Statement children = database_.Prepare(
            "SELECT prefix, count FROM tallies WHERE grouping = ? AND depth = ? AND prefix > ? AND prefix <= ? "
            "ORDER BY prefix");
        // The depth asked for is that of prefixes one byte longer than `key`. The upper bound is
        // inclusive because a child may end in the largest byte.
        children.Bind(group).Bind(static_cast<std::int64_t>(key.size())).Bind(key).Bind(key + kLargestByte);
        bool any = false;
        std::optional<std::string> chosen;
        while (!chosen && children.Step()) {
            any = true;
            // `place` becomes relative to the chosen child. With "aa", "ab" and "ba", place 2
            // skips the 2 keys under "a", enters "b" at place 0 and ends at "ba".
            const std::int64_t count = children.Integer(1);
            if (place < count)
                chosen = children.Bytes(0);
            else
                place -= count;
        }
        // No key starts with another, so a prefix without longer ones is a whole key.
        if (!any) return key.empty() ? std::nullopt : std::optional(key);
        if (!chosen) return std::nullopt;
        key = std::move(*chosen);
    }
}

}  // namespace Backend
