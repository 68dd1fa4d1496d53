#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Value;

namespace Zun {

using PairKey = std::pair<int, int>;

/// Whether a row without some column fails, or keeps the column at zero.
enum class Presence { Required, Optional };

/// What the registry and the download need of a table, whatever its rows.
class TableBase {
public:
    virtual ~TableBase() = default;

    /// Lays the objects of the array `rows` over the table, in order. Fails at the first bad row; those before it stay.
    void Overlay(const Value& rows);

private:
    virtual void SetRow(const Value& row) = 0;
};

/// The position of each key of a table. Compiled once for each of the three kinds of key.
template <class Key>
class KeyIndex {
public:
    KeyIndex();
    ~KeyIndex();

    std::optional<size_t> Find(const Key& key) const;
    /// The position of `key`, which is appended when it is new.
    size_t FindOrAdd(const Key& key);
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
    std::map<Key, size_t> positions_;
};

extern template class KeyIndex<int>;
extern template class KeyIndex<PairKey>;
extern template class KeyIndex<std::string>;

/// Rows in the order they were first added, each under its own key.
template <class Row, class Key>
class Table : public TableBase {
public:
    /// A copy of the row, or the all-zero row when there is none.
    Row GetData(const Key& key) const {
        const Row* row = Find(key);
        return row ? *row : Row{};
    }

    /// The row itself, valid until the table next changes; null when there is none.
    const Row* Find(const Key& key) const {
        const auto position = index_.Find(key);
        return position ? &rows_[*position] : nullptr;
    }

    /// Replaces the row of `key` in its place, or appends it.
    void SetData(const Key& key, Row data) {
        const size_t position = index_.FindOrAdd(key);
        if (position == rows_.size()) rows_.emplace_back();
        rows_[position] = std::move(data);
    }

    const std::vector<Row>& DataList() const { return rows_; }
    const std::vector<Key>& KeyList() const { return index_.Keys(); }

private:
    void SetRow(const Value& columns) override {
        Row row;
        row.SetData(columns);
        const Key key = row.Key();
        SetData(key, std::move(row));
    }

    std::vector<Row> rows_;
    KeyIndex<Key> index_;
};

}  // namespace Zun
