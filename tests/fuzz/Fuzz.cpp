/*
 * Holds the list of targets and a copy of the input being tried, and turns a problem into a saved
 * file, a report on stderr and an abort. Targets join the list through Add while statics are
 * initialised, and SetCurrentInput must run before an input is tried, or Failed would write out
 * the one before it.
 */
#include "fuzz/Fuzz.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/core/Files.h"

namespace Fuzz {
namespace {

// A local static is built at its first use, so targets in other source files can register in
// whatever order their statics run.
std::vector<std::pair<std::string, FuzzTarget>>& Registry() {
    static std::vector<std::pair<std::string, FuzzTarget>> targets;
    return targets;
}

struct Current {
    std::string target;
    std::string bytes;
};

Current& CurrentInput() {
    static Current current;
    return current;
}

}  // namespace

bool Add(std::string name, FuzzTarget target) {
    // The macro passes an identifier, so `saved_records` is listed and found as `saved-records`.
    std::replace(name.begin(), name.end(), '_', '-');
    auto& targets = Registry();
    targets.emplace_back(std::move(name), std::move(target));
    // Sorting moves the entries, so a pointer from Find holds only until the next Add.
    std::sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
}

const std::vector<std::pair<std::string, FuzzTarget>>& Targets() {
    return Registry();
}

const FuzzTarget* Find(std::string_view name) {
    for (const auto& [known, target] : Registry()) {
        if (known == name) return &target;
    }
    return nullptr;
}

void SetCurrentInput(std::string_view target, std::string_view bytes) {
    CurrentInput().target = target;
    CurrentInput().bytes = bytes;
}

void Failed(const std::string& problem) {
    const Current& current = CurrentInput();
    const std::string file = fmt::format("fuzz-{}.failed", current.target);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out) {
        std::fwrite(current.bytes.data(), 1, current.bytes.size(), out);
        std::fclose(out);
    }
    constexpr std::size_t kLongestShown = 600;
    fmt::print(stderr, "{}: {}\nThe input, kept in {}: {}\n", current.target, problem, file,
               Quote(std::string_view(current.bytes).substr(0, kLongestShown)));
    std::fflush(stderr);
    std::abort();
}

std::string Quote(std::string_view bytes) {
    std::string quoted = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += {'\\', c};
        } else if (byte >= ' ' && byte < 0x7F) {
            quoted += c;
        } else {
            quoted += fmt::format("\\x{:02x}", byte);
        }
    }
    return quoted + '"';
}

}  // namespace Fuzz

FuzzLog::FuzzLog() {
    // The sink keeps `this`, so the object must stay where it is until the destructor puts the
    // previous sink back.
    previous_ = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
}

FuzzLog::~FuzzLog() {
    Log::SetSink(std::move(previous_));
}
