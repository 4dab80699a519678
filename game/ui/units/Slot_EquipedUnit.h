#pragma once
// One squad position of the unit screen: the unit placed there, an unlock button while the position
// is locked and a take-off button (inactive in the layout on the fixed slot, position 0, which holds
// the player's own unit). A tap opens the unit info panel; dragging the unit onto another position
// swaps the two positions' units and locked flags, so the player chooses which positions are open.
// While RaycastLock is set (in the layout, and by the slot chooser while it waits for a pick) taps
// and drags are ignored; guide step 62 clears it.
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/event/Callback.h"
#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/units/Slot_Unit.h"

namespace game {

class Character;

class Slot_EquipedUnit : public eng::Component,
                         public eng::IPointerDownHandler,
                         public eng::IDragHandler,
                         public eng::IPointerUpHandler {
  ENG_COMPONENT(Slot_EquipedUnit)

 public:
  static constexpr const char* kUnlockText = "잠금을 해제합니다";
  static constexpr const char* kNeedDistance = "최대 이동거리 {0}이상 필요";
  static constexpr int32_t kNeverMet = std::numeric_limits<int32_t>::max();

  eng::Ref<Slot_Unit> slot;
  // Shown while the position is locked.
  eng::Ref<eng::Button> btnUnLock;
  // Takes the unit off; the fixed slot's is inactive in the layout.
  eng::Ref<eng::Button> btnUnEquip;
  // Hidden by every refresh.
  eng::Ref<eng::TextBase> textLevel;
  eng::Ref<eng::SceneObject> lockIcon;
  // While set, the slot ignores taps and drags.
  bool RaycastLock = false;
  // Where the slot sits when initialised; a drag ends by returning there.
  eng::Vector2 homePosition;
  // The pointer at the press; zero while no drag is in progress.
  eng::Vector2 pressPosition;
  eng::Callback<Slot_EquipedUnit*> onClick;

  // The squad position shown, or null (none set, or its owner is gone).
  game::Character* Character() const;
  void SetCharacter(game::Character* character);
  // True when the unequip button's object is inactive.
  bool IsFixedSlot() const;

  // Keeps the position and the tap action, follows the position's changes and the guide steps.
  void Init(game::Character* character, eng::Callback<Slot_EquipedUnit*> tap);
  void UpdateUI();
  // Once guide step 62 is reached the slot takes taps and drags, and stops asking.
  void CheckTutoClear();
  // Ignored while guide step 62 is current; otherwise the unit goes back to the collection.
  void Unequip();
  // Ignored while guide step 62 is current; asks to unlock once the record distance is enough.
  void OnUnlockButton();
  void UnlockSlot();
  // The record distance the next position needs: by the number of open positions among all nine.
  static int32_t RequiredDistance();
  void SwapWith(Slot_EquipedUnit& other);

  void OnPointerDown(const eng::PointerEventData& data) override;
  void OnDrag(const eng::PointerEventData& data) override;
  void OnPointerUp(const eng::PointerEventData& data) override;

  void OnDestroy() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(slot);
    v(btnUnLock);
    v(btnUnEquip);
    v(textLevel);
    v(lockIcon);
  }

 private:
  bool CharacterLocked() const;
  void Follow(bool on);
  void StopAskingTutorial();
  void SetPosition(eng::Vector2 position);
  eng::Vector2 Position() const;

  eng::Weak<game::Character> character_;
  eng::Subscriptions character_changes_;
  eng::Subscriptions tutorial_;  // until the switch step is reached
};

}  // namespace game
