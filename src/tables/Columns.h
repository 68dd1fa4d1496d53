#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include "tables/Table.h"

/// Declares the columns of a row, each once: a field named as its column, and the list that one reader fills them by.
///
///     struct TalkingTextData {
///         TABLE_ROW(TalkingTextData, Optional,
///             (int, type, required),
///             (int, order, required),
///             (std::string, language_key));
///     };
///
/// Each column is (type, name) or (type, name, required). `Required` rows need every column; `Optional` rows only
/// those marked, and keep the others at zero when a row lacks them. The type decides how a cell converts (`Column`).
/// A row may add `using ColumnGroups = Zun::ColumnGroupList<...>` to read the columns of its bases too, after its own.
#define TABLE_ROW(Row, presence, ...)                                       \
    TABLE_COLUMNS(Row, __VA_ARGS__)                                         \
    static constexpr ::Zun::Presence kPresence = ::Zun::Presence::presence; \
    void SetData(const Value& cells) {                                      \
        ::Zun::ReadRow(*this, cells);                                       \
    }

/// The columns of a group that several rows share as a base; each row that derives from it says whether they are
/// required.
#define TABLE_COLUMNS(Row, ...)                                                                           \
    ZUN_FOR_EACH(ZUN_COLUMN_FIELD, Row, __VA_ARGS__)                                                      \
    static std::span<const ::Zun::ColumnSpec> Columns() {                                                 \
        static constexpr ::Zun::ColumnSpec columns[] = {ZUN_FOR_EACH(ZUN_COLUMN_SPEC, Row, __VA_ARGS__)}; \
        return columns;                                                                                   \
    }

#define ZUN_FOR_EACH(macro, context, ...) BOOST_PP_SEQ_FOR_EACH(macro, context, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define ZUN_COLUMN_FIELD(repetition, Row, column) ZUN_COLUMN_FIELD_ column
#define ZUN_COLUMN_FIELD_(type, name, ...) type name{};
#define ZUN_COLUMN_SPEC(repetition, Row, column) ZUN_CALL(ZUN_COLUMN_SPEC_, Row, ZUN_UNWRAP column)
#define ZUN_COLUMN_SPEC_(Row, type, name, ...)                                                        \
    ::Zun::ColumnSpec{#name, [](void* row) -> ::Zun::Column { return static_cast<Row*>(row)->name; }, \
                      false __VA_OPT__(|| ::Zun::ColumnMarks::__VA_ARGS__)},
#define ZUN_CALL(macro, ...) macro(__VA_ARGS__)
#define ZUN_UNWRAP(...) __VA_ARGS__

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

/// The marks that a column may carry after its name.
struct ColumnMarks {
    static constexpr bool required = true;
};

/// A column as its row lists it: its name, its field in a row, and whether every row must have it.
struct ColumnSpec {
    std::string_view name;
    Column (*field)(void* row);
    bool required;
};

/// Fills the fields of `row` from the columns of the decoded `cells`, in the order listed. A failure names its column.
void ReadColumns(void* row, std::span<const ColumnSpec> columns, const Value& cells, Presence presence);

/// The bases of a row whose columns it reads too.
template <class... Groups>
struct ColumnGroupList {};

template <class Row, class... Groups>
void ReadColumnGroups(Row& row, const Value& cells, ColumnGroupList<Groups...>) {
    (ReadColumns(static_cast<Groups*>(&row), Groups::Columns(), cells, Row::kPresence), ...);
}

/// The one reader behind every row type.
template <class Row>
void ReadRow(Row& row, const Value& cells) {
    ReadColumns(&row, Row::Columns(), cells, Row::kPresence);
    if constexpr (requires { typename Row::ColumnGroups; }) {
        ReadColumnGroups(row, cells, typename Row::ColumnGroups{});
    }
}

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
    friend void ReadColumns(void* row, std::span<const ColumnSpec> columns, const Value& cells, Presence presence);
    std::set<std::string> names_;
};

}  // namespace Zun
