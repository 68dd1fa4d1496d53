/*
 * Keeps one dynamic value in the variant `data_` and checks its kind whenever it is read. The
 * constructors choose the kind, the number readers convert between kinds where the value fits, and
 * a mismatch ends in `FailAs`. `Set` and `Add` build containers up from null. A map is a vector
 * searched key by key, so its order stays, and pointers or references into a container may dangle
 * once elements are added or removed.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace {

// Exact as a double, unlike the largest signed 64-bit integer, which would round up to this; hence
// it serves as an exclusive limit.
constexpr double kTwoToThe63 = 9223372036854775808.0;

// The range is half-open. NaN fails the comparisons, and with finite bounds so does an infinity,
// so a number that passes has an integer to be cast to.
bool IsWholeWithin(double number, double min, double limit) {
    return number >= min && number < limit && std::trunc(number) == number;
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool flag) : data_(flag) {}
Value::Value(int number) : Value(static_cast<long long>(number)) {}
Value::Value(long number) : Value(static_cast<long long>(number)) {}
// The sign alone decides the kind: 5 stays unsigned, while -5 is first wrapped and then replaced
// by a signed -5. `AsUInt64` and `operator==` rely on this.
Value::Value(long long number) : data_(static_cast<std::uint64_t>(number)) {
    if (number < 0) data_ = static_cast<std::int64_t>(number);
}
Value::Value(unsigned number) : data_(std::uint64_t{number}) {}
Value::Value(unsigned long number) : data_(std::uint64_t{number}) {}
Value::Value(unsigned long long number) : data_(std::uint64_t{number}) {}
Value::Value(double number) : data_(number) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(Array items) : data_(std::move(items)) {}
Value::Value(Bytes bytes) : data_(std::move(bytes)) {}
Value::Value(std::initializer_list<Member> members) : data_(Map(members)) {}

Value::Value(const Value&) = default;
// Being `noexcept` lets a growing vector of values move its elements instead of copying them. The
// source keeps its kind and does not become null.
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both assignments go through a temporary, since `other` may be a part of this value.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // Replacing `data_` directly would destroy the container that holds `other`, as when a map is
    // assigned one of its own members. A self-move gets its contents back.
    auto taken = std::move(other.data_);
    data_ = std::move(taken);
    return *this;
}

Value Value::EmptyMap() {
    // The type is spelled out because empty braces alone would make a null value.
    return Value(std::initializer_list<Member>{});
}

Value Value::List(std::initializer_list<Value> items) {
    return Array(items);
}

void Value::FailAs(std::string_view expected) const {
    // In the order of the alternatives of `data_`, whose index picks the word, so the two must
    // change together. A number is shown by its digits instead.
    static constexpr std::array kKinds{"null",   "a bool", "a number", "a number", "a number",
                                       "a text", "bytes",  "an array", "a map"};
    Fail("Expected {} but found {}", expected, IsNumber() ? ToJson() : kKinds[data_.index()]);
}

template <class Kind>
const Kind& Value::Expect(std::string_view expected) const {
    if (const auto* held = std::get_if<Kind>(&data_)) return *held;
    FailAs(expected);
}

bool Value::IsNull() const {
    return std::holds_alternative<std::monostate>(data_);
}

bool Value::IsBool() const {
    return std::holds_alternative<bool>(data_);
}

bool Value::IsInteger() const {
    return std::holds_alternative<std::int64_t>(data_) || std::holds_alternative<std::uint64_t>(data_);
}

bool Value::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(data_);
}

bool Value::IsString() const {
    return std::holds_alternative<std::string>(data_);
}

bool Value::IsBytes() const {
    return std::holds_alternative<Bytes>(data_);
}

bool Value::IsArray() const {
    return std::holds_alternative<Array>(data_);
}

bool Value::IsMap() const {
    return std::holds_alternative<Map>(data_);
}

bool Value::AsBool() const {
    return Expect<bool>("a bool");
}

int Value::AsInt() const {
    // 3000000000 gets through `AsInt64` and is refused here.
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) FailAs("a 32-bit integer");
    return static_cast<int>(number);
}

std::int64_t Value::AsInt64() const {
    // An unsigned number from 2^63 up falls through to `Expect`, which fails because the kind held
    // is not the signed one.
    if (const auto* whole = std::get_if<std::uint64_t>(&data_); whole && std::in_range<std::int64_t>(*whole)) {
        return static_cast<std::int64_t>(*whole);
    }
    if (const auto* real = std::get_if<double>(&data_); real && IsWholeWithin(*real, -kTwoToThe63, kTwoToThe63)) {
        return static_cast<std::int64_t>(*real);
    }
    return Expect<std::int64_t>("an integer");
}

std::uint64_t Value::AsUInt64() const {
    if (const auto* real = std::get_if<double>(&data_); real && IsWholeWithin(*real, 0, 2 * kTwoToThe63)) {
        return static_cast<std::uint64_t>(*real);
    }
    return Expect<std::uint64_t>("an unsigned integer");
}

float Value::AsFloat() const {
    const double number = AsDouble();
    // Infinity and NaN exist as floats and pass; only a finite number beyond the range is refused.
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) FailAs("a float");
    return static_cast<float>(number);
}

double Value::AsDouble() const {
    if (const auto* negative = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*negative);
    if (const auto* whole = std::get_if<std::uint64_t>(&data_)) return static_cast<double>(*whole);
    return Expect<double>("a number");
}

const std::string& Value::AsString() const {
    return Expect<std::string>("a text");
}

const Value::Bytes& Value::AsBytes() const {
    return Expect<Bytes>("bytes");
}

const Value::Array& Value::Items() const {
    return Expect<Array>("an array");
}

Value::Array& Value::Items() {
    if (!IsArray()) FailAs("an array");
    return std::get<Array>(data_);
}

const Value::Map& Value::Members() const {
    return Expect<Map>("a map");
}

std::size_t Value::Size() const {
    if (IsArray()) return Items().size();
    return IsMap() ? Members().size() : 0;
}

const Value& Value::operator[](std::string_view key) const {
    if (const Value* member = Find(key)) return *member;
    if (!IsMap()) FailAs(fmt::format("a map with the key \"{}\"", key));
    Fail("The key \"{}\" is missing", key);
}

const Value& Value::At(std::size_t index) const {
    if (index >= Items().size()) Fail("No element {} in an array of {}", index, Size());
    return Items()[index];
}

const Value* Value::Find(std::string_view key) const {
    const auto* members = std::get_if<Map>(&data_);
    if (!members) return nullptr;
    // From the end, so that the last of a decoded map's repeated keys wins.
    for (std::size_t i = members->size(); i-- > 0;) {
        if ((*members)[i].key == key) return &(*members)[i].value;
    }
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

Value Value::Get(std::string_view key, Value fallback) const {
    const Value* member = Find(key);
    return member && !member->IsNull() ? *member : std::move(fallback);
}

// `value` is the method's own, so it may be a copy of a part of this very map even if appending
// moves the members.
Value& Value::Set(std::string_view key, Value value) {
    if (IsNull()) data_ = Map();
    if (!IsMap()) FailAs("a map");
    if (Value* member = Find(key)) {
        *member = std::move(value);
    } else {
        std::get<Map>(data_).push_back({std::string(key), std::move(value)});
    }
    return *this;
}

Value& Value::Merge(const Value& other) {
    // Members already here keep their place and new ones go to the end. Merging an empty map into
    // null leaves it null, since `Set` is not reached.
    for (const auto& [key, value] : other.Members()) Set(key, value);
    return *this;
}

void Value::Remove(std::string_view key) {
    if (auto* members = std::get_if<Map>(&data_)) {
        std::erase_if(*members, [key](const Member& member) { return member.key == key; });
    }
}

Value& Value::Add(Value item) {
    if (IsNull()) data_ = Array();
    Items().push_back(std::move(item));
    return *this;
}

bool Value::operator==(const Value& other) const {
    // Only an integer and a floating-point number need converting, so that 3 equals 3.0. Two
    // integers compare exactly, as equal ones are of the same kind.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return data_ == other.data_;
}
