#include "content/slalom/slalom_courses.h"

#include <fmt/format.h>

#include "content/slalom/course_builder.h"
#include "content/slalom/course_catalogue.h"

namespace content::slalom {

const std::vector<Course>& SlalomCourses() {
  static const std::vector<Course> courses = [] {
    std::vector<Course> all = CourseCatalogue();
    for (std::size_t i = 0; i < all.size(); ++i) {
      all[i].name = fmt::format("slalom_{:02}", i + 1);
    }
    return all;
  }();
  return courses;
}

void RegisterSlalomCourses(game::LayoutRegistry& registry) {
  for (const Course& course : SlalomCourses()) {
    registry.Register(course.name, [&course](engine::Transform* parent) { return BuildCourse(course, parent); });
  }
}

}  // namespace content::slalom
