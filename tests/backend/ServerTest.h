/*
 * Gives backend tests a fixture that starts a server on a temporary folder and signs up one player
 * against it. Requests go through the player and come back as a Value, whose ResultType tells
 * success from refusal. The fixture's clock is kept in local time and turned into UTC whenever it
 * is handed to the server.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "framework/config/ResultCodes.h"
#include "support/ApiPlayer.h"
#include "support/ServerProcess.h"
#include "tables/Tables.h"
#include "tables/rows/Define.h"

using enum RESULT_TYPE;
using Config::ToInt;
using Config::TYPE_GOODS;
using Config::TYPE_ITEM;
using Zun::Define;
using Zun::GetTable;

// GoogleTest picks this overload to show a Value in a failed expectation, so the message holds its
// JSON.
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.ToJson();
}

inline void PrintTo(RESULT_TYPE result, std::ostream* out) {
    *out << ToInt(result);
}

/// A real server nine hours east of Greenwich, with one signed-in player.
class ServerTest : public testing::Test {
protected:
    static constexpr TimeSpan kZone{9, 0, 0};

    ServerTest() {
        Zun::Tables::Create();
        player.SignUp();
    }
    ~ServerTest() override { Zun::Tables::Release(); }

    // Noon in `now` reaches the server as 03:00 UTC, with the nine hours passed separately as its
    // offset.
    ServerProcess::Options Options(int port = 0) const {
        return {.dataFolder = folder.Path(), .port = port, .now = now - kZone, .utcOffset = kZone};
    }

    // Stores the new time in `now` before sending it, so that later Options() carry it too.
    void SetLocalTime(DateTime local) { server->SetTime((now = local) - kZone); }
    void WriteSettings(std::string_view json) { Files::WriteAtomically(folder.Path() / "settings.json", json); }
    void Grant(TYPE_GOODS goods, std::uint64_t count) { server->Grant(TYPE_ITEM::GOODS, ToInt(goods), count); }

    static RESULT_TYPE ResultOf(const Value& reply) { return reply["ResultType"].AsEnum<RESULT_TYPE>(); }
    RESULT_TYPE Try(std::string_view operation, const Value& keys = Value::EmptyMap()) {
        return ResultOf(player.Call(operation, keys));
    }
    /// The reply of a request that must succeed.
    Value Do(std::string_view operation, const Value& keys = Value::EmptyMap()) {
        Value reply = player.Call(operation, keys);
        // An expectation, not an assertion: a refusal fails the test, but the caller still gets
        // the reply and runs on.
        EXPECT_EQ(ResultOf(reply), SUCCESS) << operation << " " << keys.ToJson();
        return reply;
    }
    static Value Kills(int chapter, int stage, int count) {
        return {{"Chapter", chapter}, {"Stage", stage}, {"Count", count}};
    }
    static Value Receipt(int product, const std::string& billCode, const char* order) {
        return {{"Index", product},         {"Platform", 1},    {"ProductId", billCode},
                {"PackageName", "gorvane"}, {"OrderId", order}, {"Signature", "desktop-store"}};
    }

    /// Signs in again to find out.
    std::uint64_t Held(const char* accountKey) { return player.SignIn()[accountKey].AsUInt64(); }
    std::vector<std::string> PostTitles() {
        std::vector<std::string> titles;
        // Declared in the loop's initializer, the reply outlives the walk over its items.
        for (const Value reply = Do("GetUserPostList"); const Value& post : reply["PostList"].Items())
            titles.push_back(post["Title"].AsString());
        return titles;
    }

    TemporaryFolder folder;
    /// Local time: a Wednesday on which no event changes a price or a reward.
    DateTime now{2026, 3, 4, 12};
    // Options() reads `folder` and `now`, so both must be declared above; on teardown the server
    // goes before its folder.
    std::optional<ServerProcess> server{Options()};
    ApiPlayer player{server->Port(), "Ada"};
};
