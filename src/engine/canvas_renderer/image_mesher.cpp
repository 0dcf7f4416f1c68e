#include "engine/canvas_renderer/image_mesher.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// The direction a radial fill starts from, per Origin360 value: bottom, right, top, left.
constexpr float kOriginAngle[] = {-90.0f, 0.0f, 90.0f, 180.0f};
// Largest distance in pixels between a rounded corner's arc and the chords drawn for it.
constexpr float kArcTolerance = 0.1f;
constexpr int kMaxArcSegments = 24;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Segments per quarter circle so that the chords stay within kArcTolerance of the arc.
int ArcSegments(float radiusInPixels) {
  if (radiusInPixels <= kArcTolerance) return 1;
  float step = std::acos(std::clamp(1.0f - kArcTolerance / radiusInPixels, -1.0f, 1.0f));
  return std::clamp(static_cast<int>(std::ceil(0.25f * mathf::Pi / step)), 1, kMaxArcSegments);
}

// Sutherland-Hodgman against one axis-aligned half-plane: keeps p[axis] >= bound (or <= bound
// when `keepBelow`).
void ClipHalfPlane(const std::vector<Vector2>& in, std::vector<Vector2>& out, int axis, float bound, bool keepBelow) {
  out.clear();
  auto inside = [&](Vector2 p) { return keepBelow ? p[axis] <= bound : p[axis] >= bound; };
  for (std::size_t i = 0; i < in.size(); ++i) {
    Vector2 a = in[i], b = in[(i + 1) % in.size()];
    bool aIn = inside(a), bIn = inside(b);
    if (aIn) out.push_back(a);
    if (aIn != bIn) {
      float t = (bound - a[axis]) / (b[axis] - a[axis]);
      out.push_back(a + (b - a) * t);
    }
  }
}

}  // namespace

Rect SpriteUvRect(const Sprite* sprite) {
  if (!sprite || !sprite->texture || sprite->texture->Width() <= 0 || sprite->texture->Height() <= 0) {
    return {0, 0, 1, 1};
  }
  const float w = static_cast<float>(sprite->texture->Width());
  const float h = static_cast<float>(sprite->texture->Height());
  const Rect& r = sprite->rect;
  // The sprite's rectangle counts rows from the top; texture coordinates count from the bottom.
  return {r.x / w, 1.0f - (r.y + r.height) / h, r.width / w, r.height / h};
}

void ImageMesher::Build(const Image& image, const Rect& rect, const PixelTransform& toPixels, const Vector4& color,
                        UiGeometry& out) {
  if (!(rect.width > 0) || !(rect.height > 0)) return;
  const Sprite* sprite = image.sprite && image.sprite->texture ? image.sprite.get() : nullptr;
  if (image.type == ImageType::Sliced && sprite && sprite->border != Vector4(0.0f)) {
    BuildSliced(image, rect, toPixels, color, out);
    return;
  }
  if (image.type == ImageType::Filled && image.clampedFillAmount() <= 0.0f) return;

  const Rect drawn = image.DrawingRect(rect);
  if (!(drawn.width > 0) || !(drawn.height > 0)) return;
  MakeOutline(sprite ? 0.0f : image.cornerRadius, drawn, toPixels);
  if (image.isLinearFill()) {
    const Rect filled = image.FilledRect(rect);
    const int axis = image.fillMethod == FillMethod::Horizontal ? 0 : 1;
    ClipOutline(axis, filled.min()[axis], filled.max()[axis]);
  } else if (image.type == ImageType::Filled && image.clampedFillAmount() < 1.0f) {
    CutSector(image, drawn);
  }
  EmitOutline(drawn, sprite, toPixels, color, out);
}

void ImageMesher::MakeOutline(float cornerRadius, const Rect& drawn, const PixelTransform& toPixels) {
  outline_.clear();
  const float radius = std::min(cornerRadius, 0.5f * std::min(drawn.width, drawn.height));
  if (!(radius > 0)) {
    outline_.insert(outline_.end(), {drawn.min(), Vector2(drawn.xMax(), drawn.yMin()), drawn.max(),
                                     Vector2(drawn.xMin(), drawn.yMax())});
    return;
  }
  const int segments = ArcSegments(radius * std::min(toPixels.ScaleX(), toPixels.ScaleY()));
  // Counter-clockwise from the bottom-right corner's arc.
  const Vector2 centres[] = {{drawn.xMax() - radius, drawn.yMin() + radius},
                             {drawn.xMax() - radius, drawn.yMax() - radius},
                             {drawn.xMin() + radius, drawn.yMax() - radius},
                             {drawn.xMin() + radius, drawn.yMin() + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int k = 0; k <= segments; ++k) {
      float degrees =
          -90.0f + 90.0f * (static_cast<float>(corner) + static_cast<float>(k) / static_cast<float>(segments));
      float radians = degrees * mathf::Deg2Rad;
      outline_.push_back(centres[corner] + radius * Vector2(std::cos(radians), std::sin(radians)));
    }
  }
}

void ImageMesher::ClipOutline(int axis, float lo, float hi) {
  ClipHalfPlane(outline_, scratch_, axis, lo, false);
  ClipHalfPlane(scratch_, outline_, axis, hi, true);
}

