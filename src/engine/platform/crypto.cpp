#include "engine/platform/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>

#include "engine/core/log.h"

namespace engine {

bool DeriveKeyPbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                             std::span<std::uint8_t> key) {
  if (password.size() > INT_MAX || salt.size() > INT_MAX || key.size() > INT_MAX || iterations < 1) {
    Log::Error("key derivation: unsupported sizes or iteration count");
    return false;
  }
  int ok = PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                                  static_cast<int>(salt.size()), iterations, static_cast<int>(key.size()), key.data());
  if (ok != 1) {
    Log::Error("key derivation failed");
    return false;
  }
  return true;
}

bool SecureRandomBytes(std::span<std::uint8_t> out) {
  if (out.size() > INT_MAX || RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
    Log::Error("the secure random source gave no bytes");
    return false;
  }
  return true;
}

void ReleaseThreadCryptoState() { OPENSSL_thread_stop(); }

}  // namespace engine
