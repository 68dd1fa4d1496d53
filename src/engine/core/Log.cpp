#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Log {
namespace {

/// Any thread may log. A line is written whole, and a sink is called for one line at a time and not after it has
/// been replaced; it may log itself, which the same thread may do under the lock.
std::recursive_mutex writing;
Sink installedSink;

const char* NameOf(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: break;
    }
    return "error";
}

}  // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(writing);
    return std::exchange(installedSink, std::move(sink));
}

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(writing);
    if (installedSink) return installedSink(level, message);
    std::fprintf(stderr, "[%s] %.*s\n", NameOf(level), static_cast<int>(message.size()), message.data());
}

}  // namespace Log
