#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

// The sliding rows of a level-complete panel. When it starts, the rows (top first) slide in one
// after the other, 0.5 s apart: each to anchored x 0 over 0.3 s (ease in-back) with the slide
// sound. The last row also rises to anchored y 0, starting 0.5 s after the second-to-last row
// begins, so it moves on both axes.
class CompleteAnimation : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kInterval = 0.5f;

  std::shared_ptr<const engine::AudioClip> slideClip;
  std::vector<engine::Ref<engine::ui::RectTransform>> slidingObjects;
  engine::Ref<engine::AudioSource> soundPlayer;  // its own player

  void Start() override;

 private:
  engine::Coroutine Slide();
};

}  // namespace game
