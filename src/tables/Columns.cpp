/*
 * Converts decoded table cells into the typed fields of a row. ReadColumns walks a row's column
 * list, finds each cell by name and hands it to Column::Set, which picks the converter for the
 * field's type. A live ColumnCensus is reached through one file-wide pointer and collects the
 * names looked for.
 */
#include "tables/Columns.h"

#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Value.h"

namespace Zun {
namespace {

template <class Number>
Number Parsed(const std::optional<Number>& number, const Value& cell) {
    if (!number) Fail("\"{}\" is not a number that fits", cell.AsString());
    return *number;
}

double ToDouble(const Value& cell) {
    if (cell.IsNumber()) return cell.AsDouble();
    if (cell.IsString()) return Parsed(Strings::ToDouble(cell.AsString()), cell);
    return !cell.IsNull() && cell.AsBool() ? 1 : 0;
}

int ToInt(const Value& cell) {
    if (cell.IsString()) return Parsed(Strings::ToInt(cell.AsString()), cell);
    return cell.IsInteger() ? cell.AsInt() : Value(std::nearbyint(ToDouble(cell))).AsInt();
}

// Integers skip the detour through double, which would lose digits above 2^53. Fractions take it
// and round halves to even: 2.5 becomes 2, 3.5 becomes 4.
uint64_t ToCount(const Value& cell) {
    if (cell.IsString()) return Parsed(Strings::ToUInt64(cell.AsString()), cell);
    return cell.IsInteger() ? cell.AsUInt64() : Value(std::nearbyint(ToDouble(cell))).AsUInt64();
}

float ToFloat(const Value& cell) {
    const double number = ToDouble(cell);
    // The negated comparison also catches NaN, for which a plain greater-than test would be false.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) Fail("{} is out of range", number);
    return static_cast<float>(number);
}

std::string ToText(const Value& cell) {
    if (cell.IsString()) return cell.AsString();
    if (cell.IsNull()) return "";
    if (cell.IsBool()) return FormatValue(cell.AsBool());
    return cell.IsInteger() ? cell.ToJson() : FormatValue(cell.AsDouble());
}

ColumnCensus* census = nullptr;

}  // namespace

ColumnCensus::ColumnCensus() {
    // A constructor that throws runs no destructor, so the first census stays registered.
    if (census) Fail("Only one column census at a time");
    census = this;
}

ColumnCensus::~ColumnCensus() {
    census = nullptr;
}

void Column::Set(const Value& cell) const {
    if (int_) *int_ = ToInt(cell);
    if (count_) *count_ = ToCount(cell);
    if (float_) *float_ = ToFloat(cell);
    if (text_) *text_ = ToText(cell);
}

void ReadColumns(void* row, std::span<const ColumnSpec> columns, const Value& cells, Presence presence) {
    for (const ColumnSpec& column : columns) {
        // Noted before the lookup, so a column that the cells lack counts too.
        if (census) census->names_.emplace(column.name);
        const Value* cell = cells.Find(column.name);
        if (!cell) {
            if (column.required || presence == Presence::Required) Fail("the column \"{}\" is missing", column.name);
            continue;
        }
        try {
            column.field(row).Set(*cell);
        } catch (const std::exception& error) {
            Fail("column \"{}\": {}", column.name, error.what());
        }
    }
}

}  // namespace Zun
