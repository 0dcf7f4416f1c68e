#include "engine/platform/record_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <numeric>

#include "engine/core/log.h"
#include "engine/platform/base64.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/rijndael256.h"
#include "engine/platform/scratch_directory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kGd =
    R"({"ownedCarIndex":0,"playerMoney":1500,"skillLevel":2,"unlockedParking":7,"unlockedSlalom":3,)"
    R"("unlockedDrift":1,"isRemovedAds":false,"isAirport":false,"isCity":false,"isPurchasedAllParts":false})";

RecordSalt FixedSalt() {
  RecordSalt salt;
  std::iota(salt.begin(), salt.end(), 0x00);
  return salt;
}

RecordIv FixedIv() {
  RecordIv iv;
  std::iota(iv.begin(), iv.end(), 0xA0);
  return iv;
}

std::string ContentOf(const fs::path& path) { return files::ReadText(path).value_or("<missing>"); }

TEST(RecordText, ReproducesTheReferenceFilesAndDecodesThem) {
  for (std::string name : {"gd", "cd-without-grills", "fc"}) {
    SCOPED_TRACE(name);
    const std::string dir = MARVEK_SOURCE_DIR "/tests/data/records/";
    auto file = files::ReadText(dir + name);
    auto json = files::ReadText(dir + name + ".json");
    ASSERT_TRUE(file && json);

    EXPECT_EQ(EncodeRecordText(*json, "quvotem", FixedSalt(), FixedIv()), *file);
    DecodedRecord decoded = DecodeRecordText(*file, "quvotem");
    EXPECT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.json, *json);
    EXPECT_EQ(DecodeRecordText(std::string_view(*file).substr(kBom.size()), "quvotem").json, *json);
  }
}

// A record file whose encryption layer is sound but whose inner text is the given one.
std::string FileWithInnerText(std::string_view innerText, std::string_view password) {
  RecordSalt salt = FixedSalt();
  RecordIv iv = FixedIv();
  std::array<std::uint8_t, Rijndael256::kKeySize> key;
  EXPECT_TRUE(DeriveKeyPbkdf2HmacSha1(password, salt, 10, key));
  std::vector<std::uint8_t> payload(salt.begin(), salt.end());
  payload.insert(payload.end(), iv.begin(), iv.end());
  auto ciphertext = Rijndael256(key).EncryptCbc(iv, std::vector<std::uint8_t>(innerText.begin(), innerText.end()));
  payload.insert(payload.end(), ciphertext.begin(), ciphertext.end());
  return std::string(kBom) + Base64Encode(payload);
}

class RecordStoreTest : public testing::Test {
 protected:
  static constexpr std::string_view kPassword = "pw-Xq7#record";

  void SetUp() override {
    ASSERT_FALSE(root.Path().empty());
    previousSink = Log::SetSink([this](LogLevel level, std::string_view line) { logs.push_back({level, std::string(line)}); });
  }

  void TearDown() override {
    Log::SetSink(previousSink);
    for (const auto& entry : logs) EXPECT_THAT(entry.second, Not(HasSubstr(std::string(kPassword))));
  }

  std::vector<std::string> Lines(LogLevel level) const {
    std::vector<std::string> lines;
    for (const auto& [l, line] : logs) {
      if (l == level) lines.push_back(line);
    }
    return lines;
  }

  std::vector<std::string> DirectoryNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static void WriteRaw(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  ScratchDirectory root;
  // The store's directory does not exist until the first save.
  const fs::path dir = root / "persistent" / "data";
  RecordStore store{dir, std::string(kPassword)};
  std::vector<std::pair<LogLevel, std::string>> logs;
  Log::Sink previousSink;
};

TEST_F(RecordStoreTest, SavesFreshlyEncryptedFilesThatLoadBack) {
  const std::string json = R"({"plate":"İSTANBUL ş","n":[1,2]})";
  ASSERT_TRUE(store.Save("cd", json));
  const std::string first = ContentOf(dir / "cd");
  ASSERT_TRUE(store.Save("cd", json));
  const std::string second = ContentOf(dir / "cd");

  EXPECT_EQ(store.PathOf("cd"), dir / "cd");
  EXPECT_THAT(first, StartsWith(std::string(kBom)));
  EXPECT_NE(first, second);
  EXPECT_EQ(DecodeRecordText(first, kPassword).json, json);
  EXPECT_EQ(DecodeRecordText(second, kPassword).json, json);
  EXPECT_FALSE(DecodeRecordText(second, "quvotem").ok);

  RecordLoad load = store.Load("cd");
  EXPECT_EQ(load.status, RecordLoadStatus::Ok);
  EXPECT_EQ(load.json, json);
  EXPECT_TRUE(store.Exists("cd"));
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"cd"});
  EXPECT_TRUE(logs.empty());
}

