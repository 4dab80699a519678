#pragma once
// A typed view of a component handle for code that runs every frame: the cast is made once per target
// and made again only when the handle points at another object (objects are told apart by id, so a
// new object at a freed address is cast afresh).
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace game {

template <class T>
class CastCache {
 public:
  // The handle's target as a T; null when it is gone or of another type.
  T* Get(const eng::Ref<eng::Component>& ref) const {
    eng::Component* target = ref.Get();
    if (!target) return nullptr;
    if (target->Id() != id_) {
      id_ = target->Id();
      cast_ = dynamic_cast<T*>(target);
    }
    return cast_;
  }

 private:
  mutable eng::ObjectId id_;
  mutable T* cast_ = nullptr;
};

}  // namespace game
