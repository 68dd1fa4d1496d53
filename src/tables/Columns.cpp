#include "tables/Columns.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace Zun {
namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

template <class Number>
Number Parse(const std::string& cell) {
    std::string_view text = Trimmed(cell);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) Fail("\"{}\" is not a number that fits", cell);
    return number;
}

double ToDouble(const Value& cell) {
    if (cell.IsNumber()) return cell.AsDouble();
    if (cell.IsString()) return Parse<double>(cell.AsString());
    return !cell.IsNull() && cell.AsBool() ? 1 : 0;
}

float ToFloat(const Value& cell) {
    const double number = ToDouble(cell);
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) Fail("{} is out of range", number);
    return static_cast<float>(number);
}

/// The cell as a value that the checked integer readers take. Integers stay exact.
template <class Integer>
Value ToWhole(const Value& cell) {
    if (cell.IsString()) return Parse<Integer>(cell.AsString());
    return std::nearbyint(ToDouble(cell));
}

std::string ToText(const Value& cell) {
    if (cell.IsString()) return cell.AsString();
    if (cell.IsNull()) return "";
    if (cell.IsBool()) return FormatValue(cell.AsBool());
    return cell.IsInteger() ? cell.ToJson() : FormatValue(cell.AsDouble());
}

}  // namespace

void Column::Set(const Value& cell) const {
    if (int_) *int_ = cell.IsInteger() ? cell.AsInt() : ToWhole<int>(cell).AsInt();
    if (count_) *count_ = cell.IsInteger() ? cell.AsUInt64() : ToWhole<uint64_t>(cell).AsUInt64();
    if (float_) *float_ = ToFloat(cell);
    if (text_) *text_ = ToText(cell);
}

ColumnReader::ColumnReader(std::string_view names) {
    for (size_t start = 0; start < names.size();) {
        const size_t comma = std::min(names.find(',', start), names.size());
        names_.push_back(Trimmed(names.substr(start, comma - start)));
        start = comma + 1;
    }
}

void ColumnReader::Read(const Value& row, Presence presence, std::initializer_list<Column> columns) const {
    const std::string_view* name = names_.data();
    for (const Column& column : columns) {
        const Value* cell = row.Find(*name);
        if (!cell && presence == Presence::Required) Fail("the column \"{}\" is missing", *name);
        try {
            if (cell) column.Set(*cell);
        } catch (const std::exception& error) {
            Fail("column \"{}\": {}", *name, error.what());
        }
        ++name;
    }
}

}  // namespace Zun
