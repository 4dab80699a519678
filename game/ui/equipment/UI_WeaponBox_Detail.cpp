/*
 * Draws the equipment screen from the current equipment manager, its box bag and the player's
 * abilities, and routes slot clicks to the item info. Awake wires the listeners, and Follow ties
 * the redraws to whichever manager is current. Equipment and pending-item changes go through
 * QueueUpdateUI, while experience, box data and bolt changes refresh just their own part at once.
 * Enabling resets the value comparison and redraws everything. The weapon screen calls back into
 * SetEquipSlotHighlight, so hiding it also changes the slots here.
 */
#include "game/ui/equipment/UI_WeaponBox_Detail.h"

#include <cmath>

#include "game/core/JCoroutineManager.h"
#include "game/core/JSoundManager.h"
#include "game/core/JToggleEvent.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/Ability.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/StatValue.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/stats/AbilitySet.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "game/mine/FollowCam.h"
#include "game/ui/equipment/EquipScreenLinks.h"
#include "game/ui/equipment/IWeaponScreen.h"

namespace game {

namespace {
using ChangeListener = eng::Callback<ItemChange>;

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (object) NumberFormat::SetActiveIfChanged(object.Get(), shown);
}
}  // namespace

void UI_WeaponBox_Detail::VisitRefs(eng::RefVisitor& v) {
  v(text_DPS);
  for (auto& slot : slot_Abilities) v(slot);
  v(textEquipLevel);
  v(sliderEquipLevel);
  v(textSliderEquipLevel);
  for (auto& slot : slot_Equips) v(slot);
  v(infoItem);
  v(Panel_Resource_TimeSkip);
  v(Panel_Resource_Bolt);
  v(Btn_WeaponBoxOpen);
  v(Panel_WeaponBoxLevel);
  v(textBoxLevel);
  v(noticeBoxLevel);
  v(noticeBoxLevel_Town);
  v(Btn_AutoBox);
  v(Panel_AutoBox);
  v(valueChnageShow_DPS);
  v(valueChnageShow_EXP);
  v(Btn_BoxLevel);
  v(Btn_Close);
  v(ui_Weapon);
}

void UI_WeaponBox_Detail::Awake() {
  if (Btn_BoxLevel)
    Btn_BoxLevel->onClick.AddListener(eng::Action(eng::CallbackKey{this, Btn_BoxLevel.Get()},
                                                  [this] { SetUpgradeMode(true); }, eng::CallbackOwner::Of(this)));
  if (Btn_Close) Btn_Close->onClick.AddListener(eng::Bind<&UI_WeaponBox_Detail::OnClickClose>(this));
  for (std::size_t j = 0; j < slot_Equips.size(); ++j) {
    // Copied into the callback, so each slot reports its own position and not the final value of
    // the loop counter.
    const auto index = static_cast<int32_t>(j);
    if (Slot_EquipItem* slot = slot_Equips[j].Get())
      slot->onClick = eng::Callback<JUI_SlotDisplay*>(
          eng::CallbackKey{this, slot}, [this, index](JUI_SlotDisplay*) { ClickSlot(index); },
          eng::CallbackOwner::Of(this));
  }
  if (infoItem) {
    eng::SceneObject& info = infoItem->gameObject();
    // Hidden before the listener is added, so this first hide does not count as the player closing
    // the info.
    info.SetActive(false);
    JToggleEvent* hide = info.GetComponent<JToggleEvent>();
    if (!hide) hide = &info.AddComponent<JToggleEvent>();
    hide->onDisable.Add(eng::Bind<&UI_WeaponBox_Detail::OnCloseInfo>(this));
  }
  Show(Panel_WeaponBoxLevel, false);
  if (Panel_AutoBox) Panel_AutoBox->gameObject().SetActive(false);
  if (ui_Weapon) ui_Weapon->gameObject().SetActive(false);
  // Kept apart from following_ because it does not depend on the equipment manager: Unfollow
  // leaves it in place, and it ends in OnDestroy.
  bolts_ += GameEvents::Get().onItemChanged.Subscribe(
      ItemCodes::Bolt,
      ChangeListener(
          eng::CallbackKey{this, &upgrade_mode_}, [this](ItemChange) { ShowBoxLevel(); },
          eng::CallbackOwner::Of(this)),
      false);
}

void UI_WeaponBox_Detail::OnDestroy() {
  Unfollow();
  bolts_.Clear();
}

// ---------------------------------------------------------------- the managers followed

