#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

// PBKDF2 (RFC 2898) with HMAC-SHA1 over the password's bytes; fills the whole of key.
// Returns false (and logs) when the derivation fails.
bool DeriveKeyPbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                             std::span<std::uint8_t> key);

// Fills out from the system's cryptographically secure random source. Returns false (and logs)
// when no such bytes are available.
bool SecureRandomBytes(std::span<std::uint8_t> out);

// Frees what the crypto library keeps for the calling thread. A thread other than the main one
// calls it after using the functions above (the library would otherwise keep it past the
// thread's end).
void ReleaseThreadCryptoState();

}  // namespace engine
