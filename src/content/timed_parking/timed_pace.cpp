#include "content/timed_parking/timed_pace.h"

#include <algorithm>

#include "content/parking/route.h"

namespace content::timed_parking {

namespace {

constexpr float kStep = 0.1f;

}  // namespace

RouteTravel RouteMetres(const TimedLayout& layout) {
  RouteTravel metres;
  for (std::size_t i = 0; i < layout.routes.size() && i < layout.bays.size(); ++i) {
    const GroundPose& from = i == 0 ? layout.start : layout.bays[i - 1].pose;
    const parking::SampledRoute route = parking::SampleRoute(from, layout.routes[i], layout.bays[i].pose, kStep);
    for (std::size_t s = 1; s < route.samples.size(); ++s) {
      const float step =
          glm::distance(parking::RearAxleOf(route.samples[s - 1].car), parking::RearAxleOf(route.samples[s].car));
      (route.samples[s].reverse ? metres.reverse : metres.forward) += step;
    }
  }
  return metres;
}

float CarefulSeconds(const TimedLayout& layout) {
  std::size_t legs = 0;
  for (const Route& route : layout.routes) legs += route.legs.size();
  const float bays = static_cast<float>(layout.bays.size());
  const RouteTravel metres = RouteMetres(layout);
  return metres.forward / kCarefulSpeed + metres.reverse / kReverseSpeed + static_cast<float>(legs) * kLegSeconds +
         bays * (kBaySeconds + kRingSeconds);
}

float MinimumSpare(float carefulSeconds) { return std::max(8.0f, 0.2f * carefulSeconds); }

}  // namespace content::timed_parking
