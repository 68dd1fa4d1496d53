// Requests to the local server, as any program on the machine may send them: the request line, the headers, the
// query, and the MessagePack body that the endpoints read.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <thread>

#include "backend/GameServer.h"
#include "backend/chat/ChatService.h"
#include "backend/http/HttpServer.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "framework/api/Endpoints.h"
#include "framework/api/SignInKey.h"
#include "framework/config/ResultCodes.h"
#include "fuzz/Fuzz.h"
#include "tables/Tables.h"

namespace {

// The limit holds for each wait for more bytes, not for a whole exchange, so a server that keeps
// sending is never cut off by it.
constexpr int kPatienceMs = 5000;
// A health check costs a second request, so it follows only one input in 64. A failure there may
// thus stem from any input since the last check, not just the one reported.
constexpr int kInputsBetweenHealthChecks = 64;
constexpr int kSwitchingProtocols = 101;
/// The player's device, and another account's, which the seeds move to a new id so that the player's stays as it is.
constexpr char kPlayersUserId[] = "fuzz";
constexpr char kOtherUserId[] = "spare";

/// The local server on its own thread, with the player's account and a spare one, as `gorvane-server` runs it.
class Server {
public:
    // The thread starts in the constructor's body, when all members are built, since it uses the
    // HTTP server, the chat and the game at once. The chat is attached before Run, which keeps the
    // thread until the server stops.
    Server() {
        thread_ = std::thread([this] {
            http_.Serve(SocketIo::kPath, chat_);
            http_.Run([this](const Backend::HttpRequest& request) { return game_.Handle(request); });
        });
    }
    ~Server() {
        // The server stops as the program would at an interrupt.
        std::raise(SIGTERM);
        // The thread still uses the members, so it must have ended before they are destroyed.
        thread_.join();
    }

    // The port is what follows the last colon, so that a colon earlier in the address, as after a
    // scheme, does no harm: an address ending in :8080 gives 8080.
    int Port() const { return std::stoi(http_.Address().substr(http_.Address().rfind(':') + 1)); }

    /// The server's errors, which none of its callers should be able to cause.
    std::vector<std::string> TakeErrors() {
        // Errors are noted on whichever thread logs them, while the fuzzing thread takes them,
        // hence the lock. Taking also empties the list, so an error is reported once.
        const std::lock_guard lock(mutex_);
        return std::exchange(errors_, {});
    }
    void NoteError(std::string_view line) {
        const std::lock_guard lock(mutex_);
        errors_.emplace_back(line);
    }

    // Both stay 0 until SetUp has signed the player in. Requests built before that carry the
    // zeros.
    int userIdx = 0;
    int token = 0;

private:
    // The order of these members matters: the game takes its folder and the address from the two
    // above it, and the chat calls the game. Destruction runs the other way, so nothing outlives
    // what it uses.
    TemporaryFolder folder_;
    Backend::HttpServer http_{0};
    Backend::GameServer game_{folder_.Path(), folder_.Path() / "settings.json", http_.Address()};
    Backend::ChatService chat_{
        [this](int userIdx, int token, std::string_view key) { return game_.FindSpeaker(userIdx, token, key); }};
    std::mutex mutex_;
    std::vector<std::string> errors_;
    std::thread thread_;
};

// Empty until SetUp. Most functions below use it without a check, so they may run only between
// SetUp and TearDown.
std::unique_ptr<Server>& TheServer() {
    static std::unique_ptr<Server> server;
    return server;
}

// Opens a blocking connection to the server over loopback. The caller owns the descriptor and has
// to close it.
int Connect() {
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(TheServer()->Port()))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        FuzzFail("The server takes no more connections");
    return connection;
}

void SendAll(int connection, std::string_view bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        // The server may close while a malformed request is still being sent. MSG_NOSIGNAL turns
        // that into an error result, where the default would be a SIGPIPE that ends the process.
        const ssize_t count = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // Stopping early is no failure here, because the server may refuse a request before
        // reading all of it. What it sent back decides.
        if (count <= 0) break;
        sent += static_cast<std::size_t>(count);
    }
}

