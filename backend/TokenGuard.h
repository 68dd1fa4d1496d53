#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace Backend {

/// Stands before every comparison of a token, so that nobody can find a player's token by trying them all, and so
/// that nobody who tries can turn away the player who holds it.
///
/// A token that comes with the key of the device that signed in for it is always compared, and costs nothing when it
/// is wrong: only that device can make the key, so it is the player's own game, at worst with the token of an older
/// sign-in. A token without its key, as an outsider or an older game sends it, is counted when it is wrong, for each
/// account and for all of them together. Once an account has had its share, an unkeyed token for it is not even
/// compared until the share refills: it is refused unseen, so a guess past the share tells nothing, the right token
/// included. Once all accounts together have had theirs, the same holds for the accounts whose player has not shown
/// a right token for a while.
///
/// At one unkeyed guess each `kPerAccountInterval`, finding one account's token among the 2^31 - 1 that the wire can
/// carry takes half of them on average: about a thousand years.
class TokenGuard {
public:
    using Clock = std::chrono::steady_clock;

    /// Unkeyed wrong tokens for one account at once, and then one more each interval.
    static constexpr int kRefusalsPerAccount = 8;
    static constexpr std::chrono::seconds kPerAccountInterval{30};
    /// Unkeyed wrong tokens for all accounts together at once, and then one more each interval.
    static constexpr int kRefusalsAtOnce = 64;
    static constexpr std::chrono::milliseconds kInterval{100};
    /// How long after a player's last right token the player counts as playing.
    static constexpr std::chrono::minutes kPlaying{5};

    explicit TokenGuard(std::function<Clock::time_point()> now = Clock::now) : now_(std::move(now)) {}

    /// Whether `offered` is the account's token `expected`, and may be compared at all. `keyed` tells that it came
    /// with its device's key.
    bool Admits(int account, int expected, std::optional<int> offered, bool keyed);
    /// The account's player signed in and was given a new token.
    void Issued(int account);

private:
    /// So many uses at once, and then one more for each interval that passes.
    class Share {
    public:
        Share(int burst, Clock::duration interval, Clock::time_point now)
            : burst_(burst), interval_(interval), full_(now) {}
        bool Left(Clock::time_point now) const { return std::max(full_, now) + interval_ <= now + burst_ * interval_; }
        void Use(Clock::time_point now) { full_ = std::max(full_, now) + interval_; }

    private:
        int burst_;
        Clock::duration interval_;
        /// When every use will have come back.
        Clock::time_point full_;
    };

    struct Holder {
        explicit Holder(Clock::time_point now) : refusals(kRefusalsPerAccount, kPerAccountInterval, now) {}

        Share refusals;
        std::optional<Clock::time_point> lastRight;
    };

    Holder& HolderOf(int account, Clock::time_point now);
    bool MayCompareUnkeyed(const Holder& holder, Clock::time_point now) const;

    std::function<Clock::time_point()> now_;
    Share refusals_{kRefusalsAtOnce, kInterval, now_()};
    std::map<int, Holder> holders_;
};

}  // namespace Backend
