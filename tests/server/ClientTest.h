/*
 * Gives client tests a loopback server, a signed-in player and helpers to script replies and read
 * the outcome. A test calls Answer before it sends, then Settle, and only then looks at Sent,
 * heard, Toast or the player data. Callbacks from Listen write into heard through a pointer to the
 * fixture, so they must not run after it is gone.
 */
#pragma once

#include <gmock/gmock.h>

#include "framework/LoginManager.h"
#include "platform/Settings.h"
#include "player/UserDataSystem.h"
#include "server/WebNetworkManager.h"
#include "support/LoopbackServer.h"
#include "support/ScreenTest.h"

/// The server client of player 7, with fresh player data, talking to a scripted server.
class ClientTest : public ScreenTest {
protected:
    using Delivery = LoopbackServer::Reply::Delivery;

    // The members are built before this body runs, so the server can already give its address. The
    // login state is reached through Instance, not owned here, and is filled in anew for each
    // test.
    ClientTest() {
        Settings::Current().serverUrl = server.Url();
        LoginManager::Instance().user = AuthUser{.uid = "me"};
        LoginManager::Instance().UserIDX = 7;
        data.InitUserData();
        data.LoadApplicationData();
    }

    // UseItems becomes /v0/user/UseItems, while /ExecuteCoupon is taken as a full path.
    static std::string PathOf(const std::string& operation) {
        return operation.starts_with('/') ? operation : "/v0/user/" + operation;
    }
    static LoopbackServer::Reply Success(const Value& keys = Value::EmptyMap()) {
        return {Value{{"ResultType", 2}}.Merge(keys).ToMessagePack()};
    }
    static LoopbackServer::Reply Refusal(int result) { return {Value{{"ResultType", result}}.ToMessagePack()}; }
    // The count is the amount held afterwards, not the gain.
    static Value Total(Config::TYPE_ITEM type, Value index, uint64_t count) {
        return {{"Type", type}, {"Index", index}, {"Count", count}};
    }
    static Value Gold(uint64_t count) { return Total(Config::TYPE_ITEM::GOODS, Config::TYPE_GOODS::GOLD, count); }

    void Answer(const std::string& operation, std::deque<LoopbackServer::Reply> replies) {
        server.Script(PathOf(operation), std::move(replies));
    }

    /// Runs until every request has ended, and the screens that they opened have loaded.
    void Settle() {
        server.RunUntil([this] { return network.IsIdle(); });
        // Requests sent during these frames are not waited for.
        for (int frame = 0; frame < 3; ++frame) Scene::Current().Step(kFrameSeconds);
    }

    /// A callback that notes its end in `heard`: "ok", "refused", "nothing" (no map) or "gave up".
    ReplyCallback Listen(bool playerWaits = false) {
        const auto onReply = [this](const Reply& reply) {
            // A null reply must be tested first, as it has no result to ask for.
            heard.push_back(!reply ? "nothing" : reply.Succeeded() ? "ok" : "refused");
        };
        const auto onGiveUp = [this] { heard.push_back("gave up"); };
        return playerWaits ? ReplyCallback::Waiting(&network, onReply, onGiveUp)
                           : ReplyCallback(&network, onReply, onGiveUp);
    }
    // Empties the list, so that a loop can check each case by itself.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::string Toast() { return IsVisible("PopupToastMessage") ? TextOf("PopupToastMessage/Context") : ""; }
    static std::string ResultText(int result) { return Zun::GetString(fmt::format("str_resulttype_{}", result)); }

    /// Each request so far, as its operation and its body in JSON.
    std::vector<std::string> Sent() const {
        std::vector<std::string> lines;
        for (const auto& request : server.Requests()) {
            const std::string body = request.body.empty() ? "" : " " + Value::FromMessagePack(request.body).ToJson();
            // Keeps what follows the last slash: /v0/user/LevelHero gives LevelHero.
            lines.push_back(request.Path().substr(request.Path().rfind('/') + 1) + body);
        }
        return lines;
    }

    LoopbackServer server;
    UserDataSystem& data = GameRoot::Instance().UserData();
    WebNetworkManager& network = WebNetworkManager::Instance();
    std::vector<std::string> heard;
};
