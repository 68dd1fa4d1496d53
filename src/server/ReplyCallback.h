#pragma once

#include "engine/reactive/Subject.h"
#include "server/Reply.h"

/// How the sender of a request hears of its end: the optional last argument of every `Send...`.
///
///     SendLevelHero(count, {this, [this](const Reply& reply) { Redraw(reply); }, [this] { Unlock(); }});
///
/// The first step gets the reply, and may also take no argument. The second, the give-up step, runs instead when the
/// first never will or has failed: no answer, a malformed reply, a refusal that the operation does not pass on, or
/// the game being cleared. It is where a caller releases what it holds. Neither runs once `owner` is gone; the
/// request is sent and its reply applied all the same.
class ReplyCallback {
public:
    ReplyCallback() = default;
    ReplyCallback(std::nullptr_t) {}
    template <class Callback>
    ReplyCallback(Owner owner, Callback onReply, Action onGiveUp = {})
        : owner_(std::move(owner)),
          onReply_(Subject<Reply>::Adapt(std::move(onReply))),
          onGiveUp_(std::move(onGiveUp)) {}
    ReplyCallback(Owner owner, std::nullptr_t, Action onGiveUp)
        : owner_(std::move(owner)), onGiveUp_(std::move(onGiveUp)) {}

    /// Runs `step` however the request ends.
    static ReplyCallback Finally(Owner owner, const Action& step) { return {std::move(owner), step, step}; }

    /// The callback of a request that the player waits for. The loading overlay covers the screen from when the
    /// request is queued until it has ended, however it ends and whether or not `owner` is still there: it lifts
    /// once the reply has been handled, once the request has been given up, or when it is abandoned. A sender that
    /// sends nothing shows nothing. A handler that passes the callback on to a further request keeps the player
    /// waiting for that one too.
    template <class Callback>
    static ReplyCallback Waiting(Owner owner, Callback onReply, Action onGiveUp = {}) {
        ReplyCallback callback(std::move(owner), std::move(onReply), std::move(onGiveUp));
        callback.playerWaits_ = true;
        return callback;
    }
    bool PlayerWaits() const { return playerWaits_; }

    void operator()(const Reply& reply = {}) const;
    void GiveUp() const;

private:
    Owner owner_;
    std::function<void(const Reply&)> onReply_;
    Action onGiveUp_;
    bool playerWaits_ = false;
};

/// What an operation does with its decoded reply. It ends by calling the caller's callback, now or later, or by
/// giving it up.
using OnCallBackDelegate = std::function<void(const Reply&, const ReplyCallback&)>;
