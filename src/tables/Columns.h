#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tables/Table.h"

/// Fills each listed field from the column of the same name in the decoded `row`.
#define READ_COLUMNS(row, presence, ...)                     \
    do {                                                     \
        static const Zun::ColumnReader reader(#__VA_ARGS__); \
        reader.Read(row, presence, {__VA_ARGS__});           \
    } while (false)
#define REQUIRED_COLUMNS(row, ...) READ_COLUMNS(row, Zun::Presence::Required, __VA_ARGS__)
#define OPTIONAL_COLUMNS(row, ...) READ_COLUMNS(row, Zun::Presence::Optional, __VA_ARGS__)

namespace Zun {

/// A field of a row. Its type decides how a cell converts.
///
/// Numeric strings, booleans and null count as numbers, and whole-number fields round halves to even. A text field
/// takes any scalar's text. A cell that is out of range, an array or an object fails.
class Column {
public:
    Column(int& field) : int_(&field) {}
    Column(float& field) : float_(&field) {}
    Column(uint64_t& field) : count_(&field) {}
    Column(std::string& field) : text_(&field) {}

    void Set(const Value& cell) const;

private:
    int* int_ = nullptr;
    float* float_ = nullptr;
    uint64_t* count_ = nullptr;
    std::string* text_ = nullptr;
};

/// The one reader behind every row type.
class ColumnReader {
public:
    /// `names` is a comma-separated list.
    explicit ColumnReader(std::string_view names);

    /// Fills `columns`, which are in the order of the names. A failure names its column.
    void Read(const Value& row, Presence presence, std::initializer_list<Column> columns) const;

private:
    std::vector<std::string> names_;
};

/// While one lives, notes the name of every column that a row looks for, found or not: so the tests hold each table
/// file to the columns that its rows read, and an unread or misspelt column fails by name. One at a time.
class ColumnCensus {
public:
    ColumnCensus();
    ~ColumnCensus();
    ColumnCensus(const ColumnCensus&) = delete;
    ColumnCensus& operator=(const ColumnCensus&) = delete;

    const std::set<std::string>& Names() const { return names_; }

private:
    friend class ColumnReader;
    std::set<std::string> names_;
};

}  // namespace Zun
