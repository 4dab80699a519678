#pragma once
// The weapon enhancement page of the unit screen. Each of the four mercenary weapon types has its own
// enhancement level (0 to 50) and experience; the player feeds spare top-tier mercenaries of that type
// (one unit kind per grade, each grade worth a fixed amount of experience) to raise it. The page lets
// the player choose how many of each grade to feed (one by one, all, an automatic choice for the next
// level, or none), previews the level and damage the choice reaches, and feeds them.
//
// The levels live in the enhancement manager and the unit amounts in the unit manager; the choice
// exists only on screen and is cleared whenever a weapon type is selected, after feeding and by the
// reset button. The second bar moves towards the fill the choice would reach, once per fixed step.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/units/WeaponType.h"
#include "game/ui/equipment/Slot_Option.h"
#include "game/ui/units/Slot_Unit.h"
#include "game/ui/widgets/JTap_Controller.h"

namespace game {

class UnitItem;
class WeaponEnhance;

class Panel_WeaponEnhance : public eng::Component {
  ENG_COMPONENT(Panel_WeaponEnhance)

 public:
  static constexpr int32_t kGradeCount = 5;
  // Only the top tier can be fed.
  static constexpr int32_t kFeedTier = 3;
  static constexpr float kEffectSeconds = 0.7f;
  static constexpr float kFillStep = 0.005f;
  static constexpr float kFillSnap = 0.2f;
  static constexpr float kFillSpeedMax = 0.2f;
  static constexpr const char* kMaxLevel = "최대 레벨입니다";
  static constexpr const char* kMaxLevelSpaced = "최대 레벨 입니다";
  static constexpr const char* kNotEnoughUnits = "용병이 부족합니다";
  static constexpr const char* kNoState = "WeaponEnhance 데이터 없음";

  // Tab i selects weapon type i + 1.
  eng::Ref<JTap_Controller> tap_Controller;
  eng::Ref<eng::Image> iconType;
  eng::Ref<eng::TextBase> textLevel;
  // The level now in the grade text, the preview in the value text.
  eng::Ref<Slot_Option> slot_Level;
  // The damage bonus now in the grade text, the preview in the value text.
  eng::Ref<Slot_Option> slot_Damage;
  eng::Ref<eng::Slider> sliderExp;
  eng::Ref<eng::TextBase> textExp;
  eng::Ref<eng::TextBase> textAddExp;
  eng::Ref<eng::Slider> slider_effect;
  std::vector<eng::Ref<eng::TextBase>> texts_ExpRewardGrade;
  std::vector<eng::Ref<Slot_Unit>> slot_Units;
  std::vector<eng::Ref<eng::TextBase>> text_UnitAmounts;
  eng::Ref<eng::Button> btnAuto;
  eng::Ref<eng::Button> btnAll;
  eng::Ref<eng::Button> btnReset;
  eng::Ref<eng::Button> btnUpgrade;
  eng::Ref<eng::SceneObject> effcetLevelUp;
  std::array<int32_t, kGradeCount> feedCounts{};
  WeaponEnhance* enhanceState = nullptr;
  float targetFill = 0;
  float shownFill = 0;
  float fillSpeed = kFillStep;

  void SelectWeaponType(WeaponType type);
  void UpdateUI();
  void AddFeedUnit(int32_t grade);
  void FeedAll();
  void ResetFeed();
  // The fewest units for the next level, largest grades first, then smallest first to cover the rest.
  void AutoFeed();
  // Feeds the chosen units and raises the level as far as the experience goes.
  void Enhance();

  uint64_t SumFeedExp() const;
  // The levels the choice reaches; at least 1, so the preview always shows the next level.
  int32_t CountLevelsGained() const;
  // "0" at level 0, else "+" and the damage percentage above 100 with "%".
  static std::string DamageBonusText(int32_t level);
  void ShowFeed();
  // One step of the preview bar.
  void StepFillAnimation();

  // The unit fed for the grade in the selected weapon type; null without one.
  UnitItem* FeedUnit(int32_t grade) const;
  int32_t OwnedAmount(int32_t grade) const;
  bool IsMaxLevel() const;
  WeaponType SelectedType() const { return selected_type_; }

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  void OnTabChanged();
  void OnUnitSlotClick(JUI_SlotDisplay* slot);
  void RefreshUnitAmounts();
  void PlayLevelUpEffect();
  eng::Task<> HideLevelUpEffect();
  uint64_t NeedOf(int32_t level) const;

  WeaponType selected_type_ = WeaponType::AssaultRifle;
};

}  // namespace game
