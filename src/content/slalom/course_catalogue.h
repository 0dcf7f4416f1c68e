#pragma once

#include <vector>

#include "content/slalom/course_def.h"

namespace content::slalom {

// The authored courses in play order, unnamed (SlalomCourses names them).
std::vector<Course> CourseCatalogue();

}  // namespace content::slalom
