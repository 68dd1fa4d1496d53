#pragma once

namespace Extensions {

/// From the calendar's numbering, where Sunday is 0, to the game's, where Monday is 1 and Sunday 7.
template <class Day>
constexpr int ToLocalWeek(Day day) {
    constexpr int kSunday = 7;
    return static_cast<int>(day) == 0 ? kSunday : static_cast<int>(day);
}

template <class Map>
typename Map::mapped_type GetValueOrDefault(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace Extensions
