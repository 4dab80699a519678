#pragma once
// The icon and amount of one item the player holds, kept current. The first text after a change of
// item is written at once in the thousands-separated form; amount changes only mark the widget, and
// the next frame rewrites the text once in the short unit form.
#include <memory>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/ItemChange.h"

namespace game {

class CurrencyValue;

class JUI_Resource : public eng::Component {
  ENG_COMPONENT(JUI_Resource)

 public:
  static constexpr const char* kTextRequired = "Text가 필요합니다";

  JUI_Resource() = default;
  static void Fields(eng::FieldList<Self> f) { f(&Self::itemCode, &Self::iconResource, &Self::textAmount); }

  // The item shown at creation; -1 for none.
  int itemCode = -1;
  eng::Ref<eng::Image> iconResource;
  eng::Ref<eng::TextBase> textAmount;
  std::shared_ptr<CurrencyValue> item;
  bool isDirty = false;

  // -1 is ignored. Follows the new item's changes, told at once of its current state.
  void SetItem(int code);
  void SetItem(const std::shared_ptr<CurrencyValue>& stack);
  // For the reborn upgrade screen: the first text in the given style, no immediate notification.
  void SetItem(const std::shared_ptr<CurrencyValue>& stack, NumberStyle first_style);

  void UpdateUI(ItemChange change);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Show(int code, NumberStyle first_style, bool notify_now);
  void Unsubscribe();
  eng::Subscriptions shown_;  // the changes of the item shown
};

}  // namespace game
