#pragma once
// Material: a named look (a colour stands for everything else). Kept in the world's asset registry
// and shared by the renderers that use it; changing a shared material changes it for all of them.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class World;

class Material {
 public:
  explicit Material(std::string name, Color color = Color::White()) : name_(std::move(name)), color_(color) {}
  // A copy is a new material with the same name and colour.
  Material(const Material&) = default;
  Material& operator=(const Material&) = delete;

  const std::string& name() const { return name_; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // A material registered under path (a Material asset), named after the last segment of the path.
  static std::shared_ptr<Material> Register(World& world, std::string path, Color color = Color::White());
  // The material under path, or null.
  static std::shared_ptr<Material> Find(const World& world, std::string_view path);

 private:
  std::string name_;
  Color color_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
