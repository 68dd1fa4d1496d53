/*
 * Checks Value as the common form of JSON and MessagePack: what is written reads back the same,
 * numbers stay exact, and a read that doesn't fit throws std::runtime_error. The later tests feed
 * the decoders malformed and damaged input, where that same exception is the one failure allowed.
 */
#include "engine/core/Value.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

using namespace std::string_literals;

TEST(Value, MessagePackKeepsOrderAndUsesTheShortestForms) {
    const Value map{{"z", 5}, {"a", -1}, {"n", 300}, {"u", UINT64_MAX}, {"l", Value::List({true, "", nullptr})}};
    // The bytes begin with 85, a map of five. Then each name is followed by its value: 5 and -1
    // fit in one byte (05, ff), while 300 takes cd and two bytes (012c).
    EXPECT_EQ(Strings::ToHex(map.ToMessagePack()), "85a17a05a161ffa16ecd012ca175cfffffffffffffffffa16c93c3a0c0");
    EXPECT_EQ(Value::FromMessagePack(map.ToMessagePack()), map);
}

TEST(Value, JsonKeepsIntegersExact) {
    // Both limits lie beyond what a double holds exactly; passing through one would turn the first
    // into 18446744073709551616.
    const std::string text = R"({"max":18446744073709551615,"min":-9223372036854775808,"in":{"x":[0.5,"é"]}})";
    const Value map = Value::FromJson(text);
    EXPECT_EQ(map["max"].AsUInt64(), UINT64_MAX);
    EXPECT_EQ(map["min"].AsInt64(), INT64_MIN);
    EXPECT_EQ(map.ToJson(), text);
}

TEST(Value, AMapKeepsTheFirstMemberOfEachNameAsItsReadersDo) {
    const Value json = Value::FromJson(R"({"a":1,"b":{"c":2,"c":[3]},"a":[4]})");
    EXPECT_EQ(json.ToJson(), R"({"a":1,"b":{"c":2}})");
    // The map announces three members, and the repeated x holds a list. The list still has to be
    // read past, though it is dropped.
    EXPECT_EQ(Value::FromMessagePack("\x83\xa1x\x01\xa1y\x02\xa1x\x91\x03"s), Value({{"x", 1}, {"y", 2}}));
}

TEST(Value, ReadingIsChecked) {
    const Value map{{"big", 1LL << 40}, {"negative", -1}, {"half", 0.5}, {"whole", 3.0}, {"huge", 1e300}};
    // A number with a fraction part of zero reads as an integer; 0.5 below does not.
    EXPECT_EQ(map["whole"].AsInt(), 3);
    EXPECT_THROW(map["missing"], std::runtime_error);
    EXPECT_THROW(map["big"].AsInt(), std::runtime_error);
    EXPECT_THROW(map["big"].AsString(), std::runtime_error);
    EXPECT_THROW(map["negative"].AsUInt64(), std::runtime_error);
    EXPECT_THROW(map["half"].AsInt(), std::runtime_error);
    EXPECT_THROW(map["huge"].AsInt64(), std::runtime_error);
    EXPECT_THROW(map["huge"].AsFloat(), std::runtime_error);
    EXPECT_THROW(Value::List({1}).At(1), std::runtime_error);
}

TEST(Value, CanBeAssignedOneOfItsOwnParts) {
    Value value{{"inner", {{"name", "a text that is too long to be stored in place"}}}};
    // The source lives inside the value being replaced, so it must outlast the release of the old
    // contents.
    value = value["inner"];
    EXPECT_TRUE(value.Has("name"));
}

TEST(Value, MalformedInputFails) {
    // Nesting this deep would exhaust the stack of a reader that recurses without a limit.
    const std::string deep(100'000, '[');
    for (const std::string& text : {""s, "{"s, "[1,]"s, "1 2"s, "\"\xff\""s, "1e999"s, deep}) {
        EXPECT_THROW(Value::FromJson(text), std::runtime_error) << text.substr(0, 20);
    }
    // Among these are a map short of a member, a byte left over, a key that isn't text, and
    // lengths of four billion with nothing behind them.
    for (const std::string& bytes : {""s, "\x82\xa1x\x01"s, "\x01\x02"s, "\xc1"s, "\x81\x01\x01"s, "\xa1\xff"s,
                                     "\xdd\xff\xff\xff\xff"s, "\xdb\xff\xff\xff\xff"s, std::string(100'000, '\x91')}) {
        EXPECT_THROW(Value::FromMessagePack(bytes), std::runtime_error) << Strings::ToHex(bytes.substr(0, 20));
    }
}

TEST(Value, DamagedMessagePackFailsOrDecodesToSomethingThatEncodes) {
    const std::string sound = Value{{"List", Value::List({{{"Count", 70000}, {"Name", "ab"}}, 1.25})}}.ToMessagePack();
    Random random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = sound;
        // Range leaves out its top, so the index stays inside the text and the new byte runs from
        // 0 to 255.
        bytes[random.Range(0, static_cast<int>(bytes.size()))] = static_cast<char>(random.Range(0, 256));
        Value decoded;
        try {
            decoded = Value::FromMessagePack(bytes);
        } catch (const std::runtime_error&) {
            continue;
        }
        // Damage may still decode, to a different value; that value must then survive being
        // written and read again.
        EXPECT_NO_THROW(Value::FromMessagePack(decoded.ToMessagePack()));
    }
}
