#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <numeric>

#include "engine/platform/record_store.h"
#include "engine/platform/rijndael256.h"

namespace {

// A per-car record of the size the game writes (about 300 bytes of JSON, 640 bytes on disk).
constexpr std::string_view kRecord =
    R"({"carDatas":[{"iscu":false,"sp":1,"cc":3,"rm":2,"st":0,"hd":0,"ex":1,"bg":0,"wc":0,"gr":0,)"
    R"("spoilers":[true,true,false,false,false],"carColors":[true,false,false,true,false,false],)"
    R"("rims":[true,false,true,false],"stickers":[true,false,false],"hoods":[true,false],)"
    R"("exhausts":[true,true],"baggages":[true,false],"windowColors":[true,false],"grills":[true,false,false,false]}]})";
constexpr std::string_view kPassword = "bench-password";

engine::RecordSalt Salt() {
  engine::RecordSalt salt;
  std::iota(salt.begin(), salt.end(), 0);
  return salt;
}

engine::RecordIv Iv() {
  engine::RecordIv iv;
  std::iota(iv.begin(), iv.end(), 0xA0);
  return iv;
}

// A record store in a directory of its own, removed afterwards.
struct ScratchStore {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("marvek-record-bench-" + std::to_string(::getpid()));
  engine::RecordStore store{dir, std::string(kPassword)};
  ~ScratchStore() { std::filesystem::remove_all(dir); }
};

void BM_RecordEncode(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::EncodeRecordText(kRecord, kPassword, Salt(), Iv()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kRecord.size()));
}
BENCHMARK(BM_RecordEncode);

void BM_RecordDecode(benchmark::State& state) {
  const std::string file = engine::EncodeRecordText(kRecord, kPassword, Salt(), Iv()).value();
  for (auto _ : state) benchmark::DoNotOptimize(engine::DecodeRecordText(file, kPassword));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kRecord.size()));
}
BENCHMARK(BM_RecordDecode);

// The cipher alone, on a buffer larger than any record.
void BM_Rijndael256CbcEncrypt(benchmark::State& state) {
  const engine::Rijndael256 cipher(Salt());
  const std::vector<std::uint8_t> plaintext(4096, 0x5A);
  for (auto _ : state) benchmark::DoNotOptimize(cipher.EncryptCbc(Iv(), plaintext));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plaintext.size()));
}
BENCHMARK(BM_Rijndael256CbcEncrypt);

// Includes fresh random salt and vector and the atomic, flushed write.
void BM_RecordStoreSave(benchmark::State& state) {
  ScratchStore scratch;
  for (auto _ : state) {
    if (!scratch.store.Save("cd", kRecord)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_RecordStoreSave)->Unit(benchmark::kMicrosecond);

void BM_RecordStoreLoad(benchmark::State& state) {
  ScratchStore scratch;
  if (!scratch.store.Save("cd", kRecord)) state.SkipWithError("save failed");
  for (auto _ : state) benchmark::DoNotOptimize(scratch.store.Load("cd"));
}
BENCHMARK(BM_RecordStoreLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
