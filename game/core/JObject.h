#pragma once
// Base of the scene components that need a game-wide number (effects, units, hits). On creation a
// component whose JID is still -1 is numbered by the object manager; a copy starts unnumbered.
#include <cstdint>

#include "engine/scene/Component.h"

namespace game {

class JObject : public eng::Component {
 public:
  JObject() = default;
  // The number stays behind: a copy is numbered at its own creation.
  static void Fields(eng::FieldList<JObject>) {}

  void Awake() override;
  void OnDestroy() override;

  // The number given by the object manager; -1 until given.
  int32_t JID = -1;
};

}  // namespace game
