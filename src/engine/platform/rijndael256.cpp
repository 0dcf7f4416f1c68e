#include "engine/platform/rijndael256.h"

#include <algorithm>

namespace engine {
namespace {

// State words hold one column each, row 0 in the top byte.
constexpr std::size_t kColumns = Rijndael256::kBlockSize / 4;
// ShiftRows offsets of rows 1, 2 and 3 for an 8-column block.
constexpr std::size_t kShift1 = 1, kShift2 = 3, kShift3 = 4;

constexpr std::uint8_t XTime(std::uint8_t x) {
  return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0x00));
}

constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  for (; b != 0; b >>= 1, a = XTime(a)) {
    if (b & 1) product ^= a;
  }
  return product;
}

constexpr std::uint8_t RotateLeft8(std::uint8_t x, int n) {
  return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

constexpr std::uint32_t RotateRight32(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

constexpr std::uint32_t Word(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
  return (std::uint32_t{b0} << 24) | (std::uint32_t{b1} << 16) | (std::uint32_t{b2} << 8) | b3;
}

constexpr std::uint8_t Byte(std::uint32_t word, int row) {
  return static_cast<std::uint8_t>(word >> (24 - 8 * row));
}

struct Tables {
  std::array<std::uint8_t, 256> sbox{};
  std::array<std::uint8_t, 256> inverseSbox{};
  // SubBytes and MixColumns of one byte per row (enc), InvSubBytes and InvMixColumns (dec).
  std::array<std::array<std::uint32_t, 256>, 4> enc{};
  std::array<std::array<std::uint32_t, 256>, 4> dec{};
};

constexpr Tables MakeTables() {
  Tables t;
  // Walk the field by powers of 3 (p) and of its inverse (q), so q is always p's inverse; the
  // S-box is the affine transform of the inverse.
  std::uint8_t p = 1, q = 1;
  do {
    p = static_cast<std::uint8_t>(p ^ XTime(p));
    q ^= static_cast<std::uint8_t>(q << 1);
    q ^= static_cast<std::uint8_t>(q << 2);
    q ^= static_cast<std::uint8_t>(q << 4);
    if (q & 0x80) q ^= 0x09;
    std::uint8_t s = q ^ RotateLeft8(q, 1) ^ RotateLeft8(q, 2) ^ RotateLeft8(q, 3) ^ RotateLeft8(q, 4);
    t.sbox[p] = s ^ 0x63;
  } while (p != 1);
  t.sbox[0] = 0x63;
  for (int x = 0; x < 256; ++x) t.inverseSbox[t.sbox[x]] = static_cast<std::uint8_t>(x);

  for (int x = 0; x < 256; ++x) {
    std::uint8_t s = t.sbox[x];
    std::uint8_t i = t.inverseSbox[x];
    t.enc[0][x] = Word(Multiply(s, 2), s, s, Multiply(s, 3));
    t.dec[0][x] = Word(Multiply(i, 14), Multiply(i, 9), Multiply(i, 13), Multiply(i, 11));
    for (int r = 1; r < 4; ++r) {
      t.enc[r][x] = RotateRight32(t.enc[0][x], 8 * r);
      t.dec[r][x] = RotateRight32(t.dec[0][x], 8 * r);
    }
  }
  return t;
}

constexpr Tables kTables = MakeTables();

std::uint32_t SubWord(std::uint32_t w) {
  const auto& s = kTables.sbox;
  return Word(s[Byte(w, 0)], s[Byte(w, 1)], s[Byte(w, 2)], s[Byte(w, 3)]);
}

std::uint32_t InverseMixColumn(std::uint32_t w) {
  // The dec tables apply InvSubBytes first; the S-box cancels it.
  const auto& d = kTables.dec;
  const auto& s = kTables.sbox;
  return d[0][s[Byte(w, 0)]] ^ d[1][s[Byte(w, 1)]] ^ d[2][s[Byte(w, 2)]] ^ d[3][s[Byte(w, 3)]];
}

using State = std::array<std::uint32_t, kColumns>;

State LoadState(std::span<const std::uint8_t, Rijndael256::kBlockSize> in, const std::uint32_t* key) {
  State s;
  for (std::size_t c = 0; c < kColumns; ++c) s[c] = Word(in[4 * c], in[4 * c + 1], in[4 * c + 2], in[4 * c + 3]) ^ key[c];
  return s;
}

void StoreState(const State& s, std::span<std::uint8_t, Rijndael256::kBlockSize> out) {
  for (std::size_t c = 0; c < kColumns; ++c) {
    for (int r = 0; r < 4; ++r) out[4 * c + static_cast<std::size_t>(r)] = Byte(s[c], r);
  }
}

// One way through the cipher: the round tables, the S-box of the last round, and the column
// offsets rows 1 to 3 read from (ShiftRows to the left for encryption, to the right for decryption).
struct Direction {
  const std::array<std::array<std::uint32_t, 256>, 4>& tables;
  const std::array<std::uint8_t, 256>& box;
  std::size_t offset1, offset2, offset3;
};

constexpr Direction kEncrypt{kTables.enc, kTables.sbox, kShift1, kShift2, kShift3};
constexpr Direction kDecrypt{kTables.dec, kTables.inverseSbox, kColumns - kShift1, kColumns - kShift2, kColumns - kShift3};

// The bytes of rows 0 to 3 that land in column c.
std::array<std::uint8_t, 4> Gather(const State& s, const Direction& d, std::size_t c) {
  return {Byte(s[c], 0), Byte(s[(c + d.offset1) % kColumns], 1), Byte(s[(c + d.offset2) % kColumns], 2),
          Byte(s[(c + d.offset3) % kColumns], 3)};
}

// Initial key addition, 13 full rounds and the final round without (Inv)MixColumns.
void RunRounds(std::span<const std::uint8_t, Rijndael256::kBlockSize> in,
               std::span<std::uint8_t, Rijndael256::kBlockSize> out, const std::uint32_t* key, const Direction& d,
               int rounds) {
  State s = LoadState(in, key);
  for (int round = 1; round < rounds; ++round) {
    key += kColumns;
    State next;
    for (std::size_t c = 0; c < kColumns; ++c) {
      auto b = Gather(s, d, c);
      next[c] = d.tables[0][b[0]] ^ d.tables[1][b[1]] ^ d.tables[2][b[2]] ^ d.tables[3][b[3]] ^ key[c];
    }
    s = next;
  }
  key += kColumns;
  State last;
  for (std::size_t c = 0; c < kColumns; ++c) {
    auto b = Gather(s, d, c);
    last[c] = Word(d.box[b[0]], d.box[b[1]], d.box[b[2]], d.box[b[3]]) ^ key[c];
  }
  StoreState(last, out);
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, kKeySize> key) {
  constexpr std::size_t keyWords = kKeySize / 4;
  for (std::size_t i = 0; i < keyWords; ++i) encryptKeys[i] = Word(key[4 * i], key[4 * i + 1], key[4 * i + 2], key[4 * i + 3]);
  std::uint8_t roundConstant = 1;
  for (std::size_t i = keyWords; i < kScheduleWords; ++i) {
    std::uint32_t temp = encryptKeys[i - 1];
    if (i % keyWords == 0) {
      temp = SubWord(RotateRight32(temp, 24)) ^ (std::uint32_t{roundConstant} << 24);
      roundConstant = XTime(roundConstant);
    } else if (i % keyWords == 4) {
      temp = SubWord(temp);
    }
    encryptKeys[i] = encryptKeys[i - keyWords] ^ temp;
  }

  for (int round = 0; round <= kRounds; ++round) {
    const std::uint32_t* from = &encryptKeys[static_cast<std::size_t>(kRounds - round) * kColumns];
    std::uint32_t* to = &decryptKeys[static_cast<std::size_t>(round) * kColumns];
    bool inner = round != 0 && round != kRounds;
    for (std::size_t c = 0; c < kColumns; ++c) to[c] = inner ? InverseMixColumn(from[c]) : from[c];
  }
}

void Rijndael256::EncryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                               std::span<std::uint8_t, kBlockSize> out) const {
  RunRounds(in, out, encryptKeys.data(), kEncrypt, kRounds);
}

void Rijndael256::DecryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                               std::span<std::uint8_t, kBlockSize> out) const {
  RunRounds(in, out, decryptKeys.data(), kDecrypt, kRounds);
}

