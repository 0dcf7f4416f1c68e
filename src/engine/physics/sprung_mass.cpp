#include "engine/physics/sprung_mass.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Solves A x = b for a symmetric 3 x 3 system; false when it is (nearly) singular.
bool Solve3(const glm::dmat3& a, const glm::dvec3& b, glm::dvec3& x, double scale) {
  double det = glm::determinant(a);
  if (std::fabs(det) <= 1e-9 * scale) return false;
  x = glm::inverse(a) * b;
  return true;
}
}  // namespace

std::vector<float> SplitSprungMass(float mass, const std::vector<Vector2>& offsets) {
  std::size_t n = offsets.size();
  std::vector<float> shares(n, n ? mass / static_cast<float>(n) : 0.0f);
  if (n < 2) return shares;

  double sx = 0, sz = 0, sxx = 0, szz = 0, sxz = 0;
  for (const Vector2& o : offsets) {
    sx += o.x;
    sz += o.y;
    sxx += double(o.x) * o.x;
    szz += double(o.y) * o.y;
    sxz += double(o.x) * o.y;
  }
  double count = static_cast<double>(n);
  double scale = count * (sxx + szz + 1.0) * (sxx + szz + 1.0);
  glm::dvec3 coeff(0);
  // Balance about both axes; failing that (wheels in a line) along the line only.
  glm::dmat3 full(count, sx, sz, sx, sxx, sxz, sz, sxz, szz);
  if (!Solve3(full, {mass, 0, 0}, coeff, scale)) {
    bool alongX = sxx - sx * sx / count >= szz - sz * sz / count;
    double s = alongX ? sx : sz, ss = alongX ? sxx : szz;
    double det = count * ss - s * s;
    if (std::fabs(det) <= 1e-9 * scale) return shares;
    double a = mass * ss / det, b = -mass * s / det;
    coeff = alongX ? glm::dvec3(a, b, 0) : glm::dvec3(a, 0, b);
  }

  double total = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double m = coeff.x + coeff.y * offsets[i].x + coeff.z * offsets[i].y;
    shares[i] = static_cast<float>(std::max(m, 0.0));
    total += shares[i];
  }
  if (total <= 0) return std::vector<float>(n, mass / static_cast<float>(n));
  for (float& m : shares) m = static_cast<float>(m * mass / total);
  return shares;
}

}  // namespace engine
