#include "game/garage/car_label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/mesh_data.h"
#include "engine/render/scene/mesh.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/text/font_catalog.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"

namespace game {
namespace {

// The faces labels are painted with, loaded on first use and shared by every label.
engine::FontCatalog& Fonts() {
  static engine::FontCatalog* fonts = [] {
    auto* catalog = new engine::FontCatalog(512);
    catalog->LoadBundled();
    return catalog;
  }();
  return *fonts;
}

const std::shared_ptr<engine::Mesh>& Quad() {
  static const auto quad = std::make_shared<engine::Mesh>(engine::QuadMesh());
  return quad;
}

}  // namespace

void CarLabel::Awake() {
  renderer_ = gameObject()->GetComponent<engine::MeshRenderer>();
  if (!renderer_) renderer_ = gameObject()->AddComponent<engine::MeshRenderer>();
  renderer_->mesh = Quad();
  material_ = std::make_shared<engine::Material>("unlit");
  material_->name = "carLabel";
  material_->SetTransparent(true);
  renderer_->setSharedMaterial(material_);
  transform()->setLocalScale({size.x, size.y, 1.0f});
  if (!painted_) renderer_->setEnabled(false);
}

void CarLabel::SetText(std::string_view text) {
  text_ = std::string(text);
  painted_ = true;
  Paint();
}

const engine::Image* CarLabel::picture() const { return texture_ ? &texture_->image() : nullptr; }

void CarLabel::Paint() {
  if (!renderer_) return;
  transform()->setLocalScale({size.x, size.y, 1.0f});
  const int width = std::max(8, static_cast<int>(std::lround(size.x * resolution)));
  const int height = std::max(8, static_cast<int>(std::lround(size.y * resolution)));
  engine::Image image(width, height);
  engine::FontCatalog& fonts = Fonts();
  const engine::Font* font = fonts.Find("", bold);
  if (font && !text_.empty()) {
    engine::TextLayoutSettings settings;
    const float margin = static_cast<float>(height) * 0.08f;
    settings.rect = {margin, margin, static_cast<float>(width) - 2 * margin, static_cast<float>(height) - 2 * margin};
    settings.fontSize = static_cast<float>(height) * 0.78f;
    settings.minFontSize = 4;
    settings.horizontal = engine::HorizontalAlignment::Center;
    settings.vertical = engine::VerticalAlignment::Middle;
    settings.wrap = false;
    settings.overflow = engine::TextOverflow::BestFit;
    engine::TextLayout layout = engine::LayOutText(text_, *font, fonts.Atlas(), settings);
    engine::PaintText(image, layout, fonts.Atlas(), color);
  }
  if (!texture_) {
    engine::TextureSettings settings;
    settings.wrapU = settings.wrapV = engine::TextureWrap::Clamp;
    texture_ = std::make_shared<engine::Texture2D>(std::move(image), settings);
  } else {
    texture_->SetImage(std::move(image));
    texture_->Apply();
  }
  material_->setMainTexture(texture_);
  renderer_->setEnabled(!text_.empty());
}

}  // namespace game
