#include "backend/TokenGuard.h"

#include <algorithm>

namespace Backend {

bool TokenGuard::Holder::Carried(int expected, std::uint64_t connection) const {
    return connection != 0 && token == expected && std::ranges::find(connections, connection) != connections.end();
}

void TokenGuard::Holder::Prove(int right, std::uint64_t connection, Clock::time_point now) {
    if (token != right) {
        token = right;
        connections = {};
    }
    lastRight = now;
    if (connection == 0 || std::ranges::find(connections, connection) != connections.end()) return;
    connections[nextConnection] = connection;
    nextConnection = (nextConnection + 1) % connections.size();
}

bool TokenGuard::Admits(int account, int expected, std::optional<int> offered, std::uint64_t connection) {
    const Clock::time_point now = now_();
    Holder& holder = HolderOf(account, now);
    if (!holder.Carried(expected, connection) && !MayCompare(holder, now)) return false;
    if (offered != expected) {
        holder.refusals.Use(now);
        refusals_.Use(now);
        return false;
    }
    holder.Prove(expected, connection, now);
    return true;
}

void TokenGuard::Issued(int account, int token, std::uint64_t connection) {
    const Clock::time_point now = now_();
    HolderOf(account, now).Prove(token, connection, now);
}

TokenGuard::Holder& TokenGuard::HolderOf(int account, Clock::time_point now) {
    return holders_.try_emplace(account, now).first->second;
}

bool TokenGuard::MayCompare(const Holder& holder, Clock::time_point now) const {
    if (!holder.refusals.Left(now)) return false;
    const bool playing = holder.lastRight && now - *holder.lastRight < kPlaying;
    return playing || refusals_.Left(now);
}

}  // namespace Backend
