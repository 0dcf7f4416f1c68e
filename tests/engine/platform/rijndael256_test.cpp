#include "engine/platform/rijndael256.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

std::vector<std::uint8_t> FromHex(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

// One line of the known-answer file: "kind name=value ... -> result"; quoted values may hold spaces.
struct Vector {
  std::string line;

  std::string Field(std::string_view name) const {
    std::string key = " ";
    key.append(name).append("=");
    std::size_t at = line.find(key);
    if (at == std::string::npos) return {};
    at += key.size();
    if (line[at] == '"') return line.substr(at + 1, line.rfind("\" -> ") - at - 1);
    return line.substr(at, line.find(' ', at) - at);
  }
  std::vector<std::uint8_t> Bytes(std::string_view name) const { return FromHex(Field(name)); }
  std::vector<std::uint8_t> Result() const { return FromHex(line.substr(line.rfind("-> ") + 3)); }
};

std::vector<Vector> LoadVectors(std::string_view kind) {
  auto text = files::ReadText(MARVEK_SOURCE_DIR "/tests/data/rijndael256.txt");
  EXPECT_TRUE(text.has_value());
  std::vector<Vector> vectors;
  std::istringstream lines(text.value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(std::string(kind) + " ")) vectors.push_back({line});
  }
  return vectors;
}

using Block = std::array<std::uint8_t, Rijndael256::kBlockSize>;
using Key = std::array<std::uint8_t, Rijndael256::kKeySize>;

template <class Array>
Array ToArray(const std::vector<std::uint8_t>& bytes) {
  Array out{};
  EXPECT_EQ(bytes.size(), out.size());
  std::copy_n(bytes.begin(), std::min(bytes.size(), out.size()), out.begin());
  return out;
}

TEST(Pbkdf2HmacSha1, MatchesKnownAnswers) {
  auto vectors = LoadVectors("pbkdf2-hmac-sha1");
  ASSERT_FALSE(vectors.empty());
  for (const Vector& v : vectors) {
    SCOPED_TRACE(v.line);
    std::vector<std::uint8_t> key(std::stoul(v.Field("dklen")));
    ASSERT_TRUE(DeriveKeyPbkdf2HmacSha1(v.Field("password"), v.Bytes("salt"), std::stoi(v.Field("iterations")), key));
    EXPECT_EQ(key, v.Result());
  }
}

TEST(Rijndael256Cbc, MatchesKnownAnswersBothWays) {
  auto vectors = LoadVectors("rijndael-256-cbc-pkcs7");
  ASSERT_GE(vectors.size(), 4u);
  for (const Vector& v : vectors) {
    SCOPED_TRACE(v.line);
    Rijndael256 cipher(ToArray<Key>(v.Bytes("key")));
    Block iv = ToArray<Block>(v.Bytes("iv"));
    std::string plain = v.Field("plaintext-utf8");
    std::vector<std::uint8_t> plainBytes(plain.begin(), plain.end());
    EXPECT_EQ(cipher.EncryptCbc(iv, plainBytes), v.Result());
    EXPECT_EQ(cipher.DecryptCbc(iv, v.Result()), plainBytes);
  }
}

class Rijndael256Fixture : public testing::Test {
 protected:
  static Key SomeKey() {
    Key key;
    std::iota(key.begin(), key.end(), 0x40);
    return key;
  }
  Rijndael256 cipher{SomeKey()};
  Block iv{};
};

TEST_F(Rijndael256Fixture, RoundTripsEveryPaddingLength) {
  for (std::size_t size = 0; size <= 3 * Rijndael256::kBlockSize; ++size) {
    std::vector<std::uint8_t> plain(size);
    std::iota(plain.begin(), plain.end(), static_cast<std::uint8_t>(size));
    auto ciphertext = cipher.EncryptCbc(iv, plain);
    EXPECT_EQ(ciphertext.size(), (size / Rijndael256::kBlockSize + 1) * Rijndael256::kBlockSize) << size;
    EXPECT_EQ(cipher.DecryptCbc(iv, ciphertext), plain) << size;
  }
}

TEST_F(Rijndael256Fixture, RejectsWrongLengthsAndBadPadding) {
  for (std::size_t size : {0u, 31u, 33u, 63u}) {
    EXPECT_EQ(cipher.DecryptCbc(iv, std::vector<std::uint8_t>(size, 0x20)), std::nullopt) << size;
  }

  // Single blocks whose plaintext ends as given; with a zero vector the ciphertext is E(plaintext).
  auto decryptLastBytes = [&](std::vector<std::uint8_t> tail) {
    Block plain;
    plain.fill(static_cast<std::uint8_t>(tail.back()));
    std::copy(tail.begin(), tail.end(), plain.end() - static_cast<std::ptrdiff_t>(tail.size()));
    Block ciphertext;
    cipher.EncryptBlock(plain, ciphertext);
    return cipher.DecryptCbc(iv, ciphertext);
  };
  EXPECT_EQ(decryptLastBytes({0x07, 0x01}).value_or(std::vector<std::uint8_t>{}).size(), 31u);  // valid control
  EXPECT_EQ(decryptLastBytes({0x00}), std::nullopt);
  EXPECT_EQ(decryptLastBytes({0x21}), std::nullopt);
  EXPECT_EQ(decryptLastBytes({0x01, 0x02}), std::nullopt);
  std::vector<std::uint8_t> wholeBlock(32, 0x20);  // a full padding block with its first byte wrong
  wholeBlock[0] = 0x1F;
  EXPECT_EQ(decryptLastBytes(wholeBlock), std::nullopt);
}

}  // namespace
}  // namespace engine
