#include "app/save_inspector.h"

#include <nlohmann/json.hpp>

#include <ostream>

#include "engine/platform/files.h"
#include "engine/platform/record_store.h"
#include "game/data/const.h"

namespace app {
namespace {

// Record identifiers are plain file names: no separators, no parent references.
bool IsPlainIdentifier(const std::string& id) {
  if (id.empty() || id == "." || id == "..") return false;
  for (char c : id) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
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
  if (!IsPlainIdentifier(id)) {
    err << "marvek: '" << id << "' is not a record identifier (use a plain name such as gd, cd or fc)\n";
    return 2;
  }
  auto text = engine::files::ReadText(jsonFile);
  if (!text) {
    err << "marvek: cannot read " << jsonFile << "\n";
    return 1;
  }
  // The stored form is compact JSON in the record's own member order, so keep the order given.
  auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    err << "marvek: " << jsonFile << " is not valid JSON\n";
    return 1;
  }
  engine::RecordStore store(dataDir, game::Const::ENCODE_PASSWORD);
  if (!store.Save(id, json.dump())) {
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
