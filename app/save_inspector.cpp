#include "app/save_inspector.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

#include "app/number_text.h"
#include "engine/platform/files.h"
#include "engine/platform/record_store.h"
#include "game/data/const.h"
#include "game/data/record_json.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// The deepest a record nests: the car record's slots hold ownership arrays (object, array,
// object, array). Anything much deeper is no record, and is refused before it is parsed.
constexpr int kMaxNesting = 8;
// A record's JSON text is a few kilobytes; a file far beyond that is no record either.
constexpr std::uintmax_t kMaxJsonBytes = 1u << 20;

// How deep brackets nest in JSON text, outside its strings.
int Nesting(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// Reads the text with the game's own reader of the record `id` and writes it back in the
// stored form; nothing when the reader refuses it.
std::optional<std::string> ReadBack(const std::string& id, const std::string& compact) {
  auto again = [](const auto& record) -> std::optional<std::string> {
    if (!record) return std::nullopt;
    return game::ToJson(*record);
  };
  if (id == game::Const::GAME_DATA_FILE) return again(game::ParseRecord<game::GameData>(compact));
  if (id == game::Const::CAR_DATA_FILE) return again(game::ParseRecord<game::CarData>(compact));
  return again(game::ParseRecord<game::FirstCarFeatures>(compact));
}

// Where the given JSON and the record read back from it differ: a member the record does not
// have, or a value the game would read as something else (a number where a flag belongs, an
// enumeration by number). Empty when every member given is read as given.
std::string Difference(const Json& given, const Json& read, const std::string& at) {
  if (given.is_object()) {
    if (!read.is_object()) return at + " is not an object";
    for (const auto& [name, value] : given.items()) {
      std::string member = at.empty() ? "'" + QuoteInput(name) + "'" : at + "." + QuoteInput(name);
      if (!read.contains(name)) return "member " + member + " is not one of the record's";
      if (std::string d = Difference(value, read[name], member); !d.empty()) return d;
    }
    return {};
  }
  if (given.is_array()) {
    if (!read.is_array() || read.size() != given.size()) return at + " is not read as given";
    for (std::size_t i = 0; i < given.size(); ++i) {
      if (std::string d = Difference(given[i], read[i], at + "[" + std::to_string(i) + "]"); !d.empty()) return d;
    }
    return {};
  }
  if (given != read) return "member " + at + " is read as " + read.dump() + ", not as given";
  return {};
}

int Decode(const std::string& file, std::ostream& out, std::ostream& err) {
  auto bytes = engine::files::ReadText(file);
  if (!bytes) {
    err << "marvek: cannot read " << file << "\n";
    return 1;
  }
  auto decoded = engine::DecodeRecordText(*bytes, game::Const::ENCODE_PASSWORD);
  if (!decoded.ok) {
    err << "marvek: " << file << " is not a readable record: " << decoded.error << "\n";
    return 1;
  }
  out << decoded.json << "\n";
  return 0;
}

int Encode(const std::string& id, const std::string& jsonFile, const std::filesystem::path& dataDir,
           std::ostream& out, std::ostream& err) {
  const std::string& gd = game::Const::GAME_DATA_FILE;
  const std::string& cd = game::Const::CAR_DATA_FILE;
  const std::string& fc = game::Const::FIRST_CAR_DETAIL;
  if (id != gd && id != cd && id != fc) {
    err << "marvek: '" << QuoteInput(id) << "' is not a record identifier (use " << gd << ", " << cd << " or " << fc
        << ")\n";
    return 2;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(jsonFile, error)) {
    err << "marvek: cannot read " << QuoteInput(jsonFile) << ": not a file\n";
    return 1;
  }
  if (std::filesystem::file_size(jsonFile, error) > kMaxJsonBytes) {
    err << "marvek: " << QuoteInput(jsonFile) << " is larger than a record can be (" << (kMaxJsonBytes >> 10)
        << " KB)\n";
    return 1;
  }
  auto text = engine::files::ReadText(jsonFile);
  if (!text) {
    err << "marvek: cannot read " << QuoteInput(jsonFile) << "\n";
    return 1;
  }
  if (Nesting(*text) > kMaxNesting) {
    err << "marvek: " << QuoteInput(jsonFile) << " nests deeper than a record does (" << kMaxNesting << " levels)\n";
    return 1;
  }
  // The stored form is compact JSON in the record's own member order, so keep the order given.
  auto json = Json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    err << "marvek: " << QuoteInput(jsonFile) << " is not valid JSON\n";
    return 1;
  }
  const std::string compact = json.dump();
  auto readBack = ReadBack(id, compact);
  std::string difference = readBack ? Difference(json, Json::parse(*readBack), "") : "the game cannot read it";
  if (!json.is_object()) difference = "a record is a JSON object";
  if (!difference.empty()) {
    err << "marvek: " << QuoteInput(jsonFile) << " is not a " << id << " record: " << difference << "\n";
    return 1;
  }
  engine::RecordStore store(dataDir, game::Const::ENCODE_PASSWORD);
  if (!store.Save(id, compact)) {
    err << "marvek: cannot write " << store.PathOf(id).string() << "\n";
    return 1;
  }
  out << "wrote " << store.PathOf(id).string() << "\n";
  return 0;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& words, const std::filesystem::path& dataDir, std::ostream& out,
                   std::ostream& err) {
  if (words.size() == 2 && words[0] == "decode") return Decode(words[1], out, err);
  if (words.size() == 3 && words[0] == "encode") return Encode(words[1], words[2], dataDir, out, err);
  err << "usage: marvek save decode FILE\n"
         "       marvek save encode ID JSONFILE [--data-dir DIR]\n";
  return 2;
}

}  // namespace app
