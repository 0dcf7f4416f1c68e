// The slalom courses on the airfield's apron (x from -32 to 32, z from -20 to 190), from a
// straight of wide gates to long courses of narrow gates between cones and walls. Each course is
// drawn as its route; its gates lie on the route's runs, so the route is the way through.

#include "content/slalom/course_catalogue.h"

#include "content/slalom/course_draft.h"

namespace content::slalom {

std::vector<Course> CourseCatalogue() {
  std::vector<Course> courses;

  courses.push_back(CourseDraft("wide gates on a straight: drive through", 0, 0, 0)
                        .End(0, 120)
                        .Gate(0.2f, 9).Gate(0.4f, 9).Gate(0.6f, 9).Gate(0.8f, 9)
                        .Done());

  courses.push_back(CourseDraft("a gentle weave down the apron", 0, 0, 0)
                        .To(6, 35, 14).Gate(0.5f, 8)
                        .To(-6, 70, 14).Gate(0.5f, 8)
                        .To(6, 105, 14).Gate(0.5f, 8)
                        .End(0, 140).Gate(0.5f, 8)
                        .Done());

  courses.push_back(CourseDraft("weaving round cones", 0, 0, 0)
                        .To(-7, 25).Gate(0.55f, 7).Cone(-10.5f, 25)
                        .To(7, 50).Gate(0.5f, 7).Cone(10.5f, 50)
                        .To(-7, 75).Gate(0.5f, 7).Cone(-10.5f, 75)
                        .To(7, 100).Gate(0.5f, 7).Cone(10.5f, 100)
                        .End(0, 130).Gate(0.6f, 7)
                        .Done());

  courses.push_back(CourseDraft("a hairpin round a line of cones", 0, 0, 0)
                        .To(0, 70, 9).Gate(0.35f, 8).Gate(0.75f, 8)
                        .To(20, 70, 9)
                        .End(20, 0).Gate(0.3f, 8).Gate(0.7f, 8)
                        .ConeLine({10, 15}, {10, 55}, 6)
                        .Done());

  courses.push_back(CourseDraft("a weave of gates between cones", 0, 0, 0)
                        .To(-6, 28).ConedGate(0.55f, 5.5f)
                        .To(6, 56).ConedGate(0.5f, 5.5f)
                        .To(-6, 84).ConedGate(0.5f, 5.5f)
                        .To(6, 112).ConedGate(0.5f, 5.5f)
                        .End(0, 140).ConedGate(0.5f, 5.5f)
                        .Done());

  courses.push_back(CourseDraft("two hairpins, up, down and up again", -20, 0, 0)
                        .To(-20, 60, 8).Gate(0.4f, 7).Gate(0.8f, 7)
                        .To(0, 60, 8)
                        .To(0, 10, 8).Gate(0.5f, 7)
                        .To(20, 10, 8)
                        .End(20, 90).Gate(0.4f, 7).Gate(0.75f, 7)
                        .ConeLine({-10, 5}, {-10, 45}, 6)
                        .ConeLine({10, 25}, {10, 75}, 7)
                        .Done());

  courses.push_back(CourseDraft("gates along a wall", -18, 0, 0)
                        .To(-18, 40, 12).Gate(0.6f, 6)
                        .To(-8, 70, 12).Gate(0.5f, 6)
                        .To(-18, 100, 12).Gate(0.5f, 6)
                        .End(-18, 140).Gate(0.5f, 6)
                        .Wall({-22, 5}, {-22, 45})
                        .Wall({-22, 95}, {-22, 145})
                        .Barrier({-4, 55}, {-4, 85})
                        .Done());

  courses.push_back(CourseDraft("a hairpin in a box of walls", -12, 0, 0)
                        .To(-12, 80, 8).Gate(0.45f, 6.5f).Gate(0.85f, 6.5f)
                        .To(6, 80, 8)
                        .End(6, 0).ConedGate(0.3f, 6).ConedGate(0.7f, 6)
                        .Barrier({-3, 10}, {-3, 68})
                        .Wall({-18, 5}, {-18, 90})
                        .Wall({12, 5}, {12, 90})
                        .Wall({-18, 94}, {12, 94})
                        .Done());

  courses.push_back(CourseDraft("a long weave of narrow gates", 0, -10, 0)
                        .To(-6, 15, 9).Gate(0.5f, 5.5f).Cone(-9.5f, 15)
                        .To(6, 35, 9).Gate(0.5f, 5.5f).Cone(9.5f, 35)
                        .To(-6, 55, 9).Gate(0.5f, 5.5f).Cone(-9.5f, 55)
                        .To(6, 75, 9).Gate(0.5f, 5.5f).Cone(9.5f, 75)
                        .To(-6, 95, 9).Gate(0.5f, 5.5f).Cone(-9.5f, 95)
                        .To(6, 115, 9).Gate(0.5f, 5.5f).Cone(9.5f, 115)
                        .To(-6, 135, 9).Gate(0.5f, 5.5f).Cone(-9.5f, 135)
                        .End(0, 165).Gate(0.5f, 5.5f)
                        .Done());

  courses.push_back(CourseDraft("three lanes joined by hairpins, cones between", -20, -5, 0)
                        .To(-20, 60, 7).Gate(0.5f, 6).Gate(0.85f, 6)
                        .To(-4, 60, 7)
                        .To(-4, 15, 7).ConedGate(0.5f, 6)
                        .To(12, 15, 7)
                        .End(12, 120).Gate(0.35f, 6).Gate(0.7f, 6)
                        .ConeLine({-12, 0}, {-12, 45}, 7)
                        .ConeLine({4, 30}, {4, 100}, 9)
                        .Done());

  courses.push_back(CourseDraft("narrow gates between walls", 20, 0, 0)
                        .To(20, 50, 9).ConedGate(0.5f, 5)
                        .To(-5, 80, 9).Gate(0.5f, 5)
                        .To(-20, 130, 9).ConedGate(0.5f, 5)
                        .End(-20, 175).Gate(0.5f, 5)
                        .Wall({25, 5}, {25, 45})
                        .Barrier({8, 20}, {8, 50})
                        .Wall({-26, 110}, {-26, 180})
                        .Barrier({-13, 140}, {-13, 175})
                        .Done());

  courses.push_back(CourseDraft("the grand tour: hairpins, a diagonal and a run to the threshold", -22, -10, 0)
                        .To(-22, 60, 8).Gate(0.3f, 5.5f).Gate(0.7f, 5.5f)
                        .To(-6, 60, 8)
                        .To(-6, 10, 8).ConedGate(0.5f, 5.5f)
                        .To(10, 10, 8)
                        .To(10, 90, 9).Gate(0.3f, 5.5f).Gate(0.7f, 5.5f)
                        .To(-20, 130, 9).Gate(0.5f, 5)
                        .End(-20, 178).ConedGate(0.6f, 5)
                        .ConeLine({-14, 5}, {-14, 50}, 7)
                        .ConeLine({2, 20}, {2, 80}, 8)
                        .Done());

  return courses;
}

}  // namespace content::slalom
