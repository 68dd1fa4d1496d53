#include "engine/core/BigInt.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <limits>

#include "engine/core/Log.h"

using boost::multiprecision::cpp_int;

struct BigInt::Number {
    cpp_int value;
};

namespace {

template <class To>
To Clamped(const cpp_int& value) {
    if (value < std::numeric_limits<To>::min()) return std::numeric_limits<To>::min();
    if (value > std::numeric_limits<To>::max()) return std::numeric_limits<To>::max();
    return value.convert_to<To>();
}

void RequireDivisor(const BigInt& divisor) {
    if (divisor.IsZero()) Fail("Division by zero");
}

}  // namespace

BigInt::BigInt(Number number) : number_(std::make_shared<const Number>(std::move(number))) {}
BigInt::BigInt(long long number) : BigInt(Number{number}) {}
BigInt::BigInt(unsigned long long number) : BigInt(Number{number}) {}

const BigInt::Number& BigInt::Get() const {
    static const Number zero;
    return number_ ? *number_ : zero;
}

std::optional<BigInt> BigInt::TryParse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // A leading zero would make the library read octal.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    const BigInt magnitude(Number{cpp_int(std::string(text))});
    return negative ? -magnitude : magnitude;
}

BigInt BigInt::Parse(std::string_view text) {
    if (auto number = TryParse(text)) return *number;
    Fail("\"{}\" is no integer", text);
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) {
    return BigInt(Number{boost::multiprecision::pow(base.Get().value, exponent)});
}

std::string BigInt::ToString() const {
    return Get().value.str();
}

int BigInt::ToInt() const {
    return Clamped<int>(Get().value);
}

std::uint64_t BigInt::ToUInt64() const {
    return Clamped<std::uint64_t>(Get().value);
}

int BigInt::Sign() const {
    return Get().value.sign();
}

BigInt BigInt::operator-() const {
    return BigInt(Number{-Get().value});
}

BigInt operator-(const BigInt& a, const BigInt& b) {
    return BigInt(BigInt::Number{a.Get().value - b.Get().value});
}

BigInt operator/(const BigInt& a, const BigInt& b) {
    RequireDivisor(b);
    return BigInt(BigInt::Number{a.Get().value / b.Get().value});
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    return a.Get().value.compare(b.Get().value) <=> 0;
}
