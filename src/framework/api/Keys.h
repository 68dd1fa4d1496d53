#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace Api {

/// The names of a request's or a reply's keys, in the order in which they travel. It holds up to `kCapacity`; a
/// longer list in the table of endpoints does not compile.
class Keys {
public:
    static constexpr std::size_t kCapacity = 16;

    constexpr Keys(std::initializer_list<std::string_view> keys) : size_(keys.size()) {
        if (keys.size() > kCapacity) throw std::length_error("More keys than an endpoint can describe");
        std::ranges::copy(keys, names_.begin());
    }

    constexpr const std::string_view* begin() const { return names_.data(); }
    constexpr const std::string_view* end() const { return names_.data() + size_; }
    constexpr std::size_t size() const { return size_; }
    constexpr std::string_view operator[](std::size_t at) const { return names_.at(at); }
    constexpr bool Contains(std::string_view key) const { return std::ranges::find(*this, key) != end(); }

private:
    std::array<std::string_view, kCapacity> names_{};
    std::size_t size_;
};

}  // namespace Api
