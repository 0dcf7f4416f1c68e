#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_loop.h"
#include "app/livery_command.h"
#include "app/save_inspector.h"
#include "engine/platform/data_directory.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.options) {
    std::cerr << "marvek: " << parsed.error << " (marvek --help lists the options)\n";
    return 2;
  }
  const app::Options& options = *parsed.options;
  if (options.help) {
    std::cout << app::UsageText();
    return 0;
  }
  if (!options.dataDir.empty()) engine::DataDirectory::Set(options.dataDir);
  if (!options.saveCommand.empty()) {
    return app::RunSaveCommand(options.saveCommand, engine::DataDirectory::Get(), std::cout, std::cerr);
  }
  if (!options.liveryCommand.empty()) return app::RunLiveryCommand(options.liveryCommand, std::cout, std::cerr);
  return app::RunGame(options);
}
