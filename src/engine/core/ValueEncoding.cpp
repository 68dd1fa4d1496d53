/*
 * Turns JSON and MessagePack into values and back with the help of nlohmann's library. In
 * decoding, the parser's events drive the builder: a scalar goes straight to `Place`, while a
 * container waits on the stack `open_` until `Close` puts it into its parent or into `root_`. An
 * event that returns false stops the parser, and `Decode` then fails with `problem_`. Encoding
 * first copies the value into a library document, which is then written out.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Unicode.h"
#include "engine/core/Value.h"

using Json = nlohmann::ordered_json;

/// Builds a value from a parser's events, and stops the parser before deep nesting can exhaust the stack.
class ValueBuilder final : public Json::json_sax_t {
public:
    static Value Decode(std::string_view input, Json::input_format_t format, std::string_view formatName) {
        if (input.size() > Value::kMaxEncodedSize) Fail("{} of {} bytes is too long", formatName, input.size());
        ValueBuilder builder;
        if (!Json::sax_parse(input.begin(), input.end(), &builder, format)) {
            Fail("Malformed {}: {}", formatName, builder.problem_);
        }
        // A member of a local object is not moved on return by itself; without the move the whole
        // tree would be copied.
        return std::move(builder.root_);
    }

    bool null() override { return Place(Value()); }
    bool boolean(bool flag) override { return Place(flag); }
    bool number_integer(std::int64_t number) override { return Place(number); }
    bool number_unsigned(std::uint64_t number) override { return Place(number); }
    bool number_float(double number, const std::string&) override { return Place(number); }
    bool string(std::string& text) override { return CheckText(text) && Place(std::move(text)); }
    bool binary(binary_t& bytes) override { return Place(Value::Bytes(bytes.begin(), bytes.end())); }
    bool start_object(std::size_t) override { return Open(Value::EmptyMap()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_array() override { return Close(); }

    // The null is a placeholder that `Place` fills through `back()`. For {"a":[1]} the key adds
    // "a", the array waits on `open_`, and once closed it lands in "a", which is still the last
    // member.
    bool key(std::string& name) override {
        std::get<Value::Map>(open_.back().data_).push_back({name, Value()});
        return CheckText(name);
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        constexpr int kLongestMessage = 200;
        const std::string_view message = error.what();
        // Drops the first word of the message, the library's bracketed tag. Without a space `find`
        // gives `npos`, and adding 1 wraps to 0, which keeps the whole message.
        return Refuse(Unicode::TruncateUtf16(message.substr(message.find(' ') + 1), kLongestMessage));
    }

private:
    bool Place(Value value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (auto* members = std::get_if<Value::Map>(&open_.back().data_)) {
            members->back().value = std::move(value);
        } else {
            open_.back().Add(std::move(value));
        }
        return true;
    }

    bool Open(Value container) {
        // The check comes before the push, so 64 containers may be open at once and the 65th is
        // refused.
        if (open_.size() >= Value::kMaxDepth) return Refuse("nested too deeply");
        open_.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Value finished = std::move(open_.back());
        // Must come before `Place`, which would otherwise put the container into itself rather
        // than its parent.
        open_.pop_back();
        if (auto* members = std::get_if<Value::Map>(&finished.data_)) KeepFirstOfEachName(*members);
        return Place(std::move(finished));
    }

    /// A reader finds the first member of a name, and an encoder keeps one, so a later one is dropped here.
    static void KeepFirstOfEachName(Value::Map& members) {
        std::vector<std::string_view> names;
        names.reserve(members.size());
        for (const Value::Member& member : members) names.push_back(member.key);
        std::sort(names.begin(), names.end());
        if (std::adjacent_find(names.begin(), names.end()) == names.end()) return;
        std::set<std::string, std::less<>> seen;
        // The set owns copies of the names, because erasing shifts the members while the names are
        // still being compared.
        std::erase_if(members, [&](const Value::Member& member) { return !seen.insert(member.key).second; });
    }

    bool CheckText(std::string_view text) { return Unicode::IsValid(text) || Refuse("a text is not UTF-8"); }

    bool Refuse(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

    Value root_;
    std::vector<Value> open_;
    std::string problem_;
};

namespace {

Json ToDocument(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    // The sign is tested as a double because that works for any integer, whereas `AsInt64` fails
    // from 2^63 up. The number itself is then passed on exactly.
    if (value.IsInteger()) return value.AsDouble() < 0 ? Json(value.AsInt64()) : Json(value.AsUInt64());
    if (value.IsNumber()) return value.AsDouble();
    // The library throws when it writes JSON text that is not valid UTF-8.
    if (value.IsString()) return Unicode::Sanitize(value.AsString());
    // MessagePack has a kind for bytes. JSON has none, so the library writes an object with
    // "bytes" and "subtype", which reads back as a map.
    if (value.IsBytes()) return Json::binary(value.AsBytes());
    if (value.IsArray()) {
        Json array = Json::array();
        for (const Value& item : value.Items()) array.push_back(ToDocument(item));
        return array;
    }
    if (value.IsMap()) {
        Json object = Json::object();
        // Keys that become equal once sanitized share one member, which holds the last value.
        for (const auto& [key, member] : value.Members()) object[Unicode::Sanitize(key)] = ToDocument(member);
        return object;
    }
    return nullptr;
}

}  // namespace

Value Value::FromJson(std::string_view text) {
    return ValueBuilder::Decode(text, Json::input_format_t::json, "JSON");
}

Value Value::FromMessagePack(std::string_view bytes) {
    return ValueBuilder::Decode(bytes, Json::input_format_t::msgpack, "MessagePack");
}

std::string Value::ToJson(int indent) const {
    return ToDocument(*this).dump(indent);
}

std::string Value::ToMessagePack() const {
    std::string bytes;
    Json::to_msgpack(ToDocument(*this), bytes);
    return bytes;
}
