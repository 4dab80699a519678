#pragma once
// An item that pops out of a broken ore block in the mine: each show in the mine throws it up with a
// random sideways kick and spin, and 0.7 s later it goes back to the object pool with a pick-up sound.
// Elsewhere it is shown still and stays out.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"

namespace game {

class ItemPop : public eng::Component {
  ENG_COMPONENT(ItemPop)

 public:
  static constexpr float kUpImpulse = 10;
  static constexpr float kSpinFactor = 5;
  static constexpr float kLifeSeconds = 0.7f;

  void Awake() override;
  void OnEnable() override;
  static void Fields(eng::FieldList<Self> f) { f(&Self::rigidbody_); }

 private:
  // A sideways kick from -2 to 2, with 0 read as 2.
  int DrawKick();
  eng::Task<> ReturnLater();

  eng::Ref<eng::Rigidbody> rigidbody_;
};

}  // namespace game
