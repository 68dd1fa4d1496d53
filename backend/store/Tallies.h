#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backend/store/Database.h"

namespace Backend {

/// Changes to the counts of keys, gathered so that what many of them share is written once.
class TallyChanges {
public:
    void Add(std::string_view group, std::string_view key) { Count(group, key, 1); }
    void Remove(std::string_view group, std::string_view key) { Count(group, key, -1); }
    /// The same as removing `from` and adding `to`, without touching what they share.
    void Move(std::string_view group, std::string_view from, std::string_view to);

private:
    friend class Tallies;
    void Count(std::string_view group, std::string_view key, int change, std::size_t shared = 0);

    /// By group and prefix.
    std::map<std::pair<std::string, std::string>, std::int64_t> counts_;
};

/// Counts of keys, kept in the database in groups that the caller names, so that how many lie below a key and which
/// key holds a given place cost the same however many keys there are. Keys compare as bytes, and no key of a group
/// may start with another one. A key added twice is counted twice.
class Tallies {
public:
    explicit Tallies(Database& database) : database_(database) {}
    /// Adds the table to the database if it lacks it.
    void Create();

    /// Writes `changes` into the transaction that is open.
    void Apply(const TallyChanges& changes);

    std::int64_t Total(std::string_view group);
    /// How many times `key` itself was added.
    std::int64_t CountOf(std::string_view group, std::string_view key);
    /// How many keys are smaller than `key`.
    std::int64_t CountBelow(std::string_view group, std::string_view key);
    /// The key at `place` counted from 0 in ascending order; none when there are not so many.
    std::optional<std::string> KeyAt(std::string_view group, std::int64_t place);

private:
    Database& database_;
};

}  // namespace Backend
