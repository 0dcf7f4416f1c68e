#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// The save inspector: `decode FILE` prints a record file's JSON text; `encode ID JSONFILE` writes
// the record file ID into the data directory. Returns the process exit code; messages go to err.
int RunSaveCommand(const std::vector<std::string>& words, const std::filesystem::path& dataDir, std::ostream& out,
                   std::ostream& err);

}  // namespace app
