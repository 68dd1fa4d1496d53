/*
 * Converts by the shape of the type, chosen at compile time: maps, other containers, plain values
 * and, failing those, records with `Fields`. `Write` and `Read` call themselves for each element
 * or member, so nested records need no code of their own. Both must agree on the layout of each
 * shape, so a change to one needs the same change in the other.
 */
#pragma once

#include <array>
#include <concepts>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Saturate.h"
#include "engine/core/Value.h"

/// Turns records into values and back. A record lists its fields once, in `void Fields(auto& field)`, calling
/// `field("name", member)` for each. A field that a stored value lacks keeps its default, so records can grow.
namespace Backend::Archive {

template <class T>
concept Keyed = requires {
    typename T::mapped_type;
};

// Strings have `begin()` too, but are stored whole rather than as lists of characters.
template <class T>
concept Sequence = requires(T elements) {
    elements.begin();
}
&&!std::same_as<T, std::string>;

template <class T>
Value Write(const T& data) {
    // Tested before `Sequence`, which a map satisfies as well.
    if constexpr (Keyed<T>) {
        Value pairs = Value::List();
        // Keys and elements alternate in one flat list: {1: 5, 2: 7} becomes [1, 5, 2, 7].
        for (const auto& [key, element] : data) pairs.Add(Write(key)).Add(Write(element));
        return pairs;
    } else if constexpr (Sequence<T>) {
        Value list = Value::List();
        for (const auto& element : data) list.Add(Write(element));
        return list;
    } else if constexpr (std::convertible_to<T, Value>) {
        return data;
    } else {
        Value map = Value::EmptyMap();
        const auto write = [&map](std::string_view name, const auto& member) { map.Set(name, Write(member)); };
        // One field list serves reading and writing, so it cannot be const; `write` changes nothing.
        const_cast<T&>(data).Fields(write);
        return map;
    }
}

// Declared ahead because the templates below call it before its definition.
template <class T>
void Read(const Value& value, T& data);

template <class T>
T Read(const Value& value) {
    T data{};
    Read(value, data);
    return data;
}

template <class T>
void ReadElements(const Value& value, T& data) {
    if constexpr (Keyed<T>) {
        data.clear();
        for (std::size_t i = 0; i < value.Size(); i += 2)
            Read(value.At(i + 1), data[Read<typename T::key_type>(value.At(i))]);
    } else if constexpr (requires { data.clear(); }) {
        data.clear();
        // Inserting at the end suits vectors and sets alike.
        for (const Value& item : value.Items()) data.insert(data.end(), Read<typename T::value_type>(item));
    } else {
        // Arrays cannot grow: surplus stored elements are ignored, and with too few the remaining
        // ones stay as they were.
        for (std::size_t i = 0; i < std::min(data.size(), value.Size()); ++i) Read(value.At(i), data[i]);
    }
}

template <class T>
void Read(const Value& value, T& data) {
    if constexpr (std::same_as<T, Value>) {
        data = value;
    } else if constexpr (std::same_as<T, std::string>) {
        // Strings and `bool` are settled before the general cases, as `bool` also counts as an
        // unsigned integer.
        data = value.AsString();
    } else if constexpr (std::same_as<T, bool>) {
        data = value.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        data = value.AsEnum<T>();
    } else if constexpr (std::floating_point<T>) {
        data = static_cast<T>(value.AsDouble());
    } else if constexpr (std::unsigned_integral<T>) {
        data = Saturate<T>(value.AsUInt64());
    } else if constexpr (std::integral<T>) {
        data = Saturate<T>(value.AsInt64());
    } else if constexpr (Sequence<T>) {
        ReadElements(value, data);
    } else {
        const auto read = [&value](std::string_view name, auto& member) {
            // A missing name leaves the member untouched, which means its default only when `data`
            // is fresh, as in the `Read` that returns a value.
            if (const Value* stored = value.Find(name)) Read(*stored, member);
        };
        data.Fields(read);
    }
}

}  // namespace Backend::Archive
