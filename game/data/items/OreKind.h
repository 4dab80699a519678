#pragma once
// One kind of ore: its code, Korean name and the resource name of its look. The ore table holds every
// kind; ore cubes take their code and material from it.
#include <cstdint>
#include <string>

#include "engine/event/Callback.h"
#include "engine/render/Material.h"

namespace game {

class OreKind {
 public:
  // What a code the table does not hold reads as: the dirt look with code -1.
  static const OreKind None;

  OreKind(int32_t code, std::string name, std::string resourceName)
      : code(code), name(std::move(name)), resourceName(std::move(resourceName)) {}

  // The material the material manager keeps under resourceName; null until one is plugged in.
  eng::MaterialPtr GetMaterial() const;

  int32_t code;
  std::string name;
  std::string resourceName;
};

// Where ore cubes find their materials by name. The content's material manager plugs itself in.
class IOreMaterials {
 public:
  virtual ~IOreMaterials() = default;
  virtual eng::MaterialPtr GetOreMaterial(const std::string& name) = 0;
};

class OreMaterialSlot {
 public:
  static IOreMaterials* Get();
  // The owner (a component or a Lifetime object) makes the slot read empty once it dies.
  static void Set(IOreMaterials* materials, eng::CallbackOwner owner);
  static void Clear() { Set(nullptr, {}); }
};

}  // namespace game
