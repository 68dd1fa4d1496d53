#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace Log {
namespace {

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
    return std::exchange(installedSink, std::move(sink));
}

void Write(Level level, std::string_view message) {
    if (installedSink) return installedSink(level, message);
    std::fprintf(stderr, "[%s] %.*s\n", NameOf(level), static_cast<int>(message.size()), message.data());
}

}  // namespace Log
