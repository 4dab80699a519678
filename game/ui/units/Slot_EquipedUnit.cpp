/*
 * Shows one squad position and turns taps, drags and its two buttons into changes of the Character
 * behind it. Init binds the position, and from then on its changed and unitChanged events lead
 * back to UpdateUI, so code that alters units or locks works on the Character and leaves redrawing
 * to the events. The pointer handlers share pressPosition and homePosition: press stores the
 * first, drag offsets the second, release returns home and then decides between tap and swap.
 * Units move between the position and the owned count by hand, so each path must keep the two in
 * step.
 */
#include "game/ui/units/Slot_EquipedUnit.h"

#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/core/GameEvents.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitItem.h"
#include "game/ui/units/UnitScreenLinks.h"

namespace game {

namespace {
constexpr const char* kSwitchSignal = "unit_switch";

// The position's unit cell, on the hit element or one of its ancestors.
Slot_EquipedUnit* SlotAt(eng::SceneObject* hit) {
  for (eng::SceneObject* o = hit; o; o = o->parent())
    if (auto* slot = o->GetComponent<Slot_EquipedUnit>()) return slot;
  return nullptr;
}
}  // namespace

game::Character* Slot_EquipedUnit::Character() const { return character_.Get(); }

void Slot_EquipedUnit::SetCharacter(game::Character* character) { character_ = character; }

// A slot without the button counts as not fixed.
bool Slot_EquipedUnit::IsFixedSlot() const { return btnUnEquip && !btnUnEquip->gameObject().activeSelf(); }

// No character counts as locked, which stops presses, drags and releases before they reach one.
bool Slot_EquipedUnit::CharacterLocked() const {
  const game::Character* character = Character();
  return !character || character->IsLocked();
}

void Slot_EquipedUnit::Follow(bool on) {
  game::Character* character = Character();
  if (!character) return;
  if (!on) {
    character_changes_.Clear();
    return;
  }
  const eng::Action update = SaveFileRegistry::Refresh<&Slot_EquipedUnit::UpdateUI>(this);
  for (ActionList* event : {&character->changed, &character->unitChanged})
    character_changes_ += event->Subscribe(update);
}

// Follow works on the current character, so the old one is dropped before SetCharacter and the new
// one followed after it. homePosition is read here, so the layout must already have placed the
// slot. The closing CheckTutoClear covers a guide step reached before the subscription existed.
void Slot_EquipedUnit::Init(game::Character* character, eng::Callback<Slot_EquipedUnit*> tap) {
  Follow(false);
  SetCharacter(character);
  onClick = std::move(tap);
  Follow(true);
  if (btnUnEquip) btnUnEquip->onClick.AddListener(eng::Bind<&Slot_EquipedUnit::Unequip>(this));
  if (btnUnLock) btnUnLock->onClick.AddListener(eng::Bind<&Slot_EquipedUnit::OnUnlockButton>(this));
  homePosition = Position();
  UpdateUI();
  if (TutorialManager* tutorial = TutorialLinks::Tutorial()) {
    tutorial_ += tutorial->onChanged.Subscribe(eng::Bind<&Slot_EquipedUnit::CheckTutoClear>(this));
  }
  CheckTutoClear();
}

void Slot_EquipedUnit::OnDestroy() { Follow(false); }

void Slot_EquipedUnit::UpdateUI() {
  game::Character* character = Character();
  if (slot) slot->SetSlot(character ? character->unit : nullptr);
  if (btnUnLock) btnUnLock->gameObject().SetActive(character && character->IsLocked());
  if (textLevel) textLevel->gameObject().SetActive(false);
}

void Slot_EquipedUnit::CheckTutoClear() {
  if (!UnitScreenLinks::IsReached(UnitScreenLinks::kSwitchStep)) return;
  RaycastLock = false;
  if (tutorial_.Empty()) return;
  // This may be running inside the very onChanged call the subscription serves, so dropping it
  // waits until after the frame.
  if (JCoroutineManager* tasks = JCoroutineManager::Instance())
    tasks->AddOnEventAfterFrame(eng::Bind<&Slot_EquipedUnit::StopAskingTutorial>(this));
}

void Slot_EquipedUnit::StopAskingTutorial() { tutorial_.Clear(); }

void Slot_EquipedUnit::Unequip() {
  if (UnitScreenLinks::IsCurrent(UnitScreenLinks::kSwitchStep)) return;
  game::Character* character = Character();
  if (!character) return;
  // The unit goes back into the owned count before the position lets go of it: with 2 owned and
  // one placed here, the count becomes 3.
  if (UnitItem* held = character->unit) held->SetCount(held->GetCount() + 1);
  character->SetUnit(nullptr);
  UnitScreenLinks::PlaySound(SoundCodes::EquipItem);
}

// The number of open positions indexes the table: with 3 open, the next one needs table[3]. Once
// the count reaches the table's size there is no entry left and kNeverMet is returned, which
// OnUnlockButton tests separately from the distance.
int32_t Slot_EquipedUnit::RequiredDistance() {
  int32_t open = 0;
  if (CharacterManager* characters = UnitScreenLinks::Characters())
    for (game::Character* character : characters->GetCharacters())
      if (character && !character->IsLocked()) ++open;
  const auto& table = CharacterManager::UnlockDepths;
  return open < static_cast<int32_t>(table.size()) ? table[open] : kNeverMet;
}

void Slot_EquipedUnit::OnUnlockButton() {
  if (UnitScreenLinks::IsCurrent(UnitScreenLinks::kSwitchStep)) return;
  const int32_t required = RequiredDistance();
  if (required == kNeverMet || UnitScreenLinks::RecordDistance() < required) {
    UnitScreenLinks::Notice(eng::Format(kNeedDistance, required));
    return;
  }
  JCore_UI* core = JCore_UI::Find();
  if (core && core->JCore_UI_Confirm)
    core->JCore_UI_Confirm->OpenConfirm(eng::Bind<&Slot_EquipedUnit::UnlockSlot>(this), kUnlockText, nullptr,
                                        false);
}

// Runs from the confirm dialog, later than the press, so the character is looked up again and may
// be gone.
void Slot_EquipedUnit::UnlockSlot() {
  game::Character* character = Character();
  if (!character) return;
  character->SetLocked(false);
  UpdateUI();
  UnitScreenLinks::PlaySound(SoundCodes::ReinforceIng);
}

eng::Vector2 Slot_EquipedUnit::Position() const {
  return eng::RectTransform::Of(gameObject()).anchoredPosition();
}

void Slot_EquipedUnit::SetPosition(eng::Vector2 position) {
  eng::RectTransform::Of(gameObject()).SetAnchoredPosition(position);
}

void Slot_EquipedUnit::OnPointerDown(const eng::PointerEventData& data) {
  if (RaycastLock || IsFixedSlot() || CharacterLocked()) return;
  pressPosition = data.position;
  // The last sibling is drawn over the others, so the dragged slot stays visible above its
  // neighbours.
  gameObject().transform().SetAsLastSibling();
}

void Slot_EquipedUnit::OnDrag(const eng::PointerEventData& data) {
  if (RaycastLock || IsFixedSlot()) return;
  if (pressPosition.SqrMagnitude() < 1e-10f || CharacterLocked()) return;
  // The pointer's travel is added to the home place: pressed at (100, 200), now at (130, 210),
  // with home (50, 0), the slot sits at (80, 10).
  SetPosition(data.position - pressPosition + homePosition);
}

void Slot_EquipedUnit::OnPointerUp(const eng::PointerEventData& data) {
  if (RaycastLock || CharacterLocked()) return;
  // Must come before the raycast: a slot still under the pointer could be hit itself, and the drop
  // would count as a tap.
  SetPosition(homePosition);
  for (const eng::RaycastResult& hit : world().System<eng::UiSystem>().RaycastAll(data.position)) {
    Slot_EquipedUnit* target = SlotAt(hit.object());
    // Hits outside a position are passed over; the first position found decides alone. The fixed
    // slot still answers taps but starts no swap.
    if (!target) continue;
    if (target == this) {
      if (onClick) onClick(this);
    } else if (!IsFixedSlot()) {
      SwapWith(*target);
    }
    break;
  }
  pressPosition = {};
}

// Lock flags travel with the units: dropping an open position's unit on a locked, empty one leaves
// this position locked and empty and the other open with the unit. Owned counts stay untouched, as
// both units remain placed.
void Slot_EquipedUnit::SwapWith(Slot_EquipedUnit& other) {
  if (other.IsFixedSlot()) return;
  game::Character* mine = Character();
  game::Character* theirs = other.Character();
  if (!mine || !theirs) return;
  const bool my_lock = mine->locked;
  mine->SetLocked(theirs->locked);
  theirs->SetLocked(my_lock);
  UnitItem* my_unit = mine->unit;
  mine->SetUnit(theirs->unit);
  theirs->SetUnit(my_unit);
  if (UnitScreenLinks::IsCurrent(UnitScreenLinks::kSwitchStep))
    GameEvents::Get().onGuideSignal.Invoke(kSwitchSignal);
  UnitScreenLinks::PlaySound(SoundCodes::EquipItem);
}

}  // namespace game
