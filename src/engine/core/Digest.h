#pragma once

#include <string>
#include <string_view>

/// The SHA-256 digest of `bytes`, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

/// Whether two secrets are the same, in a time that depends on their lengths alone, so that how long a comparison
/// takes tells nothing of how much of a guess was right.
bool SameSecret(std::string_view a, std::string_view b);
