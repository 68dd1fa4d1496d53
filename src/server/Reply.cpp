/*
 * Gives typed access to a server reply held as a shared, unchanging map. The scalar readers go
 * through `Read`, which turns null into a default value and names the key when a conversion fails.
 * Nested maps come back as replies of their own that share the same data.
 */
#include "server/Reply.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"

namespace {

DateTime ToLocalDate(const Value& value) {
    constexpr std::size_t kLengthOfDate = std::string_view("2024-03-09").size();
    const std::string& text = value.AsString();
    // The search starts after the 10 characters of the date, so its hyphens are not taken for an
    // offset. "2024-03-09T10:00:00+09:00" is converted to local time; without the "+09:00" it is
    // taken as it stands.
    const bool namesItsZone = text.find_first_of("Z+-", kLengthOfDate) != std::string::npos;
    return namesItsZone ? DateTime::Parse(text).ToLocalTime() : DateTime::Parse(text);
}

}  // namespace

Reply::Reply(Value map) : map_(std::make_shared<const Value>(std::move(map))) {
    if (!map_->IsMap()) Fail("The reply is not a map");
}

const Value& Reply::Data() const {
    if (!map_) Fail("There is no reply to read");
    return *map_;
}

template <class T, class Convert>
T Reply::Read(std::string_view key, Convert convert) const {
    const Value& value = Data()[key];
    try {
        // Null reads as 0, false or an empty text, depending on the type.
        return value.IsNull() ? T{} : std::invoke(convert, value);
    } catch (const std::runtime_error& error) {
        Fail("The key \"{}\" is unreadable. {}", key, error.what());
    }
}

RESULT_TYPE Reply::Result() const {
    const int code = Int("ResultType");
    // Checked before the cast, so a code outside -128 to 127 fails instead of becoming another
    // result.
    if (!std::in_range<std::int8_t>(code)) Fail("{} is no result code", code);
    return static_cast<RESULT_TYPE>(code);
}

int Reply::Int(std::string_view key) const {
    return Read<int>(key, &Value::AsInt);
}

std::uint64_t Reply::Amount(std::string_view key) const {
    return Read<std::uint64_t>(key, &Value::AsUInt64);
}

float Reply::Float(std::string_view key) const {
    return Read<float>(key, &Value::AsFloat);
}

bool Reply::Bool(std::string_view key) const {
    // Accepts numbers as well: 0 is false and any other number is true.
    return Read<bool>(key,
                      [](const Value& value) { return value.IsNumber() ? value.AsDouble() != 0 : value.AsBool(); });
}

std::string Reply::Text(std::string_view key) const {
    return Read<std::string>(key,
                             [](const Value& value) { return value.IsNumber() ? value.ToJson() : value.AsString(); });
}

DateTime Reply::Date(std::string_view key) const {
    return Read<DateTime>(key, ToLocalDate);
}

Reply Reply::Map(std::string_view key) const {
    const Value& value = Data()[key];
    // Anything but a map gives an empty reply, and reading a key from that fails in `Data`.
    return value.IsMap() ? Nested(value) : Reply();
}

std::vector<Reply> Reply::Maps(std::string_view key) const {
    std::vector<Reply> maps;
    if (!IsList(key)) return maps;
    for (const Value& element : Data()[key].Items()) {
        // Other elements are skipped, so positions in the result may differ from those in the
        // list.
        if (element.IsMap()) maps.push_back(Nested(element));
    }
    return maps;
}

std::vector<int> Reply::Ints(std::string_view key) const {
    std::vector<int> numbers;
    if (!IsList(key)) return numbers;
    // Null becomes 0 rather than being skipped, which keeps the positions.
    for (const Value& element : Data()[key].Items()) numbers.push_back(element.IsNull() ? 0 : element.AsInt());
    return numbers;
}

Reply Reply::Nested(const Value& value) const {
    Reply nested;
    // Points at the nested value but shares ownership of the whole map, so it stays valid after
    // the outer reply is gone, without a copy.
    nested.map_ = std::shared_ptr<const Value>(map_, &value);
    return nested;
}
