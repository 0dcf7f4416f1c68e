#pragma once

#include <string>

#include "content/slalom/course_def.h"

namespace content::slalom {

// Authoring help for the course list: a course is drawn as the runs of its route, corner by
// corner, and its gates are put on those runs, so a gate always lies across the way it is
// driven. Coordinates are metres on the airfield (x right, z down the track from the start).
class CourseDraft {
 public:
  // The car starts at (x, z) facing `heading`.
  CourseDraft(std::string idea, float x, float z, float heading);

  // The route's next corner, rounded at `radius`.
  CourseDraft& To(float x, float z, float radius = 10.0f);
  // The route's end; the car faces along its last run there.
  CourseDraft& End(float x, float z);
  // A gate across the run that ends at the point last added, `t` of the way along it (0: the
  // run's start, 1: its end), `offset` metres to the run's right, `width` metres wide.
  CourseDraft& Gate(float t, float width, float offset = 0.0f);
  // The same gate with a cone just outside each post: the opening is all there is.
  CourseDraft& ConedGate(float t, float width, float offset = 0.0f);
  CourseDraft& Add(const Prop& prop);
  CourseDraft& Cone(float x, float z);
  // `count` cones evenly from a to b, both ends included.
  CourseDraft& ConeLine(Vector2 a, Vector2 b, int count);
  // A straight low wall or plastic barrier from a to b.
  CourseDraft& Wall(Vector2 a, Vector2 b);
  CourseDraft& Barrier(Vector2 a, Vector2 b);

  Course Done() const;

 private:
  Vector2 RunStart() const;
  Vector2 RunEnd() const;
  GroundPose OnRun(float t, float offset) const;

  Course course_;
  Vector2 lastPoint_;
  Vector2 previousPoint_;
  bool ended_ = false;
};

}  // namespace content::slalom
