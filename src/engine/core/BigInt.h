#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// A signed integer of any size. Copies are cheap.
class BigInt {
public:
    BigInt() = default;
    BigInt(int number) : BigInt(static_cast<long long>(number)) {}
    BigInt(long number) : BigInt(static_cast<long long>(number)) {}
    BigInt(long long number);
    BigInt(unsigned number) : BigInt(static_cast<unsigned long long>(number)) {}
    BigInt(unsigned long number) : BigInt(static_cast<unsigned long long>(number)) {}
    BigInt(unsigned long long number);

    /// Decimal digits with an optional sign.
    static std::optional<BigInt> TryParse(std::string_view text);
    static BigInt Parse(std::string_view text);
    static BigInt Pow(const BigInt& base, unsigned exponent);

    std::string ToString() const;
    /// These stop at the limits of their type.
    int ToInt() const;
    std::uint64_t ToUInt64() const;

    /// -1, 0 or 1.
    int Sign() const;
    bool IsZero() const { return Sign() == 0; }

    BigInt operator-() const;
    friend BigInt operator-(const BigInt& a, const BigInt& b);
    /// Division rounds toward zero, and fails when `b` is 0.
    friend BigInt operator/(const BigInt& a, const BigInt& b);
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator/=(const BigInt& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);
    friend bool operator==(const BigInt& a, const BigInt& b) { return (a <=> b) == 0; }

private:
    struct Number;

    explicit BigInt(Number number);
    const Number& Get() const;

    std::shared_ptr<const Number> number_;
};
