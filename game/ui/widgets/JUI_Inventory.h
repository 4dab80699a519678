#pragma once
// Base of the list views made of identical slots cloned from one template slot (T is the slot's
// component). The pool only grows: asking for fewer slots hides the surplus and keeps it, asking for
// more clones only the missing ones. The view knows nothing about the data: a derived view binds its
// entries into the slots, and the owning screen wires the slots' clicks through onInitSlot.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/event/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/data/format/NumberFormat.h"

namespace game {

template <class T>
class JUI_Inventory : public eng::Component {
 public:
  static constexpr const char* kNoSample = "Slot Sample 등록 필요 : T";
  static constexpr const char* kNoSlot = "슬롯이 존재하지 않습니다 index : ";

  // Every slot made so far, in creation order; slot i is the i-th slot child made under the view.
  std::vector<eng::Ref<T>> slots;
  // Called once for each new slot, right after it is placed.
  eng::Callback<T*> onInitSlot;
  // The template every slot is cloned from.
  eng::Ref<T> sample;

  // The first count slots shown and all later ones hidden, the missing ones made first.
  void SetSlotCount(int count) {
    const int have = static_cast<int>(slots.size());
    if (have < count) CreateSlots(count - have);
    NumberFormat::ShowFirst(slots, count);
  }

  // The slot at the index, or null (logged) outside the list.
  T* GetSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(slots.size())) {
      eng::Log::Error(kNoSlot + std::to_string(index));
      return nullptr;
    }
    return slots[static_cast<size_t>(index)].Get();
  }

  // Runs the action on every slot in creation order, hidden ones too.
  void ActionSlot(const std::function<void(T*)>& action) const {
    if (!action) return;
    for (const eng::Ref<T>& slot : slots)
      if (T* s = slot.Get()) action(s);
  }

  // Replaces onInitSlot.
  void InitOnCreateSlot(eng::Callback<T*> callback) { onInitSlot = std::move(callback); }

  void VisitRefs(eng::RefVisitor& v) override {
    for (auto& slot : slots) v(slot);
    v(sample);
  }

 private:
  void CreateSlots(int n) {
    T* source = sample.Get();
    if (!source) {
      eng::Log::Error(kNoSample);
      return;
    }
    for (int i = 0; i < n; ++i) {
      T* clone = world().Instantiate(*source, &gameObject());
      if (!clone) continue;
      clone->transform().SetAsLastSibling();
      clone->transform().SetLocalScale(eng::Vector3{1, 1, 1});
      if (onInitSlot) onInitSlot(clone);
      slots.push_back(clone);
    }
  }
};

}  // namespace game
