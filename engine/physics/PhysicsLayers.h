#pragma once
// The 32 named layers of the physics worlds and the matrix of layers that touch each other. A
// collider's layer is its object's layer. Layer 0 is "Default"; the game names the others.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

constexpr int kLayerCount = 32;
// A mask holds one bit per layer.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

class PhysicsLayers {
 public:
  PhysicsLayers();

  // An empty name unnames the layer. Out-of-range layers are logged and ignored.
  void SetName(int layer, std::string name);
  // -1 for a name no layer has.
  int NameToLayer(std::string_view name) const;
  // Empty for an unnamed or out-of-range layer.
  std::string LayerToName(int layer) const;
  // Bits of the named layers; unknown names add nothing.
  LayerMask GetMask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, kLayerCount> names_;
};

// Which layers touch. Every pair does until told otherwise; the matrix is symmetric.
class CollisionMatrix {
 public:
  CollisionMatrix() { rows_.fill(kAllLayers); }
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const { return !LayersTouch(a, b); }
  bool LayersTouch(int a, int b) const;
  // The layers a layer touches.
  LayerMask CollisionMask(int layer) const;

 private:
  std::array<LayerMask, kLayerCount> rows_;
};

inline constexpr LayerMask LayerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? (LayerMask{1} << layer) : LayerMask{0};
}

}  // namespace eng
