#include "framework/api/SignInKey.h"

#include <fmt/core.h>

#include "engine/core/Digest.h"

namespace Api {
namespace {

/// 128 bits: far past what anyone could guess.
constexpr std::size_t kKeyDigits = 32;

}  // namespace

std::string SignInKey(std::string_view userId, int token) {
    return Sha256Hex(fmt::format("{}:{} {}", userId.size(), userId, token)).substr(0, kKeyDigits);
}

}  // namespace Api
