#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

/// Listens to the log for as long as it lives, and objects to errors that nobody expected.
class ErrorWatch {
public:
    ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;
    ~ErrorWatch();

    /// Excuses the errors that contain `piece`, of which there must be at least one by the end.
    void Expect(std::string piece) { expected_.push_back({std::move(piece)}); }
    /// The same for errors that may or may not come.
    void Tolerate(std::string piece) { expected_.push_back({std::move(piece), /*met=*/true}); }
    /// The errors since the last check, which then count as dealt with.
    std::vector<std::string> Take();
    /// Every line so far, of whatever level.
    std::vector<std::string> Lines() const;

    /// Fails when an unexpected error has been logged since the last check.
    void Check();
    /// Also fails when an expected error never came.
    void Finish();

private:
    struct Expectation {
        std::string piece;
        bool met = false;
    };

    bool Excuse(const std::string& error);

    Log::Sink previous_;
    /// The log's sink runs on whichever thread logs; it guards the lines and errors.
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::vector<Expectation> expected_;
};
