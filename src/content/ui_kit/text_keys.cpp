#include "content/ui_kit/text_keys.h"

namespace content::ui_kit {
namespace {
std::set<std::string, std::less<>>& Keys() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}
}  // namespace

void TextKeys::Record(std::string_view key) {
  if (!Keys().contains(key)) Keys().emplace(key);
}

const std::set<std::string, std::less<>>& TextKeys::Used() { return Keys(); }

}  // namespace content::ui_kit
