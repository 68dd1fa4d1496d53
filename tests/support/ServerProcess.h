#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "framework/config/ItemEnums.h"
#include "support/HttpConnection.h"

/// A real `gorvane-server`, running until this object or this process goes. docs/server.md describes its commands.
class ServerProcess {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// 0 picks a free one; pass an earlier server's to take its place.
        int port = 0;
        std::uint64_t seed = 1;
        /// Universal time, at which the server's clock stands until `SetTime`. Without it the server runs on real time.
        std::optional<DateTime> now;
        TimeSpan utcOffset;
        /// Off, the server runs as a player's does and refuses the commands below.
        bool test = true;
        /// The most files the server may hold open, when it is to have fewer than this process.
        std::optional<int> descriptorLimit;
    };

    /// Returns once the server is listening. Fails, with the server's own message, when it does not start.
    explicit ServerProcess(const Options& options);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }
    /// "http://127.0.0.1:PORT".
    std::string Address() const;
    /// What the server has written to its standard error so far.
    std::string Log() const;

    /// Stops the clock of the server's connection deadlines, which runs in real time until then, and moves it on, as if
    /// `by` had passed: the connections that overstay by then are closed when this returns. This process's connection
    /// to the server is no worse for it.
    void MoveDeadlinesOn(std::chrono::milliseconds by);
    /// Cheap enough to call every frame: it sends nothing until the second changes, nor once the server has ended.
    void SetTime(DateTime utc);
    /// These change an account (0 is the newest) on the server only; a running game sees that in its next totals.
    void Grant(Config::TYPE_ITEM type, int index, std::uint64_t count, int account = 0);
    /// What the account holds of each of the goods, as its store keeps it.
    std::map<Config::TYPE_GOODS, std::uint64_t> Goods(int account = 0);
    /// Any of "chapter" with "stage", "level", "tier", "wins", "stats", "skills", "quest", "tutorial" and "account".
    void SetProgress(const Value& progress);
    /// `endpoint` is the last segment of its path. `how` is "timeout", "lost-reply", "garbage", "status N" or "result
    /// N".
    void FailNext(std::string_view endpoint, std::string_view how);

    /// Ends the server as its parent's exit would, and returns whether it stopped cleanly.
    bool Stop();
    /// Ends it as `kill -9` does. It may be called from another thread than the one that is talking to the server.
    void Kill();

private:
    void Spawn(std::vector<std::string> arguments, int output, std::optional<int> descriptorLimit);
    /// Returns the server's answer, null when it has none.
    Value Command(std::string_view name, const Value& arguments);

    pid_t pid_ = 0;
    int input_ = -1;
    int errors_ = -1;
    int port_ = 0;
    std::int64_t second_ = 0;
    std::optional<HttpConnection> control_;
};

/// Keeps the port of a server that is down bound, so that no other program is given it, as one that asks for any free
/// port or opens a connection may be, before the server comes back on it. Being bound, not listening, it refuses
/// connections as a port with nothing on it does; and as both let the address be reused, the server can listen on the
/// port while it is still held.
class HeldPort {
public:
    /// Fails when another program has the port already.
    explicit HeldPort(int port);
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

private:
    int socket_;
};
