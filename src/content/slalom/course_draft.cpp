#include "content/slalom/course_draft.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace content::slalom {
namespace {

// Cones beside a gate stand this far outside its posts' inner faces.
constexpr float kFlankCone = 0.9f;

}  // namespace

CourseDraft::CourseDraft(std::string idea, float x, float z, float heading) {
  course_.idea = std::move(idea);
  course_.start = {x, z, heading};
  course_.route.legs.emplace_back();
  lastPoint_ = parking::RearAxleOf(course_.start);
  previousPoint_ = lastPoint_ - course_.start.Forward();
}

CourseDraft& CourseDraft::To(float x, float z, float radius) {
  if (ended_) throw std::logic_error("a corner after the end of a course");
  course_.route.legs.back().points.push_back({x, z, radius});
  previousPoint_ = lastPoint_;
  lastPoint_ = {x, z};
  return *this;
}

CourseDraft& CourseDraft::End(float x, float z) {
  if (ended_) throw std::logic_error("a course ended twice");
  previousPoint_ = lastPoint_;
  lastPoint_ = {x, z};
  const float heading = parking::HeadingOf(lastPoint_ - previousPoint_);
  const Vector2 middle = parking::MiddleFromRearAxle(lastPoint_, heading);
  course_.finish = {middle.x, middle.y, heading};
  ended_ = true;
  return *this;
}

Vector2 CourseDraft::RunStart() const { return previousPoint_; }
Vector2 CourseDraft::RunEnd() const { return lastPoint_; }

GroundPose CourseDraft::OnRun(float t, float offset) const {
  const Vector2 a = RunStart(), b = RunEnd();
  const GroundPose along{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, parking::HeadingOf(b - a)};
  return along.Moved(offset, 0.0f);
}

CourseDraft& CourseDraft::Gate(float t, float width, float offset) {
  course_.gates.push_back({OnRun(t, offset), width});
  return *this;
}

CourseDraft& CourseDraft::ConedGate(float t, float width, float offset) {
  Gate(t, width, offset);
  const GroundPose& gate = course_.gates.back().pose;
  for (float side : {-1.0f, 1.0f}) {
    const Vector2 at = gate.Local(side * (0.5f * width + kFlankCone), 0.0f);
    Cone(at.x, at.y);
  }
  return *this;
}

CourseDraft& CourseDraft::Add(const Prop& prop) {
  course_.props.push_back(prop);
  return *this;
}

CourseDraft& CourseDraft::Cone(float x, float z) { return Add({PropKind::Cone, {x, z, 0.0f}, {}}); }

CourseDraft& CourseDraft::ConeLine(Vector2 a, Vector2 b, int count) {
  for (int i = 0; i < count; ++i) {
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
    Cone(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
  }
  return *this;
}

namespace {

Prop Run(PropKind kind, Vector2 a, Vector2 b, float depth) {
  const Vector2 middle = 0.5f * (a + b);
  // A run's size is its length across its pose, so the pose faces across the run.
  const float heading = parking::HeadingOf(b - a) - 90.0f;
  return {kind, {middle.x, middle.y, heading}, {glm::length(b - a), depth}};
}

}  // namespace

CourseDraft& CourseDraft::Wall(Vector2 a, Vector2 b) { return Add(Run(PropKind::Wall, a, b, 0.4f)); }
CourseDraft& CourseDraft::Barrier(Vector2 a, Vector2 b) { return Add(Run(PropKind::Barrier, a, b, 0.6f)); }

Course CourseDraft::Done() const {
  if (!ended_) throw std::logic_error("a course without an end");
  if (course_.gates.empty()) throw std::logic_error("a course without gates");
  return course_;
}

}  // namespace content::slalom
