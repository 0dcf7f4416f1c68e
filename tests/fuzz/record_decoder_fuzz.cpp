// The stored record's outer layers (Base64, salt and vector, Rijndael-256 CBC, PKCS#7, inner
// Base64 and byte-order marks) on any bytes: a readable record or an error, never a crash. The
// game's own password, so that the seeds (records the game wrote) decrypt.
#include <string_view>

#include "engine/platform/record_store.h"
#include "fuzz/fuzz_target.h"
#include "game/data/const.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  auto decoded = engine::DecodeRecordText(std::string_view(reinterpret_cast<const char*>(data), size), game::Const::ENCODE_PASSWORD);
  if (decoded.ok && decoded.json.size() > size * 2 + 64) __builtin_trap();  // decoding never grows the text
  return 0;
}
