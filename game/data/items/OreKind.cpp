/*
 * Resolves an ore's look by resource name through whichever material source is plugged into the
 * slot.
 */
#include "game/data/items/OreKind.h"

#include "engine/scene/World.h"
#include "game/core/OwnedSlot.h"

namespace game {

const OreKind OreKind::None(-1, "", "map_Dirt");

IOreMaterials* OreMaterialSlot::Get() { return OwnedSlot<IOreMaterials>::Get(); }

void OreMaterialSlot::Set(IOreMaterials* materials, eng::CallbackOwner owner) {
  OwnedSlot<IOreMaterials>::Set(materials, std::move(owner));
}

eng::MaterialPtr OreKind::GetMaterial() const {
  // Asked anew on each call, so a source that is replaced or gone is noticed.
  IOreMaterials* materials = OreMaterialSlot::Get();
  return materials ? materials->GetOreMaterial(resourceName) : nullptr;
}

}  // namespace game
