#pragma once
// A text that counts down to the next daily reset (04:00) while shown, rewritten once a second.
#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

class JText_ResetDaily : public eng::Component {
  ENG_COMPONENT(JText_ResetDaily)

 public:
  JText_ResetDaily() = default;
  static void Fields(eng::FieldList<Self>) {}

  eng::Ref<eng::TextBase> text;

  void Refresh();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Subscriptions ticking_;
};

}  // namespace game
