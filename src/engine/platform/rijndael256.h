#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Rijndael with a 256-bit block and a 256-bit key (8 columns, 14 rounds). This is not AES, whose
// block is 128 bits; the stored records use the wide block.
class Rijndael256 {
 public:
  static constexpr std::size_t kBlockSize = 32;
  static constexpr std::size_t kKeySize = 32;

  explicit Rijndael256(std::span<const std::uint8_t, kKeySize> key);

  // One block; in and out may be the same buffer.
  void EncryptBlock(std::span<const std::uint8_t, kBlockSize> in, std::span<std::uint8_t, kBlockSize> out) const;
  void DecryptBlock(std::span<const std::uint8_t, kBlockSize> in, std::span<std::uint8_t, kBlockSize> out) const;

  // CBC mode with PKCS#7 padding (always 1 to 32 bytes of padding are added).
  std::vector<std::uint8_t> EncryptCbc(std::span<const std::uint8_t, kBlockSize> iv,
                                       std::span<const std::uint8_t> plaintext) const;
  // Nothing when the ciphertext is empty, not a whole number of blocks, or its padding is wrong
  // (the usual sign of a wrong key or damaged data).
  std::optional<std::vector<std::uint8_t>> DecryptCbc(std::span<const std::uint8_t, kBlockSize> iv,
                                                      std::span<const std::uint8_t> ciphertext) const;

 private:
  static constexpr int kRounds = 14;
  static constexpr std::size_t kColumns = kBlockSize / 4;
  static constexpr std::size_t kScheduleWords = kColumns * (kRounds + 1);

  std::array<std::uint32_t, kScheduleWords> encryptKeys{};
  // Round keys of the equivalent inverse cipher, in the order decryption uses them.
  std::array<std::uint32_t, kScheduleWords> decryptKeys{};
};

}  // namespace engine
