#pragma once
// A small ticker of four lines: a new message enters at the top and pushes the older ones down; the
// lines clear themselves on the third one-second tick after the last message. A label is rewritten only
// when its text changes. Placed in a layout; nothing feeds it yet (its wallet handler is not attached).
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "game/data/items/ItemChange.h"

namespace game {

class MoneyAlert : public eng::Component {
  ENG_COMPONENT(MoneyAlert)

 public:
  static constexpr int32_t kHoldTicks = 2;
  static constexpr float kTickSeconds = 1.0f;

  // Line 0 on top.
  std::array<eng::Ref<eng::TextBase>, 4> texts;
  int32_t holdTicks = kHoldTicks;

  void ShowMsg(const std::string& text);
  // For a gain: the item's name + " +" + the amount in the large-number form; other changes are ignored.
  void OnItemChanged(ItemChange change);

  void OnEnable() override;
  void OnDisable() override;
  static void Fields(eng::FieldList<Self> f) { f(&Self::texts, &Self::holdTicks); }

 private:
  eng::Task<> TickLoop();
  void SetLine(size_t index, const std::string& text);
  std::string LineText(size_t index) const;
};

}  // namespace game
