#pragma once
// Keeps the ore materials by name and plugs itself in as the ore kinds' material source. A name it
// does not hold is logged and answered with the "map_Dirt" material (null when that is missing too).
#include <map>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/items/OreKind.h"

namespace game {

class MaterialManager : public JSingletonBehaviour<MaterialManager>, public IOreMaterials {
  ENG_COMPONENT(MaterialManager)

 public:
  MaterialManager() = default;
  static void Fields(eng::FieldList<Self> f) { f(&Self::materials); }

  void Awake() override;
  eng::MaterialPtr GetOreMaterial(const std::string& name) override;

  // Set before creation; moved into the table when the manager is created.
  std::vector<eng::MaterialPtr> materials;

 private:
  std::map<std::string, eng::MaterialPtr> by_name_;
};

}  // namespace game
