#include "content/parking/layout_catalogue.h"

#include <string>

namespace content::parking {

const std::vector<Layout>& ParkingLayouts() {
  static const std::vector<Layout> layouts = [] {
    std::vector<Layout> all;
    for (auto group : {OpenLotLayouts, BetweenCarsLayouts, LaneLayouts, ReverseLayouts, TightLayouts}) {
      for (Layout& layout : group()) all.push_back(std::move(layout));
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
      std::string number = std::to_string(i + 1);
      all[i].name = "parking_" + std::string(number.size() < 2 ? "0" : "") + number;
    }
    return all;
  }();
  return layouts;
}

}  // namespace content::parking
