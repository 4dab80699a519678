#pragma once
// The character level panel: four buttons raise one character's soul level with soul stones by 1, 10
// or 100 levels, or every level left, each showing its price. Soul stone changes refresh the buttons
// while the panel is shown.
#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "game/data/items/ItemChange.h"
#include "game/progression/Btn_UnitUpgrade.h"

namespace game {

class Panel_CharacterUpgrade : public eng::Component {
  ENG_COMPONENT(Panel_CharacterUpgrade)

 public:
  eng::Ref<Btn_UnitUpgrade> btnLevelUp_1;
  eng::Ref<Btn_UnitUpgrade> btnLevelUp_10;
  eng::Ref<Btn_UnitUpgrade> btnLevelUp_100;
  eng::Ref<Btn_UnitUpgrade> btnLevelUp_Max;
  // Not owned.
  Character* character = nullptr;

  void OpenPanel(Character* value);
  void OnSoulStonesChanged(ItemChange change);

  void Awake() override;
  void OnDestroy() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(btnLevelUp_1);
    v(btnLevelUp_10);
    v(btnLevelUp_100);
    v(btnLevelUp_Max);
  }

 private:
  eng::Subscriptions soul_;
};

}  // namespace game
