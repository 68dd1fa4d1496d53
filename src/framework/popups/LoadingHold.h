#pragma once

#include <memory>

/// Keeps the loading overlay over the screen while it lives.
///
/// Copies share one hold, which ends once, when any copy is released or the last one is gone. The overlay stays while
/// any hold does, so that one wait never uncovers another; it covers wholly while any hold asks for that. The requests
/// that the player waits for hold it by themselves (`ReplyCallback::Waiting`); a hold of one's own is for a wait that
/// is more than one request, such as a pause before it or a change of battle.
class LoadingHold {
public:
    enum class Look {
        /// Dimly, as for a request.
        Dim,
        /// Wholly, as for a change of battle.
        Whole
    };

    /// Holds nothing.
    LoadingHold() = default;
    /// Shows the overlay, or keeps it shown.
    static LoadingHold Cover(Look look = Look::Dim);

    /// Ends the hold now. Nothing happens for one that has ended.
    void Release() const;

    /// How many holds the game keeps now.
    static int Count();

private:
    struct Hold;
    std::shared_ptr<Hold> hold_;
};
