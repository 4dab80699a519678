#include "app/GuideFollower.h"

#include "app/ScriptedPlayer.h"
#include "engine/scene/World.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSceneManager.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "game/progression/Slot_Unit_Upgrade.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "game/tutorial/quests/Quest_OpenEquipBoxes.h"
#include "game/tutorial/quests/Quest_SellEquipment.h"
#include "game/ui/CorePopups.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/equipment/UI_Weapon.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "game/ui/shop/BoxManager.h"
#include "game/ui/shop/UI_Shop.h"
#include "game/ui/shop/UI_Shop_CheckBuy.h"
#include "game/ui/shop/WeaponBoxButtons.h"

namespace app {

namespace {

game::TutorialManager* Quests() {
  game::GameManager* manager = game::GameManager::Find();
  return manager ? manager->TutorialManager.get() : nullptr;
}

game::JTutorialBox* PointingBox() {
  game::JCore_UI* core = game::JCore_UI::Find();
  return core ? dynamic_cast<game::JTutorialBox*>(core->JTutorialBox.Get()) : nullptr;
}

bool Shown(const game::JTutorialBox* box) { return box && box->gameObject().activeInHierarchy(); }

// The guide shows the drawn item and leaves its sale, and the next box, to the player.
bool LeavesBoxesToThePlayer(const game::GuideQuestStep* step) {
  return dynamic_cast<const game::Quest_SellEquipment*>(step) || dynamic_cast<const game::Quest_OpenEquipBoxes*>(step);
}

bool Loading() {
  const game::JSceneManager* scenes = game::JSceneManager::Instance();
  return scenes && scenes->isLoading();
}

}  // namespace

bool GuideFollower::Press(eng::World& world, eng::SceneObject* element) {
  if (!element) return false;
  eng::UiDriver ui(world);
  const std::string path = element->Path();
  if (!ui.IsShown(path) || !ui.WhyNotPressable(path).empty()) return false;
  if (!ui.Press(path)) return false;
  held_ = path;
  idle_since_ = -1;
  // A box opened: the drawn item is looked at before anything else is pressed.
  if (eng::Component* open = game::claims_quests::BoxOpenButton(); open && &open->gameObject() == element)
    wait_until_ = world.Clock().frameCount() + static_cast<int64_t>(game::claims_quests::GetOpenResultWait() * 60) + 30;
  return true;
}

// A question the game asks (the sale of an item, a purchase to confirm) is answered yes.
bool GuideFollower::Answer(eng::World& world) {
  game::JCore_UI* core = game::JCore_UI::Find();
  game::JCore_UI_Confirm* confirm = core ? core->JCore_UI_Confirm.Get() : nullptr;
  if (confirm && confirm->gameObject().activeInHierarchy() && confirm->btnConfirm &&
      Press(world, &confirm->btnConfirm->gameObject()))
    return true;
  game::UI_Manager* screens = game::claims_quests::Screens();
  auto* shop = screens ? dynamic_cast<game::UI_Shop*>(screens->UI_Shop.Get()) : nullptr;
  game::UI_Shop_CheckBuy* check = shop ? shop->UI_Shop_CheckBuy.Get() : nullptr;
  return check && check->gameObject().activeInHierarchy() && check->btnBuy &&
         Press(world, &check->btnBuy->gameObject());
}

// The drawn item waiting on the new weapon screen is sold.
bool GuideFollower::SellDrawnItem(eng::World& world) {
  auto* open = dynamic_cast<game::Btn_NewEquip*>(game::claims_quests::BoxOpenButton());
  auto* weapon = open ? dynamic_cast<game::UI_Weapon*>(open->UI_Weapon.Get()) : nullptr;
  return weapon && weapon->btn_Sell && Press(world, &weapon->btn_Sell->gameObject());
}

// The notice, the two raised slots swapped by a drag, or the pointed element.
bool GuideFollower::FollowPointing(eng::World& world) {
  const game::GuideQuestStep* step = Quests()->currentStep;
  if (LeavesBoxesToThePlayer(step) && SellDrawnItem(world)) return true;
  game::JTutorialBox* box = PointingBox();
  if (dynamic_cast<const game::Quest_OpenEquipBoxes*>(step) && !(Shown(box) && box->targetGroup)) {
    auto* open = dynamic_cast<game::Btn_NewEquip*>(game::claims_quests::BoxOpenButton());
    if (open && Press(world, &open->gameObject())) return true;
    if (Press(world, game::claims_quests::WeaponBoxOpener(game::claims_quests::Screens()))) return true;
  }
  if (!Shown(box)) return false;
  if (box->tutoNotice && box->tutoNotice->activeInHierarchy() && Press(world, box->tutoNotice.Get())) return true;
  if (box->raisedGroups.size() >= 2 && box->raisedGroups[0] && box->raisedGroups[1]) {
    eng::UiDriver ui(world);
    const std::string from = box->raisedGroups[0]->gameObject().Path();
    const std::string to = box->raisedGroups[1]->gameObject().Path();
    if (ui.WhyNotPressable(from).empty() && ui.Drag(from, ui.CenterOf(to))) {
      wait_until_ = world.Clock().frameCount() + 2;
      idle_since_ = -1;
      return true;
    }
  }
  // The pointed element; on a pointed upgrade slot, its level-up button; or the button inside the
  // element that the box listens to.
  eng::CanvasGroup* target = box->targetGroup.Get();
  if (target && Press(world, &target->gameObject())) return true;
  if (auto* slot = target ? target->gameObject().GetComponent<game::Slot_Unit_Upgrade>() : nullptr;
      slot && slot->btnLevelUP && Press(world, &slot->btnLevelUP->gameObject()))
    return true;
  eng::Button* inside = box->clickButton.Get();
  return target && inside && Press(world, &inside->gameObject());
}

// A forced box is closed with its button first; whatever covers the quest panel goes next (the weapon
// box screen, after its drawn item is sold); then the panel is pressed.
bool GuideFollower::Claim(eng::World& world) {
  eng::UiDriver ui(world);
  game::JTutorialBox* box = PointingBox();
  if (Shown(box)) {
    if (box->Forced() && box->btnCloseForce && box->btnCloseForce->gameObject().activeInHierarchy())
      return Press(world, &box->btnCloseForce->gameObject());
    if (FollowPointing(world)) return true;
  }
  if (ui.WhyNotPressable(kQuestPanel).empty()) {
    claiming_id_ = Quests()->currentStepId;
    return Press(world, ui.Find(kQuestPanel));
  }
  return SellDrawnItem(world) || Dismiss(world);
}

// A screen left over the town: the box results (shown all at once, then closed), the weapon box screen.
bool GuideFollower::Dismiss(eng::World& world) {
  game::UI_Manager* screens = game::claims_quests::Screens();
  if (!screens) return false;
  if (auto* results = dynamic_cast<game::BoxManager*>(screens->BoxManager.Get());
      results && results->gameObject().activeInHierarchy()) {
    if (results->btnClose && Press(world, &results->btnClose->gameObject())) return true;
    if (results->btnFastOpen && Press(world, &results->btnFastOpen->gameObject())) return true;
  }
  auto* detail = dynamic_cast<game::UI_WeaponBox_Detail*>(screens->UI_WeaponBox_Detail.Get());
  return detail && detail->Btn_Close && Press(world, &detail->Btn_Close->gameObject());
}

// Back to the town view after a claim: one open town menu closed with its close face.
bool GuideFollower::CloseMenu(eng::World& world) {
  game::UI_Manager* screens = game::claims_quests::Screens();
  if (!screens) return false;
  for (game::Btn_Menu_Town* menu :
       {screens->Btn_Menu_Contents.Get(), screens->Btn_Menu_Shop.Get(), screens->Btn_Menu_Stat.Get(),
        screens->Btn_Menu_Unit.Get(), screens->Btn_Menu_Supply.Get(), screens->Btn_Menu_Reborn.Get()})
    if (menu && menu->buttonClose && Press(world, &menu->buttonClose->gameObject())) {
      wait_until_ = world.Clock().frameCount() + kIdleFrames;
      return true;
    }
  return false;
}

void GuideFollower::Poll(eng::World& world) {
  const int64_t frame = world.Clock().frameCount();
  if (!held_.empty()) {
    eng::UiDriver(world).Release(held_);
    held_.clear();
    return;
  }
  if (frame < wait_until_ || !InMine(world) || Loading()) return;
  game::TutorialManager* quests = Quests();
  if (claiming_id_ >= 0) {
    if (!quests || quests->currentStepId != claiming_id_) {
      ++claimed_;
      close_menus_ = true;
    }
    claiming_id_ = -1;
  }
  if (!quests || !quests->currentStep) return;
  if (close_menus_) {
    if (CloseMenu(world)) return;
    close_menus_ = false;
  }
  if (Answer(world)) return;
  const bool done = quests->currentStep->IsDone();
  if (done ? Claim(world) : FollowPointing(world)) return;
  // Nothing to press: after a while the town view comes back and the quest panel shows the quest's
  // guide again.
  if (idle_since_ < 0) idle_since_ = frame;
  if (!done && !Shown(PointingBox()) && frame - idle_since_ >= kPanelFrames &&
      (Dismiss(world) || CloseMenu(world) || Press(world, eng::UiDriver(world).Find(kQuestPanel))))
    return;
  wait_until_ = frame + kIdleFrames;
}

}  // namespace app
