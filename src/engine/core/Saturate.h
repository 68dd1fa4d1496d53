#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

/// Converts to the integer type `To`, dropping any fraction and stopping at the type's limits. NaN gives 0.
template <std::integral To, class From>
constexpr To Saturate(From number) {
    constexpr To lowest = std::numeric_limits<To>::min();
    constexpr To highest = std::numeric_limits<To>::max();
    if constexpr (std::is_floating_point_v<From>) {
        if (number != number) return 0;
        if (number <= static_cast<From>(lowest)) return lowest;
        if (number >= static_cast<From>(highest)) return highest;
    } else {
        if (std::cmp_less(number, lowest)) return lowest;
        if (std::cmp_greater(number, highest)) return highest;
    }
    return static_cast<To>(number);
}

/// `a + b`, stopping at the limits of the type of `a`.
template <std::integral T>
constexpr T SaturatingAdd(T a, std::integral auto b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// `a - b`, stopping at the limits of the type of `a`: an unsigned amount stops at 0.
template <std::integral T>
constexpr T SaturatingSubtract(T a, std::integral auto b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// `a * b`, stopping at the limits of the type of `a`.
template <std::integral T>
constexpr T SaturatingMultiply(T a, std::integral auto b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
