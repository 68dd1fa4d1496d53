// The chat's frames, as the game reads them from the server and as the local server reads them from any peer.

#include "backend/chat/ChatService.h"
#include "backend/http/HttpMessage.h"
#include "chat/ChatMessageData.h"
#include "engine/core/SocketIoPacket.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "framework/config/ChatProtocol.h"
#include "fuzz/Fuzz.h"
#include "tables/Tables.h"

namespace {

using SocketIo::Kind;
using SocketIo::Packet;

/// Frames in a fuzz input are separated by this byte, which no frame of ours holds.
constexpr char kFrameEnd = '\x1e';

// A line that the reader turns down is fine. One that it accepts must hold tidy texts and must
// read the same after being written out again.
void CheckLine(const Value& line) {
    const auto read = ChatMessageData::Read(line);
    if (!read) return;
    const auto isTidy = [](const std::string& text, int longest) {
        // The length is counted in UTF-16 units, not bytes. The bytes are compared as unsigned,
        // since the bytes of accented letters could otherwise be negative and pass for control
        // characters.
        return Unicode::IsValid(text) && Unicode::Utf16Length(text) <= longest &&
               std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < ' '; });
    };
    if (!isTidy(read->name, ChatProtocol::kLongestName) || !isTidy(read->message, ChatProtocol::kLongestMessage))
        FuzzFail("A chat line passes on a text that is too long or holds control characters");
    // Writes just the four fields that are compared, so a time in the original line plays no part.
    const Value written{
        {"useridx", read->useridx}, {"name", read->name}, {"rank", read->rank}, {"message", read->message}};
    if (ChatMessageData::Read(written) != read) FuzzFail("A chat line reads differently once written out");
}

/// What the game does with a frame from the chat server.
void ReadAsTheGame(std::string_view frame) {
    // Most random bytes are no packet, and refusing them is the right answer.
    const std::optional<Packet> packet = Packet::Decode(frame);
    if (!packet) return;
    // Compares the kind and data and not the text, because two different texts can stand for the
    // same packet.
    const std::optional<Packet> again = Packet::Decode(packet->Encode());
    if (!again || again->kind != packet->kind || !(again->data == packet->data))
        FuzzFail("A packet decodes differently once encoded: {}", Fuzz::Quote(packet->Encode()));
    if (packet->kind != Kind::Event) return;

    const std::string& name = packet->EventName();
    const Value payload = packet->Argument(0);
    if (name == ChatProtocol::kMessage) CheckLine(payload);
    // The reply to a join can carry earlier lines, which must pass the same check as a new one.
    // The pointer refers into the local payload, which lives until the end of the function.
    if (const Value* history = payload.Find("messages"); name == ChatProtocol::kJoin && history && history->IsArray()) {
        for (const Value& line : history->Items()) CheckLine(line);
    }
}

/// Keeps what the server sends.
class Peer : public Backend::WebSocketPeer {
public:
    void Send(std::string text) override { sent.push_back(std::move(text)); }
    void Offer(std::string text) override { sent.push_back(std::move(text)); }
    std::uint64_t SendFirst(std::string text) override {
        Send(std::move(text));
        // The count already includes the frame just sent.
        return FramesSent();
    }
    std::uint64_t FramesSent() const override { return sent.size(); }
    // Sets a flag and nothing more. The fuzz loop looks at it and stops passing frames to the
    // server.
    void Close() override { closed = true; }
    void SendAndClose(std::string text) override {
        Send(std::move(text));
        Close();
    }
    void Settle(std::chrono::steady_clock::time_point) override {}

    std::vector<std::string> sent;
    bool closed = false;
};

/// The one token that signs a player in, whichever user index it comes with.
constexpr int kToken = 5;

// Every player who signs in is Ada with rank 3, so the result depends on the input and not on
// stored accounts.
std::optional<Backend::Speaker> FindSpeaker(int userIdx, int token, std::string_view) {
    if (token != kToken) return std::nullopt;
    return Backend::Speaker{userIdx, "Ada", 3};
}

