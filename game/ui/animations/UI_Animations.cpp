/*
 * Routes sale effects to the display or icon burst chosen by an enum value. Awake places the
 * object in the EquipBoxViews slot, through which the calls arrive as IEquipBoxViews.
 */
#include "game/ui/animations/UI_Animations.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/UI_Manager.h"

namespace game {

void UI_Animations::Awake() { EquipBoxViews::Set(this, eng::CallbackOwner::For(this)); }

bool UI_Animations::IsWeaponBoxDetailShowing() const {
  const UI_Manager* manager = UI_Manager::Find();
  // activeInHierarchy also turns false when a parent of the detail screen is hidden.
  return manager && manager->UI_WeaponBox_Detail &&
         manager->UI_WeaponBox_Detail->gameObject().activeInHierarchy();
}

void UI_Animations::PlayAnmation(SlideText display, const std::string& text) {
  const eng::Ref<UI_SlideTextAwayDisplay>* field = nullptr;
  switch (display) {
    case SlideText::mainBoxGetDia:
      field = &mainBoxGetDia;
      break;
    case SlideText::townBoxGetDia:
      field = &townBoxGetDia;
      break;
    case SlideText::townBoxGetBolt:
      field = &townBoxGetBolt;
      break;
  }
  // Two checks: the pointer is null for an unlisted enum value, the reference is empty when the
  // field is unset.
  if (field && *field) (*field)->PlayAnmation(text, UI_SlideTextAwayDisplay::SlideDirection::Up);
}

void UI_Animations::PlayAnimation(SellAnimation animation) {
  const eng::Ref<ItemSellAnimation>& field =
      animation == SellAnimation::sellAnimation_Box ? sellAnimation_Box : sellAnimation_Town;
  if (field) field->PlayAnimation();
}

}  // namespace game
