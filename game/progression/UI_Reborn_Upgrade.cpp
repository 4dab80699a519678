/*
 * Runs a screen that shows the stats of one currency side at a time and previews what a reborn
 * would pay. The toggle holds the side: a change of it, or a load through ApplyToggle, runs
 * ShowGemObject and then ApplyCurrency, which fills the rows, switches the wallet item listened to
 * and ends in SetLevelUpMode, where label and rows are redrawn. Depth changes take their own path
 * through OnDepthChanged to the preview. Init can come before Awake, so LoadData reads the values
 * at once and leaves the widgets to ApplyToggle, which acts only once the screen is awake.
 */
#include "game/progression/UI_Reborn_Upgrade.h"

#include <optional>
#include <string_view>

#include "engine/text/Parse.h"
#include "engine/text/Split.h"
#include "game/combat/PlayerController.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSoundManager.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/play/StatEntry.h"
#include "game/data/play/StatManager.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/mine/FollowCam.h"
#include "game/progression/RebornLinks.h"
#include "game/progression/UpgradeLinks.h"

namespace game {

namespace {
using ChangeListener = eng::Callback<ItemChange>;
using DepthListener = eng::Callback<int32_t>;
using ToggleListener = eng::Callback<bool>;

void SetGapY(int gap) {
  if (GameManager* manager = GameManager::Find())
    if (FollowCam* cam = manager->GetFollowCam()) cam->gapY = gap;
}
}  // namespace

void UI_Reborn_Upgrade::Awake() {
  created_ = true;
  if (btn_OpenReborn) btn_OpenReborn->onClick.AddListener(eng::Bind<&UI_Reborn_Upgrade::OnOpenReborn>(this));
  if (toggle_Soul) {
    toggle_Soul->onValueChanged.AddListener(ToggleListener::Bind<&UI_Reborn_Upgrade::ShowGemObject>(this));
    toggle_Soul->onValueChanged.AddListener(ToggleListener::Bind<&UI_Reborn_Upgrade::ApplyCurrency>(this));
  }
  // The rows get a callback rather than a value, so whenever a row asks, it gets the mode of the
  // side selected at that moment.
  for (auto& slot : slots)
    if (slot) slot->levelUpMode = [this] { return CurrentLevelUpMode(); };
  if (btnChangeLevelUpMode)
    btnChangeLevelUpMode->onClick.AddListener(eng::Bind<&UI_Reborn_Upgrade::OnClickChangeLevelUpMode>(this));
  // Already read when the manager initialised it: read again, now with the rows and listeners.
  if (initialised_)
    LoadData();
  else
    Init();
}

// The flag lets the manager and Awake both call this in either order with a single registration.
void UI_Reborn_Upgrade::Init() {
  if (initialised_) return;
  initialised_ = true;
  SaveManager::Instance().registry.Register(this);
  LoadData();
}

void UI_Reborn_Upgrade::Start() { FollowDepth(); }

void UI_Reborn_Upgrade::OnOpenReborn() {
  if (UI_Reborn) UI_Reborn->SetMode_AutoReborn(false);
}

int32_t UI_Reborn_Upgrade::CurrentLevelUpMode() const {
  return IsSoulMode() ? soulLevelUpMode : gemLevelUpMode;
}

bool UI_Reborn_Upgrade::IsSoulMode() const { return toggle_Soul && toggle_Soul->isOn(); }

// Writes to the side the toggle selects now, so the toggle must already hold its new value. Modes
// wrap at 3: a click in mode 2 passes 3, which is stored as 0, and a loaded mode of 3 or more is
// brought back the same way when its side is applied. A mode without a label leaves the old text
// in place.
void UI_Reborn_Upgrade::SetLevelUpMode(int32_t mode) {
  if (mode >= 3) mode = 0;
  (IsSoulMode() ? soulLevelUpMode : gemLevelUpMode) = mode;
  const std::string label = UpgradeLinks::ModeLabel(mode);
  if (text_LevelUpMode && !label.empty()) text_LevelUpMode->SetText(label);
  RefreshAllSlots();
  if (JSoundManager* sound = JSoundManager::Instance())
    sound->PlayOneShotCoolTime(kModeSound, kModeSoundCoolTime, 1);
}

void UI_Reborn_Upgrade::OnClickChangeLevelUpMode() { SetLevelUpMode(CurrentLevelUpMode() + 1); }

void UI_Reborn_Upgrade::ApplyCurrency(bool soul_side) {
  std::vector<StatEntry*> list;
  PlayerController* player = RebornLinks::Player();
  if (StatManager* stats = player ? player->Stat.get() : nullptr) {
    if (soul_side)
      for (auto& entry : stats->soulStats) list.push_back(entry.get());
    else
      for (auto& entry : stats->gemStats) list.push_back(entry.get());
  }
  // Rows and stats are paired by index. With 6 rows and 5 stats, rows 0 to 4 are shown and row 5
  // is hidden; without a player the list is empty and every row is hidden.
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) continue;
    if (i < list.size()) {
      slots[i]->gameObject().SetActive(true);
      slots[i]->SetStat(list[i]);
    } else {
      slots[i]->gameObject().SetActive(false);
    }
  }
  // The item of the side being left is dropped and the other is heard, so the rows react to the
  // currency they are paid in.
  ListenCost(ItemCodes::Gem, !soul_side);
  ListenCost(ItemCodes::Soul, soul_side);
  if (ui_resource) ui_resource->SetItem(soul_side ? ItemCodes::Soul : ItemCodes::Gem);
  // Looks like a no-op, but the current mode now belongs to the other side: the call brings up
  // that side's label and redraws the rows with their new stats.
  SetLevelUpMode(CurrentLevelUpMode());
}

