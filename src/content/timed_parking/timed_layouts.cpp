#include "content/timed_parking/timed_layouts.h"

#include <fmt/format.h>

#include "content/timed_parking/timed_layout_builder.h"

namespace content::timed_parking {

const std::vector<TimedLayout>& TimedLayouts() {
  static const std::vector<TimedLayout> layouts = [] {
    std::vector<TimedLayout> all = StraightTimedLayouts();
    for (TimedLayout& layout : TurningTimedLayouts()) all.push_back(std::move(layout));
    for (std::size_t i = 0; i < all.size(); ++i) all[i].name = fmt::format("timed_{:02}", i + 1);
    return all;
  }();
  return layouts;
}

void RegisterTimedLayouts(game::LayoutRegistry& registry, std::shared_ptr<const game::ParkedCarData> parkedCars) {
  for (const TimedLayout& layout : TimedLayouts()) {
    registry.Register(layout.name, [&layout, parkedCars](engine::Transform* parent) {
      return BuildTimedLayout(layout, parkedCars, parent);
    });
  }
}

}  // namespace content::timed_parking