void ImageMesher::CutSector(const Image& image, const Rect& drawn) {
  const Vector2 centre = drawn.center();
  const float start = kOriginAngle[mathf::Clamp(image.fillOrigin, 0, 3)];
  const float sweep = image.clampedFillAmount() * 360.0f;
  const float turn = image.fillClockwise ? -1.0f : 1.0f;  // clockwise turns to lower angles

  // Where the ray from the centre at `degrees` leaves the (convex) outline.
  auto hit = [&](float degrees) {
    const Vector2 d(std::cos(degrees * mathf::Deg2Rad), std::sin(degrees * mathf::Deg2Rad));
    float nearest = INFINITY;
    for (std::size_t i = 0; i < outline_.size(); ++i) {
      Vector2 p = outline_[i], edge = outline_[(i + 1) % outline_.size()] - p;
      float denominator = Cross(d, edge);
      if (std::abs(denominator) < 1e-9f) continue;
      float t = Cross(p - centre, edge) / denominator;
      float u = Cross(p - centre, d) / denominator;
      if (t >= 0 && u >= -1e-5f && u <= 1.0f + 1e-5f) nearest = std::min(nearest, t);
    }
    return std::isfinite(nearest) ? centre + d * nearest : centre;
  };

  swept_.clear();
  for (std::size_t i = 0; i < outline_.size(); ++i) {
    Vector2 d = outline_[i] - centre;
    float turned = mathf::Repeat360(turn * (std::atan2(d.y, d.x) * mathf::Rad2Deg - start));
    if (turned > 1e-3f && turned < sweep - 1e-3f) swept_.emplace_back(turned, static_cast<int>(i));
  }
  std::sort(swept_.begin(), swept_.end());
  scratch_.clear();
  scratch_.push_back(centre);
  scratch_.push_back(hit(start));
  for (const auto& [turned, index] : swept_) scratch_.push_back(outline_[static_cast<std::size_t>(index)]);
  scratch_.push_back(hit(start + turn * sweep));
  outline_.swap(scratch_);
}

void ImageMesher::EmitOutline(const Rect& drawn, const Sprite* sprite, const PixelTransform& toPixels,
                              const Vector4& color, UiGeometry& out) {
  if (outline_.size() < 3) return;
  const Rect uv = SpriteUvRect(sprite);
  const std::uint32_t first = out.VertexCount();
  indices_.clear();
  for (Vector2 p : outline_) {
    Vector2 t = (p - drawn.min()) / drawn.size();
    indices_.push_back(out.AddVertex(toPixels.Apply(p), uv.min() + t * uv.size(), color));
  }
  out.AddFan(indices_);
  out.Feather(indices_, first, sprite == nullptr);
}

void ImageMesher::BuildSliced(const Image& image, const Rect& rect, const PixelTransform& toPixels,
                              const Vector4& color, UiGeometry& out) {
  const Sprite& sprite = *image.sprite;
  const Rect uv = SpriteUvRect(&sprite);
  const float texW = static_cast<float>(sprite.texture->Width());
  const float texH = static_cast<float>(sprite.texture->Height());
  // Borders are in sprite pixels, one canvas unit each; a rectangle smaller than its borders
  // shrinks them in proportion so that the corners never overlap.
  const float left = std::min(sprite.border.x, sprite.rect.width), right = std::min(sprite.border.z, sprite.rect.width);
  const float bottom = std::min(sprite.border.y, sprite.rect.height),
              top = std::min(sprite.border.w, sprite.rect.height);
  const float fitX = left + right > rect.width ? rect.width / (left + right) : 1.0f;
  const float fitY = bottom + top > rect.height ? rect.height / (bottom + top) : 1.0f;

  const float xs[] = {rect.xMin(), rect.xMin() + left * fitX, rect.xMax() - right * fitX, rect.xMax()};
  const float us[] = {uv.xMin(), uv.xMin() + left / texW, uv.xMax() - right / texW, uv.xMax()};
  const float ys[] = {rect.yMin(), rect.yMin() + bottom * fitY, rect.yMax() - top * fitY, rect.yMax()};
  const float vs[] = {uv.yMin(), uv.yMin() + bottom / texH, uv.yMax() - top / texH, uv.yMax()};
  // A border of zero leaves no column (or row) of its own.
  int columns[4], rows[4];
  int nx = 0, ny = 0;
  for (int i = 0; i < 4; ++i) {
    if (nx == 0 || xs[i] != xs[columns[nx - 1]] || us[i] != us[columns[nx - 1]]) columns[nx++] = i;
    if (ny == 0 || ys[i] != ys[rows[ny - 1]] || vs[i] != vs[rows[ny - 1]]) rows[ny++] = i;
  }
  if (nx < 2 || ny < 2) return;

  const std::uint32_t first = out.VertexCount();
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      const int c = columns[i], r = rows[j];
      out.AddVertex(toPixels.Apply({xs[c], ys[r]}), {us[c], vs[r]}, color);
    }
  }
  auto at = [&](int i, int j) { return first + static_cast<std::uint32_t>(j * nx + i); };
  for (int j = 0; j + 1 < ny; ++j) {
    for (int i = 0; i + 1 < nx; ++i) out.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
  }
  // The grid's boundary, counter-clockwise from the bottom-left corner.
  indices_.clear();
  for (int i = 0; i < nx; ++i) indices_.push_back(at(i, 0));
  for (int j = 1; j < ny; ++j) indices_.push_back(at(nx - 1, j));
  for (int i = nx - 2; i >= 0; --i) indices_.push_back(at(i, ny - 1));
  for (int j = ny - 2; j > 0; --j) indices_.push_back(at(0, j));
  out.Feather(indices_, first, false);
}

}  // namespace engine::ui
