#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "backend/chat/Speaker.h"
#include "backend/http/WebSocketService.h"
#include "engine/core/SocketIoPacket.h"

namespace Backend {

/// The chat rooms, one for each region, with their recent lines. Nothing of it is stored.
///
/// A peer is let in only with the user index and token of a signed-in player, in the auth object of its connect
/// packet, and its lines go out under that player's name and rank. Each account may connect and send a burst of
/// events, and after that a few a second; a connection beyond that is refused, and a peer that sends more is dropped.
/// A refused connect ends its connection.
/// An account holds one connection: a new one ends the one before, which may be a dead one that the heartbeat has
/// not yet found, so that nobody holds the server's connections with a single account. When the chat's connections
/// are all taken, the peer of the player who has played least steadily of late gives way to a new one, so that
/// accounts that only hold a connection, or report a little play now and then, cannot keep out the players who play.
class ChatService : public WebSocketService {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kPingSeconds = 25;
    /// Events one account may send at once; a player who types as fast as the game allows never sends as many.
    static constexpr double kBurstEvents = 20;
    static constexpr double kEventsPerSecond = 2;
    /// Stretches of the chat's clock in which play counts once: over the time between two reports of the game in the
    /// battle, so that the game fills each, and reporting more often than it does gains nothing.
    static constexpr std::chrono::seconds kPlayGrain{10};
    /// A player's place is the time of its first play in the latest so many stretches that hold play: a full minute
    /// of them. A game in the battle fills each, so its sixth-latest is the one that began a minute ago; an account
    /// that leaves any stretch of the last minute without play, however it times its reports, has its sixth-latest
    /// at least one stretch further back, and its first play there before that of the player who played in each.
    static constexpr std::size_t kSteadyGrains = 6;

    /// The player whom a user index and token sign in, when that player may chat; none otherwise. `key` is the
    /// device's key that the auth object carried beside the token, empty for none.
    using FindSpeaker = std::function<std::optional<Speaker>(int userIdx, int token, std::string_view key)>;

    /// `now` is the chat's clock, which paces the allowances and orders the players who play; a server on a test
    /// clock passes one that follows it.
    explicit ChatService(FindSpeaker findSpeaker, std::function<Clock::time_point()> now = Clock::now);

    /// Call it every `kPingSeconds` of real time, which is what the game's client measures its patience in: pings
    /// every peer, and drops those that left the last ping unanswered and read nothing since. A peer whose answer is
    /// late because the ping waits behind room lines that it is still reading stays.
    void Heartbeat();
    /// Call it on each request of the game, signed by the player's token, that shows the player playing: being seen
    /// in the chat's order is playing, not asking. It counts once in each `kPlayGrain`.
    void NotePlay(int userIdx);

    void OnOpen(WebSocketPeer& peer, const HttpRequest& request) override;
    void OnMessage(WebSocketPeer& peer, const std::string& text) override;
    void OnClose(WebSocketPeer& peer) override;

private:
    struct Credentials {
        int userIdx = 0;
        int token = 0;
        std::string key;
    };
    struct Guest {
        std::string room;
        /// Set once the connect packet has signed the peer in.
        std::optional<Credentials> credentials;
        bool owesPong = false;
        /// How many frames had gone out to the peer at the last beat, or, when it was pinged then, once the ping has.
        std::uint64_t sentAtBeat = 0;
    };
    /// How many events an account may still send; it refills with time, up to a burst.
    struct Allowance {
        double events = kBurstEvents;
        /// Long ago, so that a new allowance is full.
        Clock::time_point counted{};

        /// Counts one event at `now`, and says whether it is within the allowance.
        bool Take(Clock::time_point now);
    };
    /// The first paid report in each of the latest `kSteadyGrains` stretches that held play, oldest first.
    using Play = std::deque<Clock::time_point>;

    void Connect(WebSocketPeer& peer, Guest& guest, const Value& auth);
    void DropOthersOf(int userIdx, const WebSocketPeer& newest);
    /// The account's place among those who play: its first play in the `kSteadyGrains`-th latest stretch with play;
    /// long ago when it has played in fewer.
    Clock::time_point PlaceOf(int userIdx) const;
    bool TakeEvent(int userIdx);
    void OnEvent(WebSocketPeer& peer, Guest& guest, const SocketIo::Packet& event);
    Value Join(Guest& guest, const Value& room);
    void Say(WebSocketPeer& peer, Guest& guest, const SocketIo::Packet& event);
    void Drop(WebSocketPeer& peer, Guest& guest);
    /// Takes the peer out of `peerOf_`, if it is there.
    void Forget(const WebSocketPeer& peer, const Guest& guest);

    FindSpeaker findSpeaker_;
    std::function<Clock::time_point()> now_;
    std::map<WebSocketPeer*, Guest> guests_;
    /// The signed-in peer of each account that has one.
    std::map<int, WebSocketPeer*> peerOf_;
    std::map<int, Play> plays_;
    /// By user index, so that a new connection starts with what the last one left.
    std::map<int, Allowance> allowances_;
    std::map<std::string, std::deque<Value>> historyByRoom_;
};

}  // namespace Backend
