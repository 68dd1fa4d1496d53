/*
 * Lays decoded rows over a table and gives each key its position. Table::SetData relies on the
 * index: a position equal to the row count means a new row.
 */
#include "tables/Table.h"

#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace Zun {

void TableBase::Overlay(const Value& rows) {
    size_t number = 0;
    for (const Value& row : rows.Items()) {
        // Counts from 1 and includes skipped elements, so a failure names the place in the array.
        ++number;
        try {
            if (row.IsMap()) SetRow(row);
        } catch (const std::exception& error) {
            Fail("row {}: {}", number, error.what());
        }
    }
}

template <class Key>
KeyIndex<Key>::KeyIndex() = default;

template <class Key>
KeyIndex<Key>::~KeyIndex() = default;

template <class Key>
std::optional<size_t> KeyIndex<Key>::Find(const Key& key) const {
    const auto found = positions_.find(key);
    if (found == positions_.end()) return std::nullopt;
    return found->second;
}

template <class Key>
size_t KeyIndex<Key>::FindOrAdd(const Key& key) {
    // With 3 keys stored, a new one gets position 3; a known key keeps its own.
    const auto [entry, isNew] = positions_.try_emplace(key, keys_.size());
    if (isNew) keys_.push_back(key);
    return entry->second;
}

template class KeyIndex<int>;
template class KeyIndex<PairKey>;
template class KeyIndex<std::string>;

}  // namespace Zun
