#pragma once
// Renderers: what an object would be drawn with. Their enabled flag is the component's.
//   Renderer        a model's renderer: its material slots and the box its model spans.
//   SpriteRenderer  a 2D picture: a sprite (or none) and a tint colour.
//   TrailRenderer   a streak behind a moving object: emitting flag, trail time, and Clear, counted so
//                   tests can see that a reused object dropped its old streak.
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace eng {

// A box in an object's own units: what a model's mesh spans.
struct ModelBox {
  Vector3 center;
  Vector3 size{1, 1, 1};
  friend bool operator==(const ModelBox&, const ModelBox&) = default;
};

class Renderer : public Component {
  ENG_COMPONENT(Renderer)

 public:
  const std::vector<MaterialPtr>& materials() const { return materials_; }
  void SetMaterials(std::vector<MaterialPtr> materials) { materials_ = std::move(materials); }
  // The first slot, or null.
  MaterialPtr material() const { return materials_.empty() ? nullptr : materials_.front(); }
  // Replaces the first slot (makes one when there is none).
  void SetMaterial(MaterialPtr material);
  int sortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  // The model's box; none: the object's box collider stands for it, else a unit cube.
  const std::optional<ModelBox>& modelBox() const { return model_box_; }
  void SetModelBox(std::optional<ModelBox> box) { model_box_ = box; }

 private:
  std::vector<MaterialPtr> materials_;
  int sorting_order_ = 0;
  std::optional<ModelBox> model_box_;
};

class SpriteRenderer : public Renderer {
  ENG_COMPONENT(SpriteRenderer)

 public:
  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flip_x_; }
  void SetFlipX(bool flip) { flip_x_ = flip; }
  bool flipY() const { return flip_y_; }
  void SetFlipY(bool flip) { flip_y_ = flip; }

 private:
  SpritePtr sprite_;
  Color color_ = Color::White();
  bool flip_x_ = false;
  bool flip_y_ = false;
};

class TrailRenderer : public Renderer {
  ENG_COMPONENT(TrailRenderer)

 public:
  TrailRenderer() = default;
  // A copy starts with no clears counted.
  TrailRenderer(const TrailRenderer& other)
      : Renderer(other), emitting_(other.emitting_), time_(other.time_) {}

  bool emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  void Clear() { ++clear_count_; }
  int ClearCount() const { return clear_count_; }

 private:
  bool emitting_ = true;
  float time_ = 5.0f;
  int clear_count_ = 0;
};

}  // namespace eng
