#pragma once

#include <set>
#include <string>
#include <string_view>

namespace content::ui_kit {

// The localisation keys the screens' builders have asked for during this run, so a check can
// make sure each one has a text in every language. Builders record a key when they make a
// localised label; code that writes a localised text itself records its key too.
class TextKeys {
 public:
  static void Record(std::string_view key);
  static const std::set<std::string, std::less<>>& Used();
};

}  // namespace content::ui_kit
