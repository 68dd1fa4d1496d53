#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

/// A dynamic value, as JSON and MessagePack carry it. Maps keep their order and 64-bit integers stay exact.
///
///     Value body{{"Slot", 2}, {"Cards", Value::List({7, 9})}, {"Hero", {{"Level", 3}}}};
///     for (const Value& card : body["Cards"].Items()) Equip(body["Slot"].AsInt(), card.AsInt());
///
/// Reading is checked: a missing key, a wrong kind or a number out of range calls `Fail`.
class Value {
public:
    struct Member;
    using Array = std::vector<Value>;
    using Map = std::vector<Member>;
    using Bytes = std::vector<std::uint8_t>;

    /// Decoding refuses input that is nested deeper, or is longer, than this.
    static constexpr std::size_t kMaxDepth = 64;
    static constexpr std::size_t kMaxEncodedSize = 64 << 20;

    Value();
    Value(std::nullptr_t);
    Value(bool flag);
    Value(int number);
    Value(long number);
    Value(long long number);
    Value(unsigned number);
    Value(unsigned long number);
    Value(unsigned long long number);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Array items);
    Value(Bytes bytes);
    /// A map.
    Value(std::initializer_list<Member> members);
    /// An enumerator is stored as its number.
    template <class Enum>
    requires std::is_enum_v<Enum> Value(Enum enumerator) : Value(static_cast<long long>(enumerator)) {}
    /// Keeps a pointer from turning into a bool.
    Value(const void*) = delete;

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value EmptyMap();
    static Value List(std::initializer_list<Value> items = {});
    /// An array of the elements of any container.
    template <class Container>
    static Value ListOf(const Container& elements) {
        return Array(elements.begin(), elements.end());
    }

    /// These fail on malformed input, invalid UTF-8, trailing bytes, and input beyond the limits above.
    static Value FromJson(std::string_view text);
    static Value FromMessagePack(std::string_view bytes);
    /// One line unless `indent` is given.
    std::string ToJson(int indent = -1) const;
    std::string ToMessagePack() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsBytes() const;
    bool IsArray() const;
    bool IsMap() const;

    bool AsBool() const;
    /// The integer readers also take a floating-point number that is whole.
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Bytes& AsBytes() const;
    template <class Enum>
    Enum AsEnum() const {
        return static_cast<Enum>(AsInt());
    }

    const Array& Items() const;
    Array& Items();
    const Map& Members() const;
    /// The number of elements or members; 0 for any other kind.
    std::size_t Size() const;

    const Value& operator[](std::string_view key) const;
    const Value& At(std::size_t index) const;
    /// The member `key`; null when it is missing or this is no map.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// The member `key`, or `fallback` when it is missing or null.
    Value Get(std::string_view key, Value fallback) const;

    /// Replaces or appends a member and returns this map. A null value becomes a map first.
    Value& Set(std::string_view key, Value value);
    /// Sets every member of the map `other`.
    Value& Merge(const Value& other);
    void Remove(std::string_view key);
    /// Appends an element and returns this array. A null value becomes an array first.
    Value& Add(Value item);

    /// Numbers compare by value; the order of a map's members counts.
    bool operator==(const Value& other) const;

private:
    friend class ValueBuilder;

    [[noreturn]] void FailAs(std::string_view expected) const;
    template <class Kind>
    const Kind& Expect(std::string_view expected) const;

    /// Only negative integers are held as signed.
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Bytes, Array, Map> data_;
};

struct Value::Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};