void UI_WeaponBox_Detail::Follow() {
  EquipItemManager* equipment = EquipScreenLinks::Equipment();
  // Nothing to do while the manager is the same. A change to another manager, or to none, first
  // drops the old subscriptions, so events of a former manager no longer redraw the screen.
  if (followed_ == equipment) return;
  Unfollow();
  if (!equipment) return;
  following_ += equipment->onChanged.Subscribe(eng::Bind<&UI_WeaponBox_Detail::QueueUpdateUI>(this));
  EquipBoxManager& bag = equipment->boxManager;
  following_ += bag.onPendingChanged.Subscribe(eng::Bind<&UI_WeaponBox_Detail::QueueUpdateUI>(this));
  following_ += bag.equipLevel.OnExpChanged.Subscribe(eng::Bind<&UI_WeaponBox_Detail::ShowEquipLevel>(this));
  following_ += bag.boxData.onChanged.Subscribe(eng::Bind<&UI_WeaponBox_Detail::ShowBoxLevel>(this));
  // The manager is no Lifetime; its change event lives exactly as long as it does.
  followed_ = eng::Weak<EquipItemManager>(equipment, equipment->onChanged);
}

void UI_WeaponBox_Detail::Unfollow() {
  following_.Clear();
  followed_.Reset();
}

void UI_WeaponBox_Detail::Update() { Follow(); }

// ---------------------------------------------------------------- show and hide

void UI_WeaponBox_Detail::SetGap(int32_t gap) {
  GameManager* game = GameManager::Find();
  if (!game || !game->FollowCam) return;
  if (FollowCam* follow = game->FollowCam->gameObject().GetComponent<FollowCam>()) follow->gapY = gap;
}

void UI_WeaponBox_Detail::OnEnable() {
  // Before the data is loaded the screen closes itself again without touching the camera;
  // OnDisable makes the same check.
  if (!GameConfig::Get().dataLoaded) {
    gameObject().SetActive(false);
    return;
  }
  Follow();
  SetUpgradeMode(false);
  SetGap(kGapShown);
  // Must precede UpdateUI: the first refresh then only records damage and experience. Otherwise
  // whatever changed while the screen was hidden would float up as a fresh gain.
  valuesShown = false;
  UpdateUI();
  ShowEquipLevel();
  ShowBoxLevel();
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShot(SoundCodes::UiClicked, 1.0f);
}

void UI_WeaponBox_Detail::OnDisable() {
  if (GameConfig::Get().dataLoaded && GameManager::Find()) SetGap(kGapHidden);
}

// ---------------------------------------------------------------- the overview

void UI_WeaponBox_Detail::QueueUpdateUI() {
  // Three changes in one frame lead to one redraw: the first queues it and the other two return
  // here.
  if (update_queued_) return;
  JCoroutineManager* routines = JCoroutineManager::Instance();
  // Without the coroutine manager there is nothing to wait on, so each change redraws immediately.
  if (!routines) {
    UpdateUI();
    return;
  }
  update_queued_ = true;
  routines->AddOnEventAfterFrame(eng::Action(eng::CallbackKey{this, &update_queued_},
                                             [this] {
                                               // Cleared before the redraw, so a change raised
                                               // during UpdateUI can queue another one instead of
                                               // being lost.
                                               update_queued_ = false;
                                               UpdateUI();
                                             },
                                             eng::CallbackOwner::Of(this)));
}

void UI_WeaponBox_Detail::UpdateUI() {
  // A queued redraw may arrive after the screen was hidden. Skipping it loses nothing, because
  // OnEnable redraws.
  if (!gameObject().activeInHierarchy()) return;
  EquipItemManager* equipment = EquipScreenLinks::Equipment();
  for (std::size_t j = 0; j < slot_Equips.size(); ++j)
    if (slot_Equips[j])
      slot_Equips[j]->SetSlot(equipment ? equipment->GetItem(static_cast<int32_t>(j) + 1) : nullptr);
  const double dps = EquipScreenLinks::GetPower();
  if (text_DPS) text_DPS->SetText(NumberFormat::FormatShort(dps));
  ShowValueChanges(dps, GetEquipExp());
  AbilitySet* abilities = PlayerLinks::Abilities();
  for (std::size_t j = 0; j < abilityCodes.size() && j < slot_Abilities.size(); ++j) {
    Slot_Option* line = slot_Abilities[j].Get();
    if (!line) continue;
    Ability* ability = abilities ? abilities->GetAbility(abilityCodes[j]) : nullptr;
    // Takes the share that comes from equipment, not the ability's total. A missing ability counts
    // as 0, and a line without a positive value is hidden.
    const double value = ability ? ability->GetSource(EquipItemManager::EquipmentSource) : 0;
    if (value > 0) {
      line->SetSlot(StatValue(abilityCodes[j], value), 0);
      NumberFormat::SetActiveIfChanged(&line->gameObject(), true);
    } else {
      NumberFormat::SetActiveIfChanged(&line->gameObject(), false);
    }
  }
}