void UI_Reborn_Upgrade::ListenCost(int32_t code, bool on) {
  auto& items = GameEvents::Get().onItemChanged;
  const auto listener = ChangeListener::Bind<&UI_Reborn_Upgrade::OnCostResourceChanged>(this);
  if (on)
    cost_[code] += items.Subscribe(code, listener, false);
  else
    cost_[code].Clear();
}

void UI_Reborn_Upgrade::ShowGemObject(bool soul_side) {
  if (object_Gem) object_Gem->SetActive(!soul_side);
}

void UI_Reborn_Upgrade::RefreshAllSlots() {
  for (auto& slot : slots)
    if (slot) slot->UpdateUI();
}

// Changes are ignored while the screen is hidden; OnEnable refreshes the rows when it is shown
// again.
void UI_Reborn_Upgrade::OnCostResourceChanged(ItemChange) {
  if (!gameObject().activeInHierarchy()) return;
  for (auto& slot : slots)
    if (slot) slot->UpdateButton();
}

// The notice needs more than 499 metres: 499 leaves it off, 500 turns it on. Without a depth
// counter the reward is worked out for floor 1.
void UI_Reborn_Upgrade::UpdateRebornPreview(int32_t metres) {
  if (icon_NoticeReborn) icon_NoticeReborn->SetActive(metres > kNoticeMetres);
  const MoveAmountController* depth = PlayerLinks::Depth();
  if (text_AmountSoul)
    text_AmountSoul->SetText(
        NumberFormat::FormatShort(Balance::GetRebornSoulReward(metres, depth ? depth->GetFloor() : 1)));
}

void UI_Reborn_Upgrade::OnDepthChanged(int32_t metres) {
  if (gameObject().activeInHierarchy()) UpdateRebornPreview(metres);
}

// Moves the subscription to the current depth counter. The early return keeps repeated calls from
// adding a second listener for the same counter; if there is no counter now, the old subscription
// is still dropped.
void UI_Reborn_Upgrade::FollowDepth() {
  MoveAmountController* depth = PlayerLinks::Depth();
  if (depth && followed_ == depth) return;
  Unfollow();
  if (!depth) return;
  depth_ += depth->onMetresChanged.Subscribe(DepthListener::Bind<&UI_Reborn_Upgrade::OnDepthChanged>(this));
  followed_ = depth;
}

void UI_Reborn_Upgrade::Unfollow() {
  depth_.Clear();
  followed_.Reset();
}

// Before Start has run, following the counter is left to Start. The preview is pulled here because
// OnDepthChanged skips changes while the screen is hidden.
void UI_Reborn_Upgrade::OnEnable() {
  // The squad of a run may have come since the screen was made.
  if (IsStarted()) FollowDepth();
  SetGapY(-7);
  RefreshAllSlots();
  const MoveAmountController* depth = PlayerLinks::Depth();
  UpdateRebornPreview(depth ? depth->GetMetres() : 0);
}

void UI_Reborn_Upgrade::OnDisable() { SetGapY(8); }

void UI_Reborn_Upgrade::OnDestroy() {
  Unfollow();
  ListenCost(ItemCodes::Gem, false);
  ListenCost(ItemCodes::Soul, false);
}

void UI_Reborn_Upgrade::SaveData() {
  SaveManager::Instance().registry.SetText(SaveKeys::RebornUpgrade, TextUtil::FlagToText(IsSoulMode()) + "_" +
                                                                        std::to_string(gemLevelUpMode) + "_" +
                                                                        std::to_string(soulLevelUpMode));
}

// All or nothing: with fewer than three parts, or a mode that is not a number, the soul side is
// selected and both modes become 0. A text ending in "_1_2" gives gem mode 1 and soul mode 2.
void UI_Reborn_Upgrade::LoadData() {
  const std::string text = SaveManager::Instance().registry.GetText(SaveKeys::RebornUpgrade);
  const std::vector<std::string_view> parts = eng::Split(text, '_');
  const std::optional<int32_t> gem = parts.size() >= 3 ? eng::ParseInt32(parts[1]) : std::nullopt;
  const std::optional<int32_t> soul = parts.size() >= 3 ? eng::ParseInt32(parts[2]) : std::nullopt;
  const bool ok = gem && soul;
  // Set quietly because the listeners would run ApplyCurrency before the two modes below are
  // loaded. ApplyToggle does their work afterwards.
  if (toggle_Soul) toggle_Soul->SetIsOnWithoutNotify(ok ? TextUtil::TextToFlag(parts[0]) : true);
  gemLevelUpMode = ok ? *gem : 0;
  soulLevelUpMode = ok ? *soul : 0;
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->AddOnEventAfterFrame(eng::Bind<&UI_Reborn_Upgrade::ApplyToggle>(this));
  else
    ApplyToggle();
}

// Repeats what the two toggle listeners do, in the same order. If the screen is not awake yet,
// nothing is lost, since Awake loads again.
void UI_Reborn_Upgrade::ApplyToggle() {
  // The rows and the listeners wait for the screen to be created.
  if (!IsAwake()) return;
  const bool soul_side = IsSoulMode();
  ShowGemObject(soul_side);
  ApplyCurrency(soul_side);
}

}  // namespace game
