#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/shader_catalog.h"

namespace engine {

// A shader as materials name it. The devices run the built-in programs of shader_catalog.h
// ("lit", "unlit", "ui"); other names reach one of them through an alias that the game registers
// (a clipping decal shader, say, runs "unlit", which clips to "_Rect").
class Shader {
 public:
  // The shader of that name, or nothing (and a warning) when neither a program nor an alias
  // has it.
  static std::optional<Shader> Find(std::string_view name);
  // Makes `alias` run `program` from now on; false (and an error line) when `program` is not a
  // built-in program. An alias may be registered again with another program.
  static bool AddAlias(std::string_view alias, std::string_view program);

  // The name it was found by.
  const std::string& name() const { return name_; }
  // The built-in program it runs, as a device looks it up.
  std::string_view programName() const { return info_->name; }
  // The properties the program reads, with their defaults.
  const ShaderInfo& info() const { return *info_; }
  // The property of that name the program reads, or null.
  const ShaderProperty* FindProperty(std::string_view property) const;

  friend bool operator==(const Shader& a, const Shader& b) { return a.name_ == b.name_ && a.info_ == b.info_; }

 private:
  Shader(std::string name, const ShaderInfo* info) : name_(std::move(name)), info_(info) {}

  std::string name_;
  const ShaderInfo* info_;
};

}  // namespace engine
