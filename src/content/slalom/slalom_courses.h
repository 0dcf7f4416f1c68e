#pragma once

#include <vector>

#include "content/slalom/course_def.h"
#include "game/levels/layout_registry.h"

namespace content::slalom {

// The slalom courses in play order, named slalom_01 to slalom_12. Difficulty grows: wide gates
// on a straight, then weaving, hairpins, gates between cones and along walls, and long courses
// of narrow gates.
const std::vector<Course>& SlalomCourses();

// Registers every course as a template building it under the parent it is given.
void RegisterSlalomCourses(game::LayoutRegistry& registry);

}  // namespace content::slalom
