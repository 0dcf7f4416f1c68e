#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// `livery export FILE` copies the stored decal livery (the configuration file's text) to FILE;
// `livery import FILE` checks FILE as a livery of this game (keys, counts, numbers in range,
// categories and images that exist) and, when it is one, makes it the stored livery: the
// configuration file and the baked texture, as leaving the decal editor would write them. A file
// that is refused leaves the stored livery as it was. FILE is opened as given; nothing else is
// made from its name. Returns the process exit code; messages go to err, one line each.
int RunLiveryCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace app
