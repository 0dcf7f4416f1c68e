#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Splits a body's mass over the wheels holding it up, given each wheel's horizontal offset
// (x, z) from the centre of mass in the body's frame, so that the shares add up to the mass
// and their weights balance about the centre: the least-squares shares m_i = a + b x_i + c z_i
// with sum m_i = mass, sum m_i x_i = 0 and sum m_i z_i = 0. Wheels in one line balance only
// along it; one wheel carries everything. Negative shares (a centre outside the wheels) are
// clamped to zero and the rest scaled back up to the mass.
std::vector<float> SplitSprungMass(float mass, const std::vector<Vector2>& offsets);

}  // namespace engine
