#pragma once

#include <functional>
#include <optional>
#include <string>

/// The store's rating dialog. Each `done` is called once, on the main thread.
class ReviewSdk {
public:
    virtual ~ReviewSdk() = default;

    /// Gives a ticket that is good for one launch, or nothing.
    virtual void RequestReviewFlow(std::function<void(std::optional<std::string> ticket)> done) = 0;
    virtual void LaunchReviewFlow(const std::string& ticket, std::function<void(bool succeeded)> done) = 0;
};
