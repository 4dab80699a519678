#include "game/data/items/OreKind.h"

#include "engine/scene/World.h"

namespace game {

const OreKind OreKind::None(-1, "", "map_Dirt");

namespace {
struct OreMaterialState {
  IOreMaterials* materials = nullptr;
  eng::CallbackOwner owner;
};
}  // namespace

IOreMaterials* OreMaterialSlot::Get() {
  eng::World* world = eng::World::CurrentOrNull();
  if (!world) return nullptr;
  auto& state = world->Statics<OreMaterialState>();
  return state.materials && state.owner.Alive() ? state.materials : nullptr;
}

void OreMaterialSlot::Set(IOreMaterials* materials, eng::CallbackOwner owner) {
  auto& state = eng::World::Current().Statics<OreMaterialState>();
  state.materials = materials;
  state.owner = materials ? std::move(owner) : eng::CallbackOwner{};
}

eng::MaterialPtr OreKind::GetMaterial() const {
  IOreMaterials* materials = OreMaterialSlot::Get();
  return materials ? materials->GetOreMaterial(resourceName) : nullptr;
}

}  // namespace game
