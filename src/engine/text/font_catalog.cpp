#include "engine/text/font_catalog.h"

namespace engine {

FontCatalog::FontCatalog(int atlasPageSize) : atlas_(atlasPageSize) {}

bool FontCatalog::LoadBundled(const std::filesystem::path& directory) {
  auto load = [&](BundledFont which) { return Font::Load(directory / BundledFontFileName(which)); };
  auto regular = load(BundledFont::Regular);
  auto bold = load(BundledFont::Bold);
  auto icons = load(BundledFont::Icons);
  if (icons) {
    if (regular) regular->AddFallback(icons);
    if (bold) bold->AddFallback(icons);
    Add(std::string(kIconFontName), icons);
  }
  if (bold) Add(std::string(kBoldFontName), bold);
  if (regular) {
    Add(std::string(kRegularFontName), regular);
    defaultName_ = kRegularFontName;
  }
  return regular && bold && icons;
}

void FontCatalog::Add(std::string name, std::shared_ptr<Font> font) {
  if (!font) return;
  if (defaultName_.empty()) defaultName_ = name;
  fonts_[std::move(name)] = std::move(font);
}

const Font* FontCatalog::Lookup(std::string_view name) const {
  auto it = fonts_.find(name);
  return it == fonts_.end() ? nullptr : it->second.get();
}

const Font* FontCatalog::Find(std::string_view name, bool bold) const {
  std::string_view base = name.empty() || !Lookup(name) ? std::string_view(defaultName_) : name;
  if (bold) {
    if (const Font* font = Lookup(std::string(base) + "-Bold")) return font;
  }
  return Lookup(base);
}

}  // namespace engine
