#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string_view>

/// The three-level log. Lines go to standard error unless a sink is installed.
namespace Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every later line to `sink` (to standard error when empty) and returns the sink it replaces.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Abandons the running callback. The engine logs the message as an error and the game goes on.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `callback`, turning an exception into a logged error. Returns whether it ran to its end.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Error, error.what());
        return false;
    }
}
