#include <chrono>
#include <cstdio>
#include <thread>

#include "chat/ChatNetworkManager.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "support/SceneTest.h"
#include "support/ServerProcess.h"

using testing::ElementsAre;

namespace {

/// The command that runs one of the scripts in peers/ with the reference Socket.IO packages.
std::string NodeCommand(std::string_view script) {
    const auto root = std::filesystem::canonical(Assets::ProgramFolder() / "../assets").parent_path();
    return fmt::format("NODE_PATH='{0}/.deps/node_modules' node '{0}/tests/chat/peers/{1}'", root.string(), script);
}

/// The game's client against the reference server.
class ChatClientTest : public SceneTest {
protected:
    ChatClientTest() {
        const auto portFile = folder_.Path() / "port";
        server_ = ::popen(fmt::format("{} > '{}'", NodeCommand("server.js"), portFile.string()).c_str(), "w");
        RunUntil([&] { return Files::Read(portFile).value_or("").ends_with('\n'); });
        chat.Address = fmt::format("http://127.0.0.1:{}", std::stoi(Files::Read(portFile).value()));
        chat.OnCallbackChatFilteredMessager.Subscribe(
            Root(), [this](const ChatMessageData& line) { heard.push_back(line.message); });
    }
    ~ChatClientTest() override { ::pclose(server_); }

    void RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) Fail("The chat never got there");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
    }
    std::vector<std::string> Hear(size_t count) {
        RunUntil([&] { return heard.size() >= count; });
        return std::exchange(heard, {});
    }
    void Join() {
        chat.CheckConnection();
        Hear(2);
    }
    void Say(std::string text) { chat.SendChatMessage({1, "Me", 2, std::move(text)}); }

    ChatNetworkManager& chat = ChatNetworkManager::Instance();
    std::vector<std::string> heard;

private:
    TemporaryFolder folder_;
    FILE* server_ = nullptr;
};

TEST_F(ChatClientTest, JoinsOnceBeforeItSendsWhatWaited) {
    Say("lost: there is no connection yet");
    chat.CheckConnection();
    chat.CheckConnection();
    Say("hello");
    EXPECT_THAT(Hear(3), ElementsAre("COMMON-01", "older", R"(["COMMON-01",1,"Me",2,"hello"])"));
    Say("ping");
    EXPECT_THAT(Hear(1), ElementsAre("pong heard"));
}

TEST_F(ChatClientTest, ConnectsAgainAfterALeaveOrADropButOnlyWhenAsked) {
    const Action endings[] = {[&] { chat.SendLeaveChatRoom(); }, [&] { Say("drop"); }};
    for (const Action& end : endings) {
        Join();
        end();
        RunUntil([&] { return !chat.IsConnected(); });
        Frames(100);
        EXPECT_FALSE(chat.IsConnected());
    }
    Join();
    chat.SendLeaveChatRoom();
    Join();
    EXPECT_TRUE(chat.IsConnected());
}

TEST_F(ChatClientTest, SkipsMalformedPacketsAndBoundsWhatItPassesOn) {
    Join();
    Say("garble");
    EXPECT_THAT(Hear(1), ElementsAre("a b" + std::string(497, 'c')));
    EXPECT_TRUE(chat.IsConnected());
}

TEST_F(ChatClientTest, AFailedConnectCountsAsADisconnect) {
    const std::string working = std::exchange(chat.Address, "http://127.0.0.1:1");
    bool told = false;
    chat.OnCallbackRecv.Subscribe(Root(), [&] { told = true; });
    chat.CheckConnection();
    RunUntil([&] { return told; });
    chat.Address = working;
    Join();
}

TEST(ChatServerTest, ServesTheReferenceClient) {
    const TemporaryFolder folder;
    const ServerProcess server({.dataFolder = folder.Path()});
    EXPECT_EQ(std::system(fmt::format("{} {}", NodeCommand("client.js"), server.Address()).c_str()), 0);
}

}  // namespace