std::vector<std::uint8_t> Rijndael256::EncryptCbc(std::span<const std::uint8_t, kBlockSize> iv,
                                                  std::span<const std::uint8_t> plaintext) const {
  std::size_t padding = kBlockSize - plaintext.size() % kBlockSize;
  std::vector<std::uint8_t> out(plaintext.begin(), plaintext.end());
  out.insert(out.end(), padding, static_cast<std::uint8_t>(padding));

  std::array<std::uint8_t, kBlockSize> chain;
  std::copy(iv.begin(), iv.end(), chain.begin());
  for (std::size_t offset = 0; offset < out.size(); offset += kBlockSize) {
    std::span<std::uint8_t, kBlockSize> block(out.data() + offset, kBlockSize);
    for (std::size_t i = 0; i < kBlockSize; ++i) block[i] ^= chain[i];
    EncryptBlock(block, block);
    std::copy(block.begin(), block.end(), chain.begin());
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> Rijndael256::DecryptCbc(std::span<const std::uint8_t, kBlockSize> iv,
                                                                 std::span<const std::uint8_t> ciphertext) const {
  if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0) return std::nullopt;
  std::vector<std::uint8_t> out(ciphertext.size());
  const std::uint8_t* chain = iv.data();
  for (std::size_t offset = 0; offset < ciphertext.size(); offset += kBlockSize) {
    std::span<std::uint8_t, kBlockSize> block(out.data() + offset, kBlockSize);
    DecryptBlock(std::span<const std::uint8_t, kBlockSize>(ciphertext.data() + offset, kBlockSize), block);
    for (std::size_t i = 0; i < kBlockSize; ++i) block[i] ^= chain[i];
    chain = ciphertext.data() + offset;
  }

  std::uint8_t padding = out.back();
  if (padding == 0 || padding > kBlockSize) return std::nullopt;
  if (!std::all_of(out.end() - padding, out.end(), [padding](std::uint8_t b) { return b == padding; })) {
    return std::nullopt;
  }
  out.resize(out.size() - padding);
  return out;
}

}  // namespace engine
