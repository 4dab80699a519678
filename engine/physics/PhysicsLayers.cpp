/*
 * Callers' layer numbers pass InRange before they index the name table or the matrix rows. GetMask
 * turns names into the same LayerBit bits that the rows hold.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/core/Log.h"

namespace eng {

namespace {
bool InRange(int layer) { return layer >= 0 && layer < kLayerCount; }
}  // namespace

PhysicsLayers::PhysicsLayers() { names_[0] = "Default"; }

void PhysicsLayers::SetName(int layer, std::string name) {
  if (!InRange(layer)) {
    Log::Error("physics layer out of range: " + std::to_string(layer));
    return;
  }
  names_[layer] = std::move(name);
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  // SetName accepts duplicates; the lowest layer wins here.
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

std::string PhysicsLayers::LayerToName(int layer) const {
  return InRange(layer) ? names_[layer] : std::string();
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  // An unknown name gives -1, which LayerBit turns into 0.
  for (auto n : names) mask |= LayerBit(NameToLayer(n));
  return mask;
}

void CollisionMatrix::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!InRange(a) || !InRange(b)) {
    Log::Error("physics layer out of range: " + std::to_string(InRange(a) ? b : a));
    return;
  }
  if (ignore) {
    // For layers 3 and 5, row 3 loses bit 5 and row 5 loses bit 3; LayersTouch reads one row only,
    // so both must agree.
    rows_[a] &= ~LayerBit(b);
    rows_[b] &= ~LayerBit(a);
  } else {
    rows_[a] |= LayerBit(b);
    rows_[b] |= LayerBit(a);
  }
}

bool CollisionMatrix::LayersTouch(int a, int b) const {
  if (!InRange(a) || !InRange(b)) return false;
  return (rows_[a] & LayerBit(b)) != 0;
}

LayerMask CollisionMatrix::CollisionMask(int layer) const { return InRange(layer) ? rows_[layer] : 0; }

}  // namespace eng
