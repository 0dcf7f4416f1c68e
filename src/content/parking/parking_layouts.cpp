/*
 * Registers a build function for each parking layout under the layout's name.
 */
#include "content/parking/parking_layouts.h"

#include "content/parking/layout_builder.h"
#include "content/parking/layout_catalogue.h"

namespace content::parking {

void RegisterParkingLayouts(game::LayoutRegistry& registry, std::shared_ptr<const game::ParkedCarData> parkedCars) {
  for (const Layout& layout : ParkingLayouts()) {
    // The layout is captured by reference, so it must outlive the registered function; the car
    // data is kept alive by the copied pointer.
    registry.Register(layout.name, [&layout, parkedCars](engine::Transform* parent) {
      return BuildLayout(layout, parkedCars, parent);
    });
  }
}

}  // namespace content::parking