TEST_F(RecordStoreTest, MissingRecordWarnsOnlyWhenRead) {
  EXPECT_FALSE(store.Exists("gd"));
  EXPECT_TRUE(logs.empty());
  RecordLoad load = store.Load("gd");
  EXPECT_EQ(load.status, RecordLoadStatus::Missing);
  EXPECT_EQ(Lines(LogLevel::Warning).size(), 1u);
  EXPECT_TRUE(Lines(LogLevel::Error).empty());
  EXPECT_FALSE(fs::exists(dir));
}

TEST_F(RecordStoreTest, RejectsIdentifiersThatAreNotPlainFileNames) {
  for (std::string_view id : {"", ".", "..", "../gd", "a/b"}) {
    SCOPED_TRACE(std::string(id));
    EXPECT_FALSE(store.Save(id, kGd));
    EXPECT_FALSE(store.Exists(id));
    EXPECT_EQ(store.Load(id).status, RecordLoadStatus::Missing);
  }
  EXPECT_FALSE(fs::exists(root / "persistent" / "gd"));
  EXPECT_FALSE(fs::exists(dir));
}

TEST_F(RecordStoreTest, UnreadableFilesAreMovedAsideAndReported) {
  const std::string valid = EncodeRecordText(kGd, kPassword, FixedSalt(), FixedIv()).value();
  std::vector<std::uint8_t> raw = Base64Decode(std::string_view(valid).substr(kBom.size())).value();
  auto fileOf = [](std::span<const std::uint8_t> bytes) { return std::string(kBom) + Base64Encode(bytes); };
  struct Case {
    std::string name, bytes, error;
  };
  const Case cases[] = {
      {"empty", "", "too short"},
      {"garbage", "this is not a record at all", "Base64"},
      {"cut mid-text", valid.substr(0, valid.size() / 2 + 1), "Base64"},
      {"salt and vector only", fileOf(std::span(raw).first(64)), "too short"},
      {"part of a block", fileOf(std::span(raw).first(64 + 40)), "whole number of blocks"},
      {"cut by a block", fileOf(std::span(raw).first(raw.size() - 32)), "decrypt"},
      {"wrong password", EncodeRecordText(kGd, "another password", FixedSalt(), FixedIv()).value(), "decrypt"},
      {"inner text not Base64", FileWithInnerText("{\"not\":\"base64\"}", kPassword), "not Base64"},
      {"record not UTF-8", FileWithInnerText(Base64Encode(std::string(kBom) + "{\"a\":\"\xC3\x28\"}"), kPassword), "UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logs.clear();
    WriteRaw(dir / "gd", c.bytes);

    RecordLoad load = store.Load("gd");
    EXPECT_EQ(load.status, RecordLoadStatus::Unreadable);
    EXPECT_THAT(load.error, HasSubstr(c.error));
    EXPECT_FALSE(fs::exists(dir / "gd"));
    EXPECT_EQ(load.movedTo.parent_path(), dir);
    EXPECT_THAT(load.movedTo.filename().string(), StartsWith("gd.unreadable-"));
    EXPECT_EQ(ContentOf(load.movedTo), c.bytes);
    ASSERT_EQ(Lines(LogLevel::Error).size(), 1u);
    EXPECT_THAT(Lines(LogLevel::Error)[0], HasSubstr((dir / "gd").string()));

    ASSERT_TRUE(store.Save("gd", kGd));
    EXPECT_EQ(store.Load("gd").json, kGd);
    EXPECT_EQ(ContentOf(load.movedTo), c.bytes);
    fs::remove(dir / "gd");
  }
  // Every damaged copy was kept under its own name.
  EXPECT_EQ(DirectoryNames().size(), std::size(cases));
}

// An editor or a copy through a text tool adds a final line break; white space around the Base64
// text, at either level, is not damage. The store still writes none.
TEST_F(RecordStoreTest, WhiteSpaceAroundTheTextIsAccepted) {
  const std::string valid = EncodeRecordText(kGd, kPassword, FixedSalt(), FixedIv()).value();
  const std::string base64 = valid.substr(kBom.size());
  const std::string innerWithSpace = FileWithInnerText(
      "\r\n " + Base64Encode(std::string(kBom) + std::string(kGd)) + " \n", kPassword);
  const std::string cases[] = {
      valid + "\n", valid + "\r\n", valid + " \t\n\n", "\n " + valid, std::string(kBom) + "  " + base64 + "\n",
      " " + valid + "\v\f", innerWithSpace,
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 8)));
    WriteRaw(dir / "gd", bytes);
    RecordLoad load = store.Load("gd");
    EXPECT_EQ(load.status, RecordLoadStatus::Ok);
    EXPECT_EQ(load.json, kGd);
    EXPECT_EQ(ContentOf(dir / "gd"), bytes);
  }
  EXPECT_TRUE(logs.empty());
  ASSERT_TRUE(store.Save("gd", kGd));
  const std::string written = ContentOf(dir / "gd");
  EXPECT_EQ(written.find_first_of(" \t\r\n"), std::string::npos);
}

