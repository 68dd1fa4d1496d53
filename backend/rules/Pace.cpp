#include "backend/rules/Pace.h"

#include <algorithm>

namespace Backend {

Pace::Pace(int burst, std::chrono::milliseconds interval) : burst_(burst), interval_(interval), full_(Clock::now()) {}

bool Pace::Take() {
    const Clock::time_point now = Clock::now();
    const Clock::time_point start = std::max(full_, now);
    // Each use taken pushes the moment of being full again one interval further.
    if (start + interval_ > now + burst_ * interval_) return false;
    full_ = start + interval_;
    return true;
}

}  // namespace Backend
