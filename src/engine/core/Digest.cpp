/*
 * Turns bytes into printable SHA-256 text and compares secrets, leaving the hashing and the
 * comparison to OpenSSL.
 */
#include "engine/core/Digest.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * sizeof digest);
    for (const unsigned byte : digest) {
        // The high half of a byte goes first, so 0x3a becomes "3a".
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

bool SameSecret(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads a.size() bytes from both, so the lengths must match before it runs.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}
