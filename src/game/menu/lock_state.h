#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "game/data/enums.h"

namespace game {

// The lock icon of one part button in the garage catalogue. It sits on the icon's image, whose
// parent object (the part button) is named by the part index. While enabled it shows the icon
// exactly when the part is not owned by car 0 and hides it when the garage reports the part
// bought.
class LockState : public engine::Component {
 public:
  CarParts thisPart = CarParts::SPOILER;
  // The part index, read from the parent object's name when enabled.
  int index = 0;

  void OnEnable() override;
  void OnDisable() override;

  // Hides the icon when the part of kind `cp` and index `i` is this button's part.
  void Unlock(CarParts cp, int i);

  // A name read as a decimal integer (surrounding spaces allowed); 0 when it is not one.
  static int IndexFromName(std::string_view name);

 private:
  void ShowIcon(bool visible);
};

}  // namespace game
