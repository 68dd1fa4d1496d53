/*
 * Runs Socket.IO frames through a table: good ones are decoded, compared, encoded and decoded
 * again, and malformed ones must be refused.
 */
#include "engine/core/SocketIoPacket.h"

#include <gtest/gtest.h>

using SocketIo::Kind;
using SocketIo::Packet;

TEST(SocketIoPacket, OnlyAnEventHasAnAcknowledgementIdAndWhatDecodesEncodesBack) {
    const struct {
        const char* frame;
        Kind kind;
        Value data;
    } cases[] = {
        {R"(42["chatmessage",{"a":1}])", Kind::Event, Value::List({"chatmessage", {{"a", 1}}})},
        {R"(4217["chatmessage"])", Kind::Event, Value::List({"chatmessage"})},
        {"2", Kind::Ping, nullptr},
        {"3 41", Kind::Pong, 41},
        {R"(40{"sid":"x"})", Kind::Connect, {{"sid", "x"}}},
    };
    // In the second case the 17 after 42 is an acknowledgement id, which must not turn up in the
    // data.
    for (const auto& [frame, kind, data] : cases) {
        const auto packet = Packet::Decode(frame);
        ASSERT_TRUE(packet) << frame;
        EXPECT_EQ(packet->kind, kind) << frame;
        EXPECT_EQ(packet->data, data) << frame;
        // Data is compared rather than text, so the encoder need not repeat a frame's spelling,
        // such as the space in "3 41".
        const auto again = Packet::Decode(packet->Encode());
        ASSERT_TRUE(again) << frame;
        EXPECT_EQ(again->data, data) << packet->Encode();
    }
    // An event needs a list, so 42 alone or before a map is refused.
    for (const char* frame : {"", "9", "42", R"(42{"a":1})", "4/chat,[\"a\"]", "2probe"})
        EXPECT_FALSE(Packet::Decode(frame)) << frame;
}
