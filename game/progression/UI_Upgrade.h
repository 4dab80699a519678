#pragma once
// The unit upgrade screen: one row per squad character, the selected side (toggle_Soul on: soul
// levels paid in soul stones; off: coin levels paid in coins) with its own level-up mode (+1, +10,
// Next), the squad's total damage per second and a row telling how deep the player must dig before
// the next character slot opens. Saved under key 504 as "{soul side}_{coin mode}_{soul mode}".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/items/ItemChange.h"
#include "game/data/save/ISaveFile.h"
#include "game/progression/Slot_Unit_Upgrade.h"
#include "game/ui/UiScreenLinks.h"

namespace game {

class CharacterManager;
class Panel_CharacterOption;

class UI_Upgrade : public eng::Component, public ISaveFile, public IUiInit {
  ENG_COMPONENT(UI_Upgrade)

 public:
  static constexpr int32_t kModeSound = 11;
  static constexpr float kModeSoundCoolTime = 0.1f;
  static constexpr int32_t kAbilityStep = 109;
  static constexpr const char* kSlotLockedText = "채굴거리 {0}M 이상필요";
  static constexpr const char* kSlotOpenText = "용병 슬롯 오픈 가능!";

  UI_Upgrade() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::toggle_Soul, &Self::object_Coin, &Self::text_TotalDPS, &Self::slot_unit_upgrades,
      &Self::slotLocked, &Self::btn_OpenMercenariesPanel, &Self::text_SlotLocked,
      &Self::Panel_CharacterOption, &Self::btnChangeLevelUpMode, &Self::text_LevelUpMode, &Self::UI_Ability,
      &Self::scroll, &Self::coinLevelUpMode, &Self::soulLevelUpMode);
  }

  eng::Ref<eng::Toggle> toggle_Soul;
  eng::Ref<eng::SceneObject> object_Coin;
  eng::Ref<eng::TextBase> text_TotalDPS;
  std::vector<eng::Ref<Slot_Unit_Upgrade>> slot_unit_upgrades;
  eng::Ref<eng::SceneObject> slotLocked;
  eng::Ref<eng::SceneObject> btn_OpenMercenariesPanel;
  eng::Ref<eng::TextBase> text_SlotLocked;
  eng::Ref<game::Panel_CharacterOption> Panel_CharacterOption;
  eng::Ref<eng::Button> btnChangeLevelUpMode;
  eng::Ref<eng::TextBase> text_LevelUpMode;
  eng::Ref<eng::SceneObject> UI_Ability;
  eng::Ref<eng::ScrollView> scroll;
  int32_t coinLevelUpMode = 0;
  int32_t soulLevelUpMode = 0;

  void SetLevelUpMode(int32_t mode);
  void OnClickChangeLevelUpMode();
  void ApplyCurrency(bool soul_side);
  void ShowCoinObject(bool soul_side);
  void OnCoinChanged(ItemChange change);
  void OnSoulChanged(ItemChange change);
  int32_t CurrentLevelUpMode() const;
  bool IsSoulMode() const;
  void RefreshAllSlots();
  void UpdateTotalDps();
  void UpdateSlotLock();
  void OpenCharacterPanel(Character* character);

  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "UI_Upgrade"; }

  // Registers the saved side and modes and reads them, once: the UI manager runs it at its start,
  // since the screen waits hidden (not yet created) until it is first shown, after the load.
  void Init() override;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool initialised_ = false;
  // Rows bound to the squad's characters once there is a squad (the canvas comes before it).
  void BindCharacters();
  void UnbindCharacters();
  void ApplyToggle();
  eng::Weak<CharacterManager> bound_manager_;
  eng::Subscriptions characters_;  // each bound character's changes
  eng::Subscriptions coin_;        // the coins, while the coin side shows
  eng::Subscriptions soul_;        // the soul stones, while the soul side shows
};

}  // namespace game
