/*
 * Collects log lines through a sink put in place of the previous one, which returns on
 * destruction. Errors are also kept in a second list, which each check empties and compares with
 * the expected pieces.
 */
#include "support/ErrorWatch.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Strings.h"

ErrorWatch::ErrorWatch() {
    const bool echoes = std::getenv("GORVANE_LOG") != nullptr;
    previous_ = Log::SetSink([this, echoes](Log::Level level, std::string_view message) {
        {
            const std::scoped_lock lock(mutex_);
            lines_.emplace_back(message);
            if (level == Log::Level::Error) errors_.emplace_back(message);
        }
        // Printed after the lock is released. Without GORVANE_LOG only warnings are echoed; errors
        // wait for the check.
        if (echoes || level == Log::Level::Warning) fmt::print(stderr, "{}\n", message);
    });
}

ErrorWatch::~ErrorWatch() {
    Log::SetSink(std::move(previous_));
}

std::vector<std::string> ErrorWatch::Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(errors_, {});
}

std::vector<std::string> ErrorWatch::Lines() const {
    const std::scoped_lock lock(mutex_);
    return lines_;
}

void ErrorWatch::Check() {
    std::vector<std::string> errors = Take();
    std::erase_if(errors, [this](const std::string& error) { return Excuse(error); });
    if (!errors.empty()) Fail("Logged error: {}", Strings::Join(errors, "\nLogged error: "));
}

void ErrorWatch::Finish() {
    // Must come first, since its matching is what marks expectations as met.
    Check();
    for (const Expectation& expectation : std::exchange(expected_, {})) {
        if (!expectation.met) Fail("No error containing \"{}\" was logged", expectation.piece);
    }
}

bool ErrorWatch::Excuse(const std::string& error) {
    bool excused = false;
    for (Expectation& expectation : expected_) {
        // There is no early exit, so one error can meet several expectations.
        if (Strings::Contains(error, expectation.piece)) excused = expectation.met = true;
    }
    return excused;
}