double UI_WeaponBox_Detail::GetEquipExp() const {
  EquipItemManager* equipment = EquipScreenLinks::Equipment();
  // Whole points only, so a gain from 12.2 to 12.9 shows no change, while 12.9 to 13.1 shows +1.
  return equipment ? std::floor(equipment->boxManager.equipLevel.exp()) : 0;
}

void UI_WeaponBox_Detail::ShowValueChanges(double dps, double exp) {
  if (!valuesShown) {
    lastDps = dps;
    valuesShown = true;
  } else {
    using Direction = UI_SlideTextAwayDisplay::SlideDirection;
    // Changes below 1 stay silent, yet lastDps still moves on, so small steps do not add up: 100
    // to 100.6 to 101.2 shows nothing. A loss is formatted from the positive difference, with the
    // minus put in front, in red and sliding down.
    if (std::abs(dps - lastDps) >= 1 && valueChnageShow_DPS) {
      if (dps > lastDps)
        valueChnageShow_DPS->PlayAnmation("+" + NumberFormat::FormatShort(dps - lastDps), Direction::Up);
      else
        valueChnageShow_DPS->PlayAnmation(
            NumberFormat::Colorize("-" + NumberFormat::FormatShort(lastDps - dps), "FF0000"), Direction::Down);
    }
    // A fall in experience shows nothing, but the lower value becomes the base for the next
    // comparison.
    if (exp - lastExp > 0 && valueChnageShow_EXP)
      valueChnageShow_EXP->PlayAnmation("+" + NumberFormat::FormatShort(exp - lastExp), Direction::Up);
    lastDps = dps;
  }
  lastExp = exp;
}

void UI_WeaponBox_Detail::ShowEquipLevel() {
  EquipItemManager* equipment = EquipScreenLinks::Equipment();
  if (!equipment) return;
  const EquipLevelCounter& counter = equipment->boxManager.equipLevel;
  const uint64_t level = counter.level();
  if (textEquipLevel) textEquipLevel->SetText(std::string(kEquipLevelPrefix) + std::to_string(level));
  // At the cap the bar is full and the text fixed, so the required experience is not asked for
  // beyond the last level.
  if (level >= static_cast<uint64_t>(kMaxEquipLevel)) {
    if (sliderEquipLevel) sliderEquipLevel->SetValue(1);
    if (textSliderEquipLevel) textSliderEquipLevel->SetText(kMax);
    return;
  }
  const auto exp = static_cast<int64_t>(std::floor(counter.exp()));
  const auto need = static_cast<int64_t>(counter.RequiredExp(level));
  // The cast keeps the fraction: 30 of 120 gives 0.25. A requirement of 0 leaves the bar empty
  // instead of dividing by zero.
  if (sliderEquipLevel) sliderEquipLevel->SetValue(need > 0 ? static_cast<float>(exp) / need : 0);
  if (textSliderEquipLevel) textSliderEquipLevel->SetText(std::to_string(exp) + " / " + std::to_string(need));
}

// True when the guide quest is reached, the level is below the maximum, an option is still locked
// and the bolts cover one option. A missing manager gives false, which hides the marks.
bool UI_WeaponBox_Detail::CanAdvanceBoxLevel() const {
  TutorialManager* tutorial = TutorialLinks::Tutorial();
  if (!tutorial || !tutorial->IsStepDoneOrCurrent(kBoxLevelQuest)) return false;
  EquipItemManager* equipment = EquipScreenLinks::Equipment();
  if (!equipment) return false;
  const WeaponBoxData& box = equipment->boxManager.boxData;
  const int32_t level = box.GetLevel();
  // Negative levels are refused here because the level becomes an unsigned index below.
  if (level >= WeaponBoxData::GetMaxLevel() || level < 0) return false;
  bool open_option = false;
  for (int32_t kind = 0; kind < WeaponBoxData::kOptionCount; ++kind)
    if (!box.IsOptionUnlocked(kind)) open_option = true;
  if (!open_option) return false;
  const auto index = static_cast<std::size_t>(level);
  // Guards the cost table in case the maximum level goes beyond its 29 entries.
  if (index >= optionMaterial.size()) return false;
  // The stored level is the index: level 3 needs 70 bolts.
  return InventoryManager::Instance().HasEnough(ItemAmount(ItemCodes::Bolt, optionMaterial[index], false));
}

