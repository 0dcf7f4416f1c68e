#include "engine/render/scene/shader.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

std::vector<std::pair<std::string, const ShaderInfo*>>& Aliases() {
  static std::vector<std::pair<std::string, const ShaderInfo*>> aliases;
  return aliases;
}

}  // namespace

std::optional<Shader> Shader::Find(std::string_view name) {
  if (const ShaderInfo* info = FindShaderInfo(name)) return Shader(std::string(name), info);
  for (const auto& [alias, info] : Aliases()) {
    if (alias == name) return Shader(alias, info);
  }
  Log::Warning("shader \"{}\" not found", name);
  return std::nullopt;
}

bool Shader::AddAlias(std::string_view alias, std::string_view program) {
  const ShaderInfo* info = FindShaderInfo(program);
  if (!info) {
    Log::Error("shader alias \"{}\": there is no program \"{}\"", alias, program);
    return false;
  }
  for (auto& [name, target] : Aliases()) {
    if (name == alias) {
      target = info;
      return true;
    }
  }
  Aliases().emplace_back(std::string(alias), info);
  return true;
}

const ShaderProperty* Shader::FindProperty(std::string_view property) const {
  for (const ShaderProperty& p : info_->properties) {
    if (p.name == property) return &p;
  }
  return nullptr;
}

}  // namespace engine
