/*
 * Decides whether a token may be compared, and then whether it is right. A wrong unkeyed token is
 * charged to the account's share and the common one; a right token or a new sign-in marks the
 * player as playing.
 */
#include "backend/TokenGuard.h"

namespace Backend {

bool TokenGuard::Admits(int account, int expected, std::optional<int> offered, bool keyed) {
    const Clock::time_point now = now_();
    Holder& holder = HolderOf(account, now);
    if (!keyed && !MayCompareUnkeyed(holder, now)) return false;
    if (offered != expected) {
        if (!keyed) {
            holder.refusals.Use(now);
            refusals_.Use(now);
        }
        return false;
    }
    holder.lastRight = now;
    return true;
}

void TokenGuard::Issued(int account) {
    const Clock::time_point now = now_();
    HolderOf(account, now).lastRight = now;
}

TokenGuard::Holder& TokenGuard::HolderOf(int account, Clock::time_point now) {
    return holders_.try_emplace(account, now).first->second;
}

bool TokenGuard::MayCompareUnkeyed(const Holder& holder, Clock::time_point now) const {
    // The account's own share binds even a player who is playing; playing lifts only the common
    // limit.
    if (!holder.refusals.Left(now)) return false;
    const bool playing = holder.lastRight && now - *holder.lastRight < kPlaying;
    return playing || refusals_.Left(now);
}

}  // namespace Backend