/// Two peers in one room: the first sends the fuzzed frames, and both read whatever the server sends them.
void FuzzChat(std::string_view bytes) {
    // A new server for each input, so no room or history carries over and a failing input fails
    // again on its own.
    Backend::ChatService server(FindSpeaker);
    Peer speaker, listener;
    Backend::HttpRequest opening;
    opening.SetTarget("/socket.io/?EIO=4&transport=websocket");
    for (Peer* peer : {&speaker, &listener}) {
        server.OnOpen(*peer, opening);
        // Both peers sign in before any fuzzed frame arrives, so an input can get to the chat
        // rooms without having to guess a token.
        server.OnMessage(*peer, Packet{Kind::Connect, {{"UserIDX", 7}, {"Token", kToken}}}.Encode());
    }
    // The listener joins at once and stays. The speaker joins a room when the input tells it to.
    server.OnMessage(listener, R"(42["joinchatroom","COMMON-01"])");
    for (const std::string& frame : Strings::Split(bytes, kFrameEnd)) {
        // The same bytes are tried from both ends. The game's reader still gets the frames that
        // follow after the server has closed the speaker.
        ReadAsTheGame(frame);
        if (!speaker.closed) server.OnMessage(speaker, frame);
    }
    for (const Peer* peer : {&speaker, &listener}) {
        for (const std::string& sent : peer->sent) {
            // Here a frame that does not decode is a failure, unlike in the input, because these
            // frames were written by the server itself.
            if (!Packet::Decode(sent))
                FuzzFail("The server sent a frame that the game cannot read: {}", Fuzz::Quote(sent));
            ReadAsTheGame(sent);
        }
    }
}

std::vector<std::string> ChatSeeds() {
    const std::string line =
        R"({"time":"2026-03-04 12:00:00","useridx":7,"name":"Ada","rank":3,"message":"hi <b>\u00e9"})";
    const std::string say = R"(42["chatmessage","COMMON-01",7,"Ada",3,"hello there"])";
    const std::string join = R"(42["joinchatroom","COMMON-01"])";
    // Some seeds are frames as the server sends them and others are whole sessions of a client,
    // including one that speaks again after leaving the room. Where a seed begins with a literal,
    // the separator is wrapped in a std::string, since adding a char to a literal would move a
    // pointer instead of joining texts.
    return {
        R"(0{"sid":"a1","upgrades":[],"pingInterval":25000,"pingTimeout":25000,"maxPayload":65536})",
        "40{\"sid\":\"b2\"}" + std::string(1, kFrameEnd) + join + kFrameEnd + say,
        R"(40{"UserIDX":8,"Token":5})" + std::string(1, kFrameEnd) + join + kFrameEnd + say,
        join + kFrameEnd + say + kFrameEnd + R"(42["leavechatroom","COMMON-01"])" + kFrameEnd + say,
        "42[\"chatmessage\"," + line + "]",
        R"(42["joinchatroom",{"reslut":true,"messages":[)" + line + "," + line + "]}]",
        R"(42["leavechatroom",true])",
        "2" + std::string(1, kFrameEnd) + "3" + kFrameEnd + "41" + kFrameEnd + R"(44{"message":"no"})",
        R"(421["chatmessage",{"useridx":1}])",
    };
}

void LoadTables() {
    Zun::Tables::Create();
}

}  // namespace

FUZZ_TARGET(chat, {.run = FuzzChat,
                   .seeds = ChatSeeds,
                   .words = {"42[", "\"chatmessage\"", "\"joinchatroom\"", "\"COMMON-01\"", "\x1e", "\"reslut\":true",
                             "\"messages\":[", "\\u0000", "\"useridx\":", "\"Token\":5"},
                   .setUp = LoadTables});