TEST_F(RecordStoreTest, SetAsideMovesTheFileAndNamesIt) {
  ASSERT_TRUE(store.Save("gd", kGd));
  const std::string bytes = ContentOf(dir / "gd");
  const fs::path aside = store.SetAside("gd", "wrong value for isCity");
  EXPECT_FALSE(fs::exists(dir / "gd"));
  EXPECT_THAT(aside.filename().string(), StartsWith("gd.unreadable-"));
  EXPECT_EQ(ContentOf(aside), bytes);
  ASSERT_EQ(Lines(LogLevel::Error).size(), 1u);
  EXPECT_THAT(Lines(LogLevel::Error)[0], HasSubstr((dir / "gd").string()));
  EXPECT_THAT(Lines(LogLevel::Error)[0], HasSubstr("isCity"));
  // A second copy set aside in the same second gets a name of its own.
  ASSERT_TRUE(store.Save("gd", kGd));
  const fs::path second = store.SetAside("gd", "again");
  EXPECT_NE(second, aside);
  EXPECT_EQ(ContentOf(aside), bytes);
  EXPECT_TRUE(store.SetAside("gd", "no file").empty());
}

// A save killed between creating its temporary file and renaming it leaves the temporary file;
// the next start removes those, and only those.
TEST_F(RecordStoreTest, StaleTemporaryFilesOfOurOwnNamingAreRemoved) {
  const std::vector<std::string> ours{"gd.tmp-AbC123", "preferences.json.tmp-x9y8z7", "cd.tmp-000000"};
  const std::vector<std::string> others{"gd", "notes.tmp-abc", "gd.tmp-abcdefg", ".tmp-abcdef", "gd.tmp-ab_def",
                                        "photo.tmp"};
  for (const auto& name : ours) WriteRaw(dir / name, "partial");
  for (const auto& name : others) WriteRaw(dir / name, "keep");
  fs::create_directories(dir / "sub.tmp-QWERTY");  // a folder is not a file we wrote
  const fs::path target = root / "outside";
  WriteRaw(target, "target");
  fs::create_symlink(target, dir / "fc.tmp-LINKED");

  EXPECT_EQ(files::RemoveStaleTemporaries(dir), 4);
  std::vector<std::string> expected = others;
  expected.push_back("sub.tmp-QWERTY");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(DirectoryNames(), expected);
  EXPECT_EQ(ContentOf(target), "target");
  EXPECT_EQ(files::RemoveStaleTemporaries(root / "missing"), 0);
}

// Limits the size of files this process may write, so a write fails part way.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::signal(SIGXFSZ, previousHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous{};
  void (*previousHandler)(int);
};

TEST_F(RecordStoreTest, FailedSaveKeepsTheOldRecord) {
  ASSERT_TRUE(store.Save("gd", kGd));
  {
    FileSizeLimit limit(100);
    EXPECT_FALSE(store.Save("gd", std::string(kGd) + std::string(300, ' ')));
  }
  RecordLoad load = store.Load("gd");
  EXPECT_EQ(load.status, RecordLoadStatus::Ok);
  EXPECT_EQ(load.json, kGd);
  EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"gd"});
}

}  // namespace
}  // namespace engine
