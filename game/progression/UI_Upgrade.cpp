/*
 * Connects the squad's characters to upgrade rows and switches those rows between coins and soul
 * stones. BindCharacters is the base: it is called from several places because the squad can
 * appear later than the screen, and it does nothing when the same squad is already bound. A toggle
 * change or a load leads through ApplyCurrency, which swaps the wallet subscription, to
 * SetLevelUpMode, which redraws the rows. Character changes refresh only the damage total, while
 * OnEnable brings rows, total and slot lock up to date together.
 */
#include "game/progression/UI_Upgrade.h"

#include <optional>
#include <string_view>

#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/text/Split.h"
#include "game/combat/PlayerController.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/mine/FollowCam.h"
#include "game/progression/RebornLinks.h"
#include "game/progression/UpgradeLinks.h"
#include "game/ui/units/Panel_CharacterOption.h"

namespace game {

namespace {
using ChangeListener = eng::Callback<ItemChange>;
using ToggleListener = eng::Callback<bool>;

void SetGapY(int gap) {
  if (GameManager* manager = GameManager::Find())
    if (FollowCam* cam = manager->GetFollowCam()) cam->gapY = gap;
}

// Null while there is no player, so callers must check it.
CharacterManager* Squad() {
  PlayerController* player = RebornLinks::Player();
  return player ? player->CharacterManager.get() : nullptr;
}
}  // namespace

void UI_Upgrade::Awake() {
  BindCharacters();
  if (toggle_Soul) {
    toggle_Soul->onValueChanged.AddListener(ToggleListener::Bind<&UI_Upgrade::ShowCoinObject>(this));
    toggle_Soul->onValueChanged.AddListener(ToggleListener::Bind<&UI_Upgrade::ApplyCurrency>(this));
  }
  if (btnChangeLevelUpMode)
    btnChangeLevelUpMode->onClick.AddListener(eng::Bind<&UI_Upgrade::OnClickChangeLevelUpMode>(this));
  // Already read when the manager initialised it: read again, now with the rows and listeners.
  if (initialised_)
    LoadData();
  else
    Init();
}

// Runs its body once, whether the manager or Awake calls first; the other caller finds the flag
// set.
void UI_Upgrade::Init() {
  if (initialised_) return;
  initialised_ = true;
  SaveManager::Instance().registry.Register(this);
  LoadData();
}

void UI_Upgrade::Start() { BindCharacters(); }

void UI_Upgrade::BindCharacters() {
  CharacterManager* squad = Squad();
  if (squad && bound_manager_ == squad) return;
  // Must come before bound_manager_ is set, because it resets that field along with the old
  // characters' subscriptions.
  UnbindCharacters();
  if (!squad) return;
  bound_manager_ = squad;
  const std::vector<Character*> characters = squad->GetCharacters();
  // Row i belongs to character i, up to the shorter of the two lists: 4 characters and 3 rows bind
  // three pairs. A missing row or character skips its index without shifting the later ones.
  for (size_t i = 0; i < characters.size() && i < slot_unit_upgrades.size(); ++i) {
    Character* character = characters[i];
    if (!slot_unit_upgrades[i] || !character) continue;
    slot_unit_upgrades[i]->Init(
        character, eng::Callback<Character*>::Bind<&UI_Upgrade::OpenCharacterPanel>(this),
        [this] { return IsSoulMode(); }, [this] { return CurrentLevelUpMode(); });
  }
  // Goes over all characters, including those without a row, because the total is asked of the
  // whole squad.
  for (Character* character : characters)
    if (character) characters_ += character->changed.Subscribe(SaveFileRegistry::Refresh<&UI_Upgrade::UpdateTotalDps>(this));
}

void UI_Upgrade::UnbindCharacters() {
  characters_.Clear();
  bound_manager_.Reset();
}

void UI_Upgrade::OpenCharacterPanel(Character* character) {
  if (Panel_CharacterOption) Panel_CharacterOption->OpenPanel(character);
}

int32_t UI_Upgrade::CurrentLevelUpMode() const { return IsSoulMode() ? soulLevelUpMode : coinLevelUpMode; }

bool UI_Upgrade::IsSoulMode() const { return toggle_Soul && toggle_Soul->isOn(); }

// Stores the mode for the selected side only, wrapping 3 and above to 0, so clicks go 0, 1, 2, 0.
// An empty label leaves the shown text as it is.
void UI_Upgrade::SetLevelUpMode(int32_t mode) {
  if (mode >= 3) mode = 0;
  (IsSoulMode() ? soulLevelUpMode : coinLevelUpMode) = mode;
  const std::string label = UpgradeLinks::ModeLabel(mode);
  if (text_LevelUpMode && !label.empty()) text_LevelUpMode->SetText(label);
  RefreshAllSlots();
  if (JSoundManager* sound = JSoundManager::Instance())
    sound->PlayOneShotCoolTime(kModeSound, kModeSoundCoolTime, 1);
}

void UI_Upgrade::OnClickChangeLevelUpMode() { SetLevelUpMode(CurrentLevelUpMode() + 1); }

void UI_Upgrade::ApplyCurrency(bool soul_side) {
  // Comes first so that the redraw at the end of this method finds the rows bound to the present
  // squad.
  BindCharacters();
  auto& items = GameEvents::Get().onItemChanged;
  const auto coin = ChangeListener::Bind<&UI_Upgrade::OnCoinChanged>(this);
  const auto soul = ChangeListener::Bind<&UI_Upgrade::OnSoulChanged>(this);
  if (soul_side) {
    coin_.Clear();
    soul_ += items.Subscribe(ItemCodes::Soul, soul, false);
  } else {
    coin_ += items.Subscribe(ItemCodes::Coin, coin, false);
    soul_.Clear();
  }
  // Passes the side's own mode back in, for the sake of the label and the row refresh that the
  // setter performs.
  SetLevelUpMode(CurrentLevelUpMode());
}

void UI_Upgrade::ShowCoinObject(bool soul_side) {
  if (object_Coin) object_Coin->SetActive(!soul_side);
}

// Only rows that are visible on a visible screen are touched; the others are refreshed by OnEnable
// when the screen is next shown.
void UI_Upgrade::OnCoinChanged(ItemChange) {
  if (!gameObject().activeInHierarchy()) return;
  for (auto& row : slot_unit_upgrades)
    if (row && row->gameObject().activeInHierarchy()) row->UpdateCoin();
}

void UI_Upgrade::OnSoulChanged(ItemChange) {
  if (!gameObject().activeInHierarchy()) return;
  for (auto& row : slot_unit_upgrades)
    if (row && row->gameObject().activeInHierarchy()) row->UpdateSoul();
}

void UI_Upgrade::RefreshAllSlots() {
  for (auto& row : slot_unit_upgrades)
    if (row) row->UpdateUI();
}

void UI_Upgrade::UpdateTotalDps() {
  CharacterManager* squad = Squad();
  PlayerController* player = RebornLinks::Player();
  if (text_TotalDPS && squad && player)
    text_TotalDPS->SetText(NumberFormat::FormatLong(squad->GetTotalDps(&player->Ability(), nullptr)));
}

// The number of unlocked characters is the index of the next required depth: with 2 unlocked,
// UnlockDepths[2] applies. Once the count reaches the table's size there is no next slot and the
// lock row is hidden, which also keeps the index in range.
void UI_Upgrade::UpdateSlotLock() {
  CharacterManager* squad = Squad();
  if (!squad || !slotLocked) return;
  size_t open = 0;
  for (Character* character : squad->GetCharacters())
    if (character && !character->IsLocked()) ++open;
  if (open >= CharacterManager::UnlockDepths.size()) {
    slotLocked->SetActive(false);
    return;
  }
  const int32_t required = CharacterManager::UnlockDepths[open];
  const MoveAmountController* depth = PlayerLinks::Depth();
  // Uses the best depth and not the current one, so a new run does not take the button away again.
  // Exactly the required depth is enough; no depth counter counts as not reached.
  const bool reached = depth && depth->GetBestDepth() >= required;
  slotLocked->SetActive(true);
  if (btn_OpenMercenariesPanel) btn_OpenMercenariesPanel->SetActive(reached);
  if (text_SlotLocked)
    text_SlotLocked->SetText(reached ? kSlotOpenText : eng::Format(kSlotLockedText, required));
}

void UI_Upgrade::OnEnable() {
  BindCharacters();
  // The character panel starts closed each time the screen is shown.
  if (Panel_CharacterOption) Panel_CharacterOption->gameObject().SetActive(false);
  SetGapY(-7);
  RefreshAllSlots();
  UpdateTotalDps();
  UpdateSlotLock();
  // Left untouched until the scene is loaded. After that it shows only if the tutorial manager
  // exists and reports step 109 done.
  if (GameConfig::Get().sceneLoaded && UI_Ability) {
    const TutorialManager* tutorial = TutorialLinks::Tutorial();
    UI_Ability->SetActive(tutorial && tutorial->IsStepDone(kAbilityStep));
  }
}

void UI_Upgrade::OnDisable() {
  if (GameManager::Find()) SetGapY(8);
}

void UI_Upgrade::OnDestroy() {
  UnbindCharacters();
  coin_.Clear();
  soul_.Clear();
}

void UI_Upgrade::SaveData() {
  SaveManager::Instance().registry.SetText(SaveKeys::UnitUpgrade, TextUtil::FlagToText(IsSoulMode()) + "_" +
                                                                      std::to_string(coinLevelUpMode) + "_" +
                                                                      std::to_string(soulLevelUpMode));
}

// The modes are accepted only as a pair: if either is missing or not a number, both become 0 and
// the coin side is selected.
void UI_Upgrade::LoadData() {
  const std::string text = SaveManager::Instance().registry.GetText(SaveKeys::UnitUpgrade);
  const std::vector<std::string_view> parts = eng::Split(text, '_');
  const std::optional<int32_t> coin = parts.size() >= 3 ? eng::ParseInt32(parts[1]) : std::nullopt;
  const std::optional<int32_t> soul = parts.size() >= 3 ? eng::ParseInt32(parts[2]) : std::nullopt;
  const bool ok = coin && soul;
  // parts[0] is read only when ok holds, which implies at least three parts. The listeners are
  // kept quiet since the modes are not loaded yet; ApplyToggle applies the side later.
  if (toggle_Soul) toggle_Soul->SetIsOnWithoutNotify(ok && TextUtil::TextToFlag(parts[0]));
  coinLevelUpMode = ok ? *coin : 0;
  soulLevelUpMode = ok ? *soul : 0;
  // With a coroutine manager the widgets are updated after the frame, otherwise at once, so
  // callers cannot count on the rows being refreshed on return.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->AddOnEventAfterFrame(eng::Bind<&UI_Upgrade::ApplyToggle>(this));
  else
    ApplyToggle();
}

void UI_Upgrade::ApplyToggle() {
  // The rows and the listeners wait for the screen to be created.
  if (!IsAwake()) return;
  ShowCoinObject(IsSoulMode());
  ApplyCurrency(IsSoulMode());
}

}  // namespace game