/// Sends `bytes` on a new connection, ends the sending half and returns all that comes back before the server
/// closes the connection.
std::string Exchange(std::string_view bytes) {
    const int connection = Connect();
    SendAll(connection, bytes);
    ::shutdown(connection, SHUT_WR);
    std::string received;
    // The loop ends only when a wait times out or fails. The normal way out is the return inside
    // it.
    for (pollfd ready{connection, POLLIN, 0}; ::poll(&ready, 1, kPatienceMs) == 1;) {
        char buffer[4096];
        const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        // Zero means that the server closed the connection and a negative count that it was reset.
        // Both end the exchange, and what arrived before still counts.
        if (count <= 0) {
            ::close(connection);
            return received;
        }
        received.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(connection);
    FuzzFail("The server neither answered nor closed the connection");
}

struct Response {
    int status = 0;
    bool isMessagePack = false;
    std::string body;
};

/// The field `name`, in lower case, of a head in lower case.
std::optional<std::string_view> Field(std::string_view head, std::string_view name) {
    // The line break in front ties the match to the start of a header line, so looking for
    // content-length does not find x-content-length.
    const std::string key = fmt::format("\r\n{}: ", name);
    const std::size_t at = head.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = head.substr(at + key.size());
    // The value runs to the next line break, or to the end of the head for its last field. The
    // result points into `head`, which must outlive it.
    return rest.substr(0, rest.find('\r'));
}

/// The responses, in order; fails on anything else than a whole response.
std::vector<Response> ReadResponses(std::string_view received) {
    std::vector<Response> responses;
    // One input can hold several requests, and then several responses come back on the connection.
    // Each turn checks one and cuts it off the front.
    while (!received.empty()) {
        const std::size_t headEnd = received.find("\r\n\r\n");
        if (!received.starts_with("HTTP/1.1 ") || headEnd == std::string_view::npos)
            FuzzFail("The server sent something other than a response: {}", Fuzz::Quote(received.substr(0, 200)));
        // The text "HTTP/1.1 " is nine characters long, so the status is the three after it. One
        // that is no number counts as 0.
        const int status = Strings::ToInt(received.substr(9, 3)).value_or(0);
        // What follows an upgrade is the chat's, in frames.
        if (status == kSwitchingProtocols) return responses;
        // Field compares letter by letter, and header names may come in any case.
        const std::string head = Unicode::ToLower(received.substr(0, headEnd));
        const auto size = Strings::ToInt(Field(head, "content-length").value_or(""));
        // The 4 is the blank line that ends the head: with the head ending at 80 and a length of
        // 15, at least 99 bytes must be there.
        if (!size || headEnd + 4 + *size > received.size()) FuzzFail("A response is cut short");
        const bool isMessagePack = Field(head, "content-type") == "application/octet-stream";
        responses.push_back({status, isMessagePack, std::string(received.substr(headEnd + 4, *size))});
        received.remove_prefix(headEnd + 4 + *size);
    }
    return responses;
}

/// Whether `received` holds one whole response.
bool IsWhole(std::string_view received) {
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return false;
    // Field returns a view into the temporary text in lower case, which lives only until the end
    // of this statement, so the number has to be read within it.
    const auto size =
        Strings::ToInt(Field(Unicode::ToLower(received.substr(0, headEnd)), "content-length").value_or(""));
    // A head without a readable length counts as whole. Otherwise Ask would wait for bytes that
    // may never come, whereas ReadResponses can then report the response.
    return !size || headEnd + 4 + *size <= received.size();
}

/// A kept-alive connection, as the game holds one. Its requests carry the token's key, as the game's do, so the guesses
/// at the token that the fuzzed requests make never turn it away.
class GameConnection {
public:
    GameConnection() : socket_(Connect()) {}
    ~GameConnection() { ::close(socket_); }
    GameConnection(const GameConnection&) = delete;
    GameConnection& operator=(const GameConnection&) = delete;

    // Sends one request and reads until one response is complete. It cannot wait for the
    // connection to close, as Exchange does, because this one stays open for the next request.
    std::vector<Response> Ask(std::string_view request) {
        SendAll(socket_, request);
        std::string received;
        for (pollfd ready{socket_, POLLIN, 0}; !IsWhole(received);) {
            char buffer[4096];
            // A wait that times out or fails is treated like a closed connection, with a count of
            // 0, so that all three end in the same failure.
            const ssize_t count = ::poll(&ready, 1, kPatienceMs) == 1 ? ::recv(socket_, buffer, sizeof buffer, 0) : 0;
            if (count <= 0) FuzzFail("The server dropped the game's connection");
            received.append(buffer, static_cast<std::size_t>(count));
        }
        return ReadResponses(received);
    }

private:
    int socket_;
};

std::unique_ptr<GameConnection>& TheGame() {
    static std::unique_ptr<GameConnection> game;
    return game;
}

/// A request to `path` with the game's query and, for a POST, `body`.
std::string Request(Api::Method method, std::string_view path, const Value& body, std::string_view extraHeaders = "") {
    const Server& server = *TheServer();
    // Only a POST carries a body. For a GET the bytes are empty and the length sent is 0.
    const std::string bytes = method == Api::Method::Post ? body.ToMessagePack() : "";
    // The key is worked out from the player's device id and the token, so it fits only once SetUp
    // has stored the token. `extraHeaders` stands directly before Content-Length, so each header
    // in it must end with its own line break.
    return fmt::format(
        "{} {}?&Version=1.0.0&Platform=Desktop&TableVersion=1&UserIDX={}&Token={}&Key={}&Country=KR&Server=1 "
        "HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\n{}Content-Length: {}\r\n\r\n{}",
        method == Api::Method::Post ? "POST" : "GET", path, server.userIdx, server.token,
        Api::SignInKey(kPlayersUserId, server.token), extraHeaders, bytes.size(), bytes);
}

std::string Post(std::string_view operation, const Value& body, std::string_view extraHeaders = "") {
    return Request(Api::Method::Post, fmt::format("/v0/user/{}", operation), body, extraHeaders);
}

/// A request to the endpoint with 1 for each of its keys, from the player or, where it names an identity, from one
/// that has no account, so that no seed deletes the player's.
std::string RequestOfEach(const Api::Endpoint& endpoint) {
    Value body = Value::EmptyMap();
    // An endpoint whose caller is neither of these two kinds gets no identity at all.
    if (endpoint.caller == Api::Caller::Player) body.Set(endpoint.CallerKey(), TheServer()->userIdx);
    if (endpoint.caller == Api::Caller::Account) body.Set(endpoint.CallerKey(), "nobody");
    for (const std::string_view key : endpoint.request) body.Set(key, 1);
    return Request(endpoint.method, endpoint.path, body);
}

void CheckResponse(const Response& response) {
    // Whole-number division groups the statuses, so 500 to 599 all give 5. Such a status means
    // that the server itself failed, which no request should bring about.
    if (response.status / 100 == 5) FuzzFail("The server failed with status {}", response.status);
    // A refusal with another status is a fair answer to a broken request, so only a MessagePack
    // body with status 200 is looked into.
    if (!response.isMessagePack || response.status != 200) return;
    // Decoded turns a refused body into an empty optional, so undecodable bytes and a map without
    // a result fail in the same way.
    const std::optional<Value> reply = Decoded([&] { return Value::FromMessagePack(response.body); });
    if (!reply || !reply->IsMap() || !reply->Has("ResultType")) FuzzFail("A reply is no map with a result");
}

void FuzzServer(std::string_view bytes) {
    // Counts across calls, to space out the health checks.
    static long long inputs = 0;
    // Each input gets its own connection, so a broken request cannot garble the next one.
    const std::vector<Response> responses = ReadResponses(Exchange(bytes));
    for (const Response& response : responses) CheckResponse(response);
    // Checked even when the responses look right, since the server can log an error and still
    // answer.
    if (const auto errors = TheServer()->TakeErrors(); !errors.empty())
        FuzzFail("The server logged: {}", errors.front());
    if (++inputs % kInputsBetweenHealthChecks != 0) return;
    // This goes over the connection that SetUp opened, so it also shows that a long-lived
    // connection survives what the others send.
    const auto health = TheGame()->Ask(Post("GetUserBuffList", {{"UserIDX", TheServer()->userIdx}}));
    if (health.size() != 1 || health.front().status != 200) FuzzFail("The server no longer answers a sound request");
}

// Each step needs the one before: the server has to exist before the sink can hand it errors, and
// the account before the player can sign in.
void SetUp() {
    Zun::Tables::Create();
    TheServer() = std::make_unique<Server>();
    // Takes the place of the driver's silent sink, so that errors reach FuzzServer. Lower levels
    // are dropped.
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) TheServer()->NoteError(line);
    });
    const Value identity{{"UserID", kPlayersUserId}, {"Server", 1}, {"Name", "Fuzz"}};
    // The responses are checked only for being whole. If the account were missing, the sign-in
    // below would show it.
    ReadResponses(Exchange(Post("CreatUserAccount", identity)));
    ReadResponses(Exchange(Post("CreatUserAccount", {{"UserID", kOtherUserId}, {"Server", 1}, {"Name", "Spare"}})));
    TheGame() = std::make_unique<GameConnection>();
    const auto account = TheGame()->Ask(Post("GetUserAccountData", identity));
    const Value reply = Value::FromMessagePack(account.at(0).body);
    // From here on, Request puts the real number and token into each query, and the key matches
    // them.
    TheServer()->userIdx = reply["UserIDX"].AsInt();
    TheServer()->token = reply["Token"].AsInt();
}

