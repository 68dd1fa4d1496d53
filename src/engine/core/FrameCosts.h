#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// Adds up, for the frame being stepped, the time that named kinds of work take on the main thread, so that the log of
/// a long frame says where its time went. While it is off, a section costs a test of a flag.
namespace FrameCosts {

void Enable(bool on);
bool Enabled();

/// Times the enclosing scope under `name`, which must live as long as the program (a literal). Sections may nest; each
/// counts its own time in full.
class Section {
public:
    explicit Section(const char* name) : name_(Enabled() ? name : nullptr) {
        if (name_) start_ = std::chrono::steady_clock::now();
    }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;
    ~Section();

private:
    const char* name_;
    std::chrono::steady_clock::time_point start_;
};

/// What the kind of work named took since the last summary, in all; 0 when it did not run.
double Milliseconds(std::string_view name);

/// The kinds of work that took at least `shownMilliseconds` since the last call, longest first, as "draw 12.3 ms (4),
/// layout 2.0 ms (1)", with how many times each ran; then forgets them all.
std::string TakeSummary(double shownMilliseconds = 1);

}  // namespace FrameCosts
