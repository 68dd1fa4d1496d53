/*
 * Adds up the running time of named sections and reports the totals as one line of text. A section
 * adds its time when it is destroyed, and taking the summary empties the list for the next round.
 * The flag and the list are shared without a lock, so all of this must stay on one thread.
 */
#include "engine/core/FrameCosts.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace FrameCosts {
namespace {

struct Cost {
    const char* name;
    std::chrono::steady_clock::duration took;
    int times;
};

using MillisecondSpan = std::chrono::duration<double, std::milli>;

bool enabled = false;
/// Few kinds run in a frame, so a list searched by the names' addresses beats a map.
std::vector<Cost> costs;

}  // namespace

void Enable(bool on) {
    enabled = on;
    costs.clear();
}

bool Enabled() {
    return enabled;
}

Section::~Section() {
    // A section that began while timing was off has no name or start time, and one still open when
    // timing is turned off is dropped.
    if (!name_ || !enabled) return;
    const auto took = std::chrono::steady_clock::now() - start_;
    // This compares addresses, so equal names at two addresses get two entries; `Milliseconds`
    // compares the text and adds them together.
    const auto known = std::ranges::find(costs, name_, &Cost::name);
    if (known == costs.end()) {
        costs.push_back({name_, took, 1});
    } else {
        known->took += took;
        ++known->times;
    }
}

double Milliseconds(std::string_view name) {
    std::chrono::steady_clock::duration took{};
    for (const Cost& cost : costs)
        if (cost.name == name) took += cost.took;
    return MillisecondSpan(took).count();
}

std::string TakeSummary(double shownMilliseconds) {
    std::ranges::sort(costs, std::greater{}, &Cost::took);
    std::string summary;
    for (const Cost& cost : costs) {
        const double milliseconds = MillisecondSpan(cost.took).count();
        // Costs below the limit are left out of the text but are still cleared below.
        if (milliseconds < shownMilliseconds) continue;
        fmt::format_to(std::back_inserter(summary), "{}{} {:.1f} ms ({})", summary.empty() ? "" : ", ", cost.name,
                       milliseconds, cost.times);
    }
    costs.clear();
    return summary;
}

}  // namespace FrameCosts