void TearDown() {
    // The sink from SetUp reaches through TheServer(), which is already empty while the server
    // shuts down, so it must be replaced first.
    Log::SetSink([](Log::Level, std::string_view) {});
    // The game's connection is closed while the server still runs. The tables go last, once the
    // server's thread has been joined and can no longer read them.
    TheGame().reset();
    TheServer().reset();
    Zun::Tables::Release();
}

/// Requests as the game makes them.
std::vector<std::string> RequestSeeds() {
    // Read when the seeds are made, which has to be after SetUp, or all of them would name player
    // 0.
    const int me = TheServer()->userIdx;
    // Adds the player's number to the keys of a request, so that each seed below lists only what
    // is its own.
    const auto keys = [me](Value more) { return Value{{"UserIDX", me}}.Merge(more); };
    // The requests written out by hand reach what Post never produces: two requests in one input,
    // a kept-alive HTTP/1.0 request, an upgrade to a WebSocket and a chunked body.
    std::vector<std::string> seeds{
        Post("LevelHero", keys({{"Count", 1}}), "X-Request-Id: 0f3a9c\r\n"),
        Post("Hunter", keys({{"Chapter", 1}, {"Stage", 1}, {"Count", 12}})),
        Post("UpdateHunterStage", keys({{"Chapter", 1}, {"Stage", 2}})),
        Post("LevelUpAbility", keys({{"Type", 1}, {"Count", 5}})),
        Post("SummonShop", keys({{"Type", 1}, {"Count", 10}, {"IsAds", false}})),
        Post("BuyUserShop", keys({{"Index", 101}})),
        Post("SetLinkHero", keys({{"Type", 0}, {"Slot", 1}, {"Index", 21201}})),
        Post("UpdateDungeonStage", keys({{"Type", 1},
                                         {"Clear", true},
                                         {"BonusKills", Value::List({Value{{"Index", 3}, {"Count", 2}}})},
                                         {"RemainHP", 18446744073709551615ull}})),
        Post("UpdateUserQuestCount", keys({{"Season", 1}, {"QuestType", 3}, {"Count", 2}})),
        Post("UpdateUserExchange", keys({{"Type", 2}, {"Index", 1}, {"Value", 3}})),
        Post("UpdateChatBanList", keys({{"BanUserName", "Bob"}, {"Type", 1}})),
        Post("GetRankingDataList", keys({{"Type", 1}, {"Server", 1}})),
        Post("UpdateArena", keys({{"Win", 1}, {"PlayTime", 30}})),
        Post("UpdateTutorial", keys({{"Index", 1}, {"Sequence", 2}})),
        Post("UpdateUserAccount", {{"UserID", kOtherUserId}, {"NewUserID", "spare2"}, {"Server", 1}}),
        "POST /v0/GetTableList HTTP/1.1\r\nContent-Length: 15\r\n\r\n\x81\xa7Version\xa3"
        "1.0",
        "GET /time/utc/timestamp HTTP/1.1\r\nHost: a\r\n\r\nGET /GetNoticeData HTTP/1.1\r\n\r\n",
        "GET /GetServerBreakingInfo HTTP/1.0\r\nConnection: keep-alive\r\n\r\n",
        "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
        "POST /v0/user/LevelHero?UserIDX=1 HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n\x81\xa5"
        "Co\r\n0\r\n\r\n",
    };
    // Adds one plain request per endpoint, so that even those without a seed of their own above
    // are reached.
    for (const Api::Endpoint& endpoint : Api::All()) seeds.push_back(RequestOfEach(endpoint));
    return seeds;
}

}  // namespace

// The words cover each layer of a request: header lines, percent escapes both valid and broken,
// keys of the query, and pieces of MessagePack. The last announces an eight-byte number but brings
// only two bytes, which tests how a body that ends early is read.
FUZZ_TARGET(server_request,
            {.run = FuzzServer,
             .seeds = RequestSeeds,
             .words = {"\r\n", "Content-Length: ", "Transfer-Encoding: chunked\r\n", "Connection: close\r\n", "%00",
                       "%zz", "&Token=", "&Key=", "?&UserIDX=", "X-Request-Id: ", "\xa5Index",
                       "\xa5"
                       "Count",
                       "\xcf\xff\xff"},
             .setUp = SetUp,
             .tearDown = TearDown});
