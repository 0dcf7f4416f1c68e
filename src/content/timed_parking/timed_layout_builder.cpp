#include "content/timed_parking/timed_layout_builder.h"

#include <string>

#include "content/parking/layout_builder.h"
#include "content/parking/markings.h"
#include "content/parking/target_bay.h"
#include "game/levels/car_position.h"
#include "game/levels/finish_position.h"

namespace content::timed_parking {

parking::Bay PaintedBay(const TimedBay& bay) { return {bay.pose, kBayWidth, kBayLength, bay.lines}; }

parking::TargetBay AsTarget(const TimedBay& bay) { return {bay.pose, kBayWidth, kBayLength, bay.reverse}; }

engine::GameObject* BuildTimedLayout(const TimedLayout& layout,
                                     const std::shared_ptr<const game::ParkedCarData>& parkedCars,
                                     engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(layout.name, parent);
  parking::PosedChild(root->transform(), "CarPosition", layout.start)->AddComponent<game::CarPosition>();

  // The bays are painted with the lot's other free bays.
  parking::Layout lot = layout.lot;
  lot.name = layout.name;
  for (const TimedBay& bay : layout.bays) lot.empty.push_back(PaintedBay(bay));
  parking::BuildLayoutSurroundings(lot, parkedCars, root->transform());

  for (std::size_t i = 0; i < layout.bays.size(); ++i) {
    const TimedBay& bay = layout.bays[i];
    engine::GameObject* holder = parking::PosedChild(root->transform(), "Bay " + std::to_string(i + 1), bay.pose);
    holder->AddComponent<game::FinishPosition>();
    // The volumes are laid out in the bay's own space: the bay at the holder's origin.
    TimedBay local = bay;
    local.pose = {};
    parking::BuildBayVolumes(AsTarget(local), parking::kLineWidth, holder->transform());
  }
  return root;
}

}  // namespace content::timed_parking
