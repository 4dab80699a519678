#pragma once
// The reborn upgrade screen: the permanent reborn stats of one currency side (five bought with soul
// stones, five with gem stones, chosen by toggle_Soul), a level-up mode per side (+1, +10, Next), the
// reborn panel with the button that opens it, and a preview of the soul stones a settlement would give
// now. Saved under key 505 as "{soul side}_{gem mode}_{soul mode}".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/items/ItemChange.h"
#include "game/data/save/ISaveFile.h"
#include "game/progression/Slot_Reborn_Upgrade.h"
#include "game/progression/UI_RebornController.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/widgets/JUI_Resource.h"

namespace game {

class UI_Reborn_Upgrade : public eng::Component, public ISaveFile, public IUiInit {
  ENG_COMPONENT(UI_Reborn_Upgrade)

 public:
  static constexpr int32_t kModeSound = 11;
  static constexpr float kModeSoundCoolTime = 0.1f;
  static constexpr int32_t kNoticeMetres = 499;

  UI_Reborn_Upgrade() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::btn_OpenReborn, &Self::text_AmountSoul, &Self::icon_NoticeReborn, &Self::toggle_Soul,
      &Self::object_Gem, &Self::ui_resource, &Self::btnChangeLevelUpMode, &Self::text_LevelUpMode,
      &Self::slots, &Self::UI_Reborn, &Self::gemLevelUpMode, &Self::soulLevelUpMode);
  }

  eng::Ref<eng::Button> btn_OpenReborn;
  eng::Ref<eng::TextBase> text_AmountSoul;
  eng::Ref<eng::SceneObject> icon_NoticeReborn;
  eng::Ref<eng::Toggle> toggle_Soul;
  eng::Ref<eng::SceneObject> object_Gem;
  eng::Ref<JUI_Resource> ui_resource;
  eng::Ref<eng::Button> btnChangeLevelUpMode;
  eng::Ref<eng::TextBase> text_LevelUpMode;
  std::vector<eng::Ref<Slot_Reborn_Upgrade>> slots;
  eng::Ref<game::UI_RebornController> UI_Reborn;
  int32_t gemLevelUpMode = 0;
  int32_t soulLevelUpMode = 0;

  void SetLevelUpMode(int32_t mode);
  void OnClickChangeLevelUpMode();
  void ApplyCurrency(bool soul_side);
  void ShowGemObject(bool soul_side);
  int32_t CurrentLevelUpMode() const;
  bool IsSoulMode() const;
  void RefreshAllSlots();
  void OnCostResourceChanged(ItemChange change);
  void UpdateRebornPreview(int32_t metres);
  void OnDepthChanged(int32_t metres);
  void OnOpenReborn();

  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "UI_Reborn_Upgrade"; }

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
  void ApplyToggle();
  void FollowDepth();
  void Unfollow();
  void ListenCost(int32_t code, bool on);
  // The depth counter followed now.
  eng::Weak<class MoveAmountController> followed_;
  eng::Subscriptions depth_;
  std::map<int32_t, eng::Subscriptions> cost_;  // by the item heard for the costs
  bool created_ = false;
};

}  // namespace game
