#include "backend/chat/ChatService.h"

#include <tuple>

#include "backend/http/HttpServer.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Unicode.h"
#include "framework/api/SignInKey.h"
#include "framework/config/ChatProtocol.h"
#include "framework/config/Config.h"
#include "tables/ProfanityHelper.h"

using SocketIo::Kind;
using SocketIo::Packet;

namespace Backend {
namespace {

constexpr size_t kHistoryLines = 20;
constexpr int kPingMilliseconds = ChatService::kPingSeconds * 1000;
constexpr size_t kIdBytes = 10;

void Answer(WebSocketPeer& peer, std::string_view event, Value argument) {
    peer.Send(Packet::Event(event, {std::move(argument)}).Encode());
}

/// A refused connect ends the connection, so that each guess at a token costs a new one.
void Refuse(WebSocketPeer& peer, std::string_view reason) {
    peer.SendAndClose(Packet{Kind::ConnectError, {{"message", reason}}}.Encode());
}

Value Line(const Value& userIdx, const Value& name, const Value& rank, const Value& message) {
    return {{"time", DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss")},
            {"useridx", userIdx},
            {"name", name},
            {"rank", rank},
            {"message", message}};
}

bool IsText(const Value& value, int longest) {
    return value.IsString() && !value.AsString().empty() && Unicode::Utf16Length(value.AsString()) <= longest;
}

bool MayBeRelayed(const Value& line) {
    using namespace ChatProtocol;
    return IsText(line["name"], kLongestName) && !IsReservedSender(line["name"].AsString()) &&
           IsText(line["message"], kLongestMessage) &&
           !GorvaneHelpers::ProfanityHelper::IsContainProfanity(line["message"].AsString());
}

/// The user index, token and key of the auth object, when it holds the first two as integers. A key that is no text
/// counts as none.
std::optional<std::tuple<int, int, std::string>> ReadCredentials(const Value& auth) {
    const Value* userIdx = auth.Find("UserIDX");
    const Value* token = auth.Find("Token");
    const Value* key = auth.Find(Api::kSignInKey);
    if (!userIdx || !token || !userIdx->IsInteger() || !token->IsInteger()) return std::nullopt;
    try {
        return std::tuple{userIdx->AsInt(), token->AsInt(), key && key->IsString() ? key->AsString() : ""};
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

bool ChatService::Allowance::Take(Clock::time_point now) {
    // A test clock may be set back; time that runs backwards refills nothing.
    const std::chrono::duration<double> passed = std::max(Clock::duration{}, now - std::exchange(counted, now));
    events = std::min(kBurstEvents, events + passed.count() * kEventsPerSecond);
    if (events < 1) return false;
    events -= 1;
    return true;
}

ChatService::ChatService(FindSpeaker findSpeaker, std::function<Clock::time_point()> now)
    : findSpeaker_(std::move(findSpeaker)), now_(std::move(now)) {
    for (const auto& [region, room] : Config::CATTING_ROOM_STRINGS) historyByRoom_.try_emplace(room);
}

void ChatService::Heartbeat() {
    for (auto& [peer, guest] : guests_) {
        if (!guest.owesPong) {
            guest.owesPong = true;
            // Ahead of the room's lines, so that only what is already on its way stands between the peer and it.
            guest.sentAtBeat = peer->SendFirst(Packet{Kind::Ping}.Encode());
        } else if (peer->FramesSent() > guest.sentAtBeat) {
            // Still reading what came before the ping: its answer is on the way behind it.
            guest.sentAtBeat = peer->FramesSent();
        } else {
            peer->Close();
        }
    }
}

void ChatService::NotePlay(int userIdx) {
    const Clock::time_point now = now_();
    const auto grain = [](Clock::time_point time) { return time.time_since_epoch() / kPlayGrain; };
    // Once in each stretch, at its first play: playing more often than the game does gains nothing, and a clock set
    // back counts nothing until it has passed the latest play again.
    Play& play = plays_[userIdx];
    if (!play.empty() && grain(now) <= grain(play.back())) return;
    play.push_back(now);
    if (play.size() > kSteadyGrains) play.pop_front();
    if (const auto peer = peerOf_.find(userIdx); peer != peerOf_.end()) peer->second->Settle(PlaceOf(userIdx));
}

ChatService::Clock::time_point ChatService::PlaceOf(int userIdx) const {
    const auto found = plays_.find(userIdx);
    return found == plays_.end() || found->second.size() < kSteadyGrains ? Clock::time_point{} : found->second.front();
}

bool ChatService::TakeEvent(int userIdx) {
    return allowances_[userIdx].Take(now_());
}

void ChatService::OnOpen(WebSocketPeer& peer, const HttpRequest& request) {
    if (request.Query("EIO") != "4") return peer.Close();
    guests_.try_emplace(&peer);
    const Value handshake{{"sid", Random::SecureHex(kIdBytes)},
                          {"upgrades", Value::List()},
                          {"pingInterval", kPingMilliseconds},
                          {"pingTimeout", kPingMilliseconds},
                          {"maxPayload", HttpServer::kMaxBodySize}};
    peer.Send(Packet{Kind::Open, handshake}.Encode());
}

void ChatService::OnMessage(WebSocketPeer& peer, const std::string& text) {
    const auto packet = Packet::Decode(text);
    const auto found = guests_.find(&peer);
    if (!packet || found == guests_.end()) return;
    Guest& guest = found->second;
    switch (packet->kind) {
        case Kind::Pong: guest.owesPong = false; return;
        // A peer signs in once; who it is never changes under it.
        case Kind::Connect: return guest.credentials ? Drop(peer, guest) : Connect(peer, guest, packet->data);
        case Kind::Event: return guest.credentials ? OnEvent(peer, guest, *packet) : peer.Close();
        default: return peer.Close();
    }
}

void ChatService::Connect(WebSocketPeer& peer, Guest& guest, const Value& auth) {
    auto credentials = ReadCredentials(auth);
    if (!credentials) return Refuse(peer, "Sign in to the game first");
    auto& [userIdx, token, key] = *credentials;
    if (!findSpeaker_(userIdx, token, key)) return Refuse(peer, "Sign in to the game first");
    // A connection costs as much as a line, so it comes out of the same allowance; only once the token holds, so that
    // nobody can spend another player's.
    if (!TakeEvent(userIdx)) return Refuse(peer, "Too many connections; try again in a moment");
    DropOthersOf(userIdx, peer);
    guest.credentials = {userIdx, token, std::move(key)};
    peerOf_[userIdx] = &peer;
    // Connecting is not playing: a peer that connects again and again keeps the place its player's play gave it.
    peer.Settle(PlaceOf(userIdx));
    peer.Send(Packet{Kind::Connect, {{"sid", Random::SecureHex(kIdBytes)}}}.Encode());
}

void ChatService::DropOthersOf(int userIdx, const WebSocketPeer& newest) {
    const auto other = peerOf_.find(userIdx);
    if (other == peerOf_.end() || other->second == &newest) return;
    WebSocketPeer& peer = *other->second;
    Drop(peer, guests_.at(&peer));
}

void ChatService::OnClose(WebSocketPeer& peer) {
    const auto found = guests_.find(&peer);
    if (found == guests_.end()) return;
    Forget(peer, found->second);
    guests_.erase(found);
}

void ChatService::Forget(const WebSocketPeer& peer, const Guest& guest) {
    if (!guest.credentials) return;
    const auto own = peerOf_.find(guest.credentials->userIdx);
    if (own != peerOf_.end() && own->second == &peer) peerOf_.erase(own);
}

void ChatService::OnEvent(WebSocketPeer& peer, Guest& guest, const Packet& event) {
    if (!TakeEvent(guest.credentials->userIdx)) return Drop(peer, guest);
    const std::string& name = event.EventName();
    if (name == ChatProtocol::kJoin) {
        Answer(peer, name, Join(guest, event.Argument(0)));
    } else if (name == ChatProtocol::kLeave) {
        Answer(peer, name, !std::exchange(guest.room, "").empty());
    } else if (name == ChatProtocol::kMessage) {
        Say(peer, guest, event);
    }
}

Value ChatService::Join(Guest& guest, const Value& room) {
    const bool exists = room.IsString() && historyByRoom_.contains(room.AsString());
    if (exists) guest.room = room.AsString();
    return {{"reslut", exists}, {"messages", exists ? Value::ListOf(historyByRoom_[guest.room]) : Value::List()}};
}

void ChatService::Say(WebSocketPeer& peer, Guest& guest, const Packet& event) {
    using namespace ChatProtocol;
    // Read anew for each line: the rank changes, and a newer sign-in ends this one.
    const std::optional<Speaker> speaker =
        findSpeaker_(guest.credentials->userIdx, guest.credentials->token, guest.credentials->key);
    if (!speaker) return Drop(peer, guest);
    const Value line = Line(speaker->userIdx, speaker->name, speaker->rank, event.Argument(4));
    if (guest.room.empty() || event.Argument(0) != guest.room || !MayBeRelayed(line)) {
        return Answer(peer, kMessage, Line(speaker->userIdx, kSystemSender, 0, kFiltered));
    }

    std::deque<Value>& history = historyByRoom_[guest.room];
    history.push_back(line);
    if (history.size() > kHistoryLines) history.pop_front();
    // A flood of lines may outrun a listener; the listener then misses some of them rather than the room. Never its
    // own: the game shows a line that its player typed only when it comes back, and the sender's allowance bounds them.
    const std::string frame = Packet::Event(kMessage, {line}).Encode();
    for (const auto& [listener, other] : guests_) {
        if (other.room != guest.room) continue;
        listener == &peer ? listener->Send(frame) : listener->Offer(frame);
    }
}

/// Whatever else the peer has sent is ignored until it is gone.
void ChatService::Drop(WebSocketPeer& peer, Guest& guest) {
    Forget(peer, guest);
    guest = {};
    peer.Close();
}

}  // namespace Backend