void UI_WeaponBox_Detail::ShowBoxLevel() {
  EquipItemManager* equipment = EquipScreenLinks::Equipment();
  // Levels are stored from 0 and shown from 1, so stored level 3 reads 4.
  if (equipment && textBoxLevel) textBoxLevel->SetText(std::to_string(equipment->boxManager.boxData.GetLevel() + 1));
  const bool can = CanAdvanceBoxLevel();
  Show(noticeBoxLevel, can);
  Show(noticeBoxLevel_Town, can);
}

// ---------------------------------------------------------------- slots and modes

void UI_WeaponBox_Detail::ClickSlot(int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= slot_Equips.size()) return;
  // Must come before the highlight: hiding the weapon screen makes it clear its own highlight,
  // which could be on the very slot just clicked.
  if (ui_Weapon) ui_Weapon->gameObject().SetActive(false);
  // Not recorded in highlightedSlot; OnCloseInfo removes it when the info is hidden.
  if (slot_Equips[index]) slot_Equips[index]->SetActiveHighlightEffect(true);
  if (!infoItem) return;
  infoItem->gameObject().SetActive(true);
  EquipItemManager* equipment = EquipScreenLinks::Equipment();
  infoItem->SetItem(equipment ? equipment->GetItem(index + 1) : nullptr);
}

void UI_WeaponBox_Detail::SetEquipSlotHighlight(bool on) {
  // The previous highlight goes first, for on and off alike, so moving to another slot does not
  // leave two lit. The bounds check also covers -1, meaning no slot.
  if (highlightedSlot >= 0 && static_cast<std::size_t>(highlightedSlot) < slot_Equips.size() &&
      slot_Equips[highlightedSlot])
    slot_Equips[highlightedSlot]->SetActiveHighlightEffect(false);
  if (!on) return;
  EquipItemManager* equipment = EquipScreenLinks::Equipment();
  const EquipItem* item = nullptr;
  if (equipment) {
    // The worn item decides the slot. If nothing is worn there, the waiting item itself does, so
    // an empty slot is highlighted too.
    item = equipment->boxManager.GetEquippedForFirstPending();
    if (!item) item = equipment->boxManager.GetFirstPending();
  }
  // Kinds count from 1 and slots from 0: kind 3 lights slot 2. No item gives -1, which fails the
  // check below.
  const int32_t index = item ? item->kind - 1 : -1;
  if (index >= 0 && static_cast<std::size_t>(index) < slot_Equips.size() && slot_Equips[index]) {
    slot_Equips[index]->SetActiveHighlightEffect(true);
    highlightedSlot = index;
  } else {
    highlightedSlot = -1;
  }
}

void UI_WeaponBox_Detail::OnCloseInfo() {
  // Clears the whole row, since the clicked slot was not remembered.
  for (auto& slot : slot_Equips)
    if (slot) slot->SetActiveHighlightEffect(false);
}

void UI_WeaponBox_Detail::SetUpgradeMode(bool on) {
  upgrade_mode_ = on;
  Show(Panel_Resource_TimeSkip, on);
  Show(Panel_WeaponBoxLevel, on);
}

void UI_WeaponBox_Detail::OnClickClose() {
  // Closing goes back one step: from box level mode to the plain screen, and from there to hidden.
  if (upgrade_mode_)
    SetUpgradeMode(false);
  else
    gameObject().SetActive(false);
}

// ---------------------------------------------------------------- what the automatic opener asks

IUiInit* UI_WeaponBox_Detail::AutoBoxPanel() { return ScreenAs<IUiInit>(Panel_AutoBox); }

IUiInit* UI_WeaponBox_Detail::WeaponScreen() { return weapon_view_.Get(ui_Weapon); }

void UI_WeaponBox_Detail::HideWeaponScreen() {
  // Hiding also runs the weapon screen's OnDisable, which removes its slot highlight.
  if (ui_Weapon) ui_Weapon->gameObject().SetActive(false);
}

void UI_WeaponBox_Detail::OpenWeaponScreen() {
  // Nothing opens if the reference is empty or is not an IWeaponScreen.
  if (IWeaponScreen* screen = ScreenAs<IWeaponScreen>(ui_Weapon)) screen->OpenUI();
}

}  // namespace game
