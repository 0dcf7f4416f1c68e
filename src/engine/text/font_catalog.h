#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/font.h"
#include "engine/text/font_paths.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

// Names the bundled faces are registered under.
inline constexpr std::string_view kRegularFontName = "DejaVuSans";
inline constexpr std::string_view kBoldFontName = "DejaVuSans-Bold";
inline constexpr std::string_view kIconFontName = "FontAwesome";

// The fonts a renderer draws texts with, by name, and the one glyph atlas they share.
class FontCatalog {
 public:
  explicit FontCatalog(int atlasPageSize = 1024);

  // Loads the bundled regular, bold and icon faces from `directory`. The icon face becomes a
  // fallback of the two text faces, so icons and words mix in one string. False (and error
  // lines) when a face is missing; the faces that loaded stay usable.
  bool LoadBundled(const std::filesystem::path& directory = FontDirectory());

  // Registers a face under a name, replacing one of the same name. The first face added is the
  // default until LoadBundled makes the regular face the default.
  void Add(std::string name, std::shared_ptr<Font> font);

  // The face of a name; an empty or unknown name gives the default face. With `bold`, the face
  // named "<name>-Bold" when there is one (so "" or "DejaVuSans" with bold is DejaVuSans-Bold).
  // Null only while the catalog is empty.
  const Font* Find(std::string_view name, bool bold = false) const;

  GlyphAtlas& Atlas() { return atlas_; }
  const GlyphAtlas& Atlas() const { return atlas_; }

 private:
  const Font* Lookup(std::string_view name) const;

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, std::shared_ptr<Font>, NameHash, std::equal_to<>> fonts_;
  std::string defaultName_;
  GlyphAtlas atlas_;
};

}  // namespace engine
