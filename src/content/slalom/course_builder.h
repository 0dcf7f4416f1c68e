#pragma once

#include "content/slalom/course_def.h"
#include "engine/core/game_object.h"

namespace content::slalom {

// Builds a course under `parent`, in the parent's space: a root named after the course holding
// the CarPosition (the start pose), the SlalomManager with the course's gates in driving order,
// and the obstacles.
engine::GameObject* BuildCourse(const Course& course, engine::Transform* parent);

}  // namespace content::slalom
