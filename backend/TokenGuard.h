#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace Backend {

/// Stands before every comparison of a token, so that nobody can find a player's token by trying them all.
///
/// Wrong tokens are counted, for each account and for all of them together. Once an account has had its share, a token
/// for it is not even compared until the share refills: it is refused unseen, so a guess past the share tells nothing,
/// the right token included. Once all accounts together have had theirs, the same holds for the accounts whose player
/// has not shown a right token for a while. A connection that has carried an account's right token, or the sign-in
/// that made it, is always compared for that account, so the game of a player who is being guessed at plays on.
class TokenGuard {
public:
    using Clock = std::chrono::steady_clock;

    /// Wrong tokens for one account at once, and then one more each interval: a game whose token a newer sign-in
    /// replaced tries each request four times before it signs in again.
    static constexpr int kRefusalsPerAccount = 8;
    static constexpr std::chrono::seconds kPerAccountInterval{30};
    /// Wrong tokens for all accounts together at once, and then one more each interval.
    static constexpr int kRefusalsAtOnce = 64;
    static constexpr std::chrono::milliseconds kInterval{100};
    /// How long after a player's last right token the player counts as playing.
    static constexpr std::chrono::minutes kPlaying{5};

    explicit TokenGuard(std::function<Clock::time_point()> now = Clock::now) : now_(std::move(now)) {}

    /// Whether `offered` is the account's token `expected` and may be compared at all. `connection` is the one that
    /// brought it, 0 for none.
    bool Admits(int account, int expected, std::optional<int> offered, std::uint64_t connection);
    /// The account's new token went to its player over `connection`.
    void Issued(int account, int token, std::uint64_t connection);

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

    static constexpr std::size_t kConnectionsKept = 4;

    struct Holder {
        explicit Holder(Clock::time_point now) : refusals(kRefusalsPerAccount, kPerAccountInterval, now) {}

        Share refusals;
        /// The token that the connections below carried; they prove nothing for another.
        int token = 0;
        std::array<std::uint64_t, kConnectionsKept> connections{};
        std::size_t nextConnection = 0;
        std::optional<Clock::time_point> lastRight;

        bool Carried(int expected, std::uint64_t connection) const;
        void Prove(int right, std::uint64_t connection, Clock::time_point now);
    };

    Holder& HolderOf(int account, Clock::time_point now);
    bool MayCompare(const Holder& holder, Clock::time_point now) const;

    std::function<Clock::time_point()> now_;
    Share refusals_{kRefusalsAtOnce, kInterval, now_()};
    std::map<int, Holder> holders_;
};

}  // namespace Backend
