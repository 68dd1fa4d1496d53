#pragma once

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

/// A fuzz target: a function that takes any bytes, as they could come from outside the game, and checks what must hold
/// of them. A target fails by `FuzzFail` or by crashing; an exception that escapes it fails too.
///
///     FUZZ_TARGET(markup, {.run = FuzzMarkup, .seeds = MarkupSeeds, .words = {"<color=", "</color>"}});
struct FuzzTarget {
    void (*run)(std::string_view bytes);
    /// Real inputs to start from.
    std::vector<std::string> (*seeds)();
    /// Pieces that the mutation inserts now and then, such as the tags of a format.
    std::vector<std::string> words;
    /// Called once before the first input, for a target that needs a scene or a server.
    void (*setUp)() = nullptr;
    void (*tearDown)() = nullptr;
};

namespace Fuzz {

bool Add(std::string name, FuzzTarget target);
/// By name.
const std::vector<std::pair<std::string, FuzzTarget>>& Targets();
const FuzzTarget* Find(std::string_view name);

/// The input being tried, which a failure writes out.
void SetCurrentInput(std::string_view target, std::string_view bytes);
[[noreturn]] void Failed(const std::string& problem);

/// Shows bytes as a C string literal, for the report of a failure.
std::string Quote(std::string_view bytes);

}  // namespace Fuzz

#define FUZZ_TARGET(name, ...) [[maybe_unused]] static const bool name##_registered = Fuzz::Add(#name, __VA_ARGS__)

/// Reports the input and stops the process.
template <class... Args>
[[noreturn]] void FuzzFail(fmt::format_string<Args...> format, Args&&... args) {
    Fuzz::Failed(fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the errors and warnings logged while it lives.
class FuzzLog {
public:
    FuzzLog();
    ~FuzzLog();
    FuzzLog(const FuzzLog&) = delete;
    FuzzLog& operator=(const FuzzLog&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    Log::Sink previous_;
};

/// Runs `decode`, which may refuse its input by `Fail`; nothing when it did. Any other exception escapes.
template <class Decode>
auto Decoded(Decode&& decode) -> std::optional<decltype(decode())> {
    try {
        return decode();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}
