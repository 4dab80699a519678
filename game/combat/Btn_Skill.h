#pragma once
// One button of the skill bar. It stays locked until the guide quests reach the skill's step, starts
// the skill when tapped once both timers allow, counts the active time and then the cooldown (shown as
// a slider and as seconds), and once used it uses the skill again whenever the cooldown runs out.
#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ActionList.h"
#include "game/data/units/CooldownTimer.h"
#include "game/data/units/SkillSlotData.h"

namespace game {

class Btn_Skill : public eng::Component {
  ENG_COMPONENT(Btn_Skill)

 public:
  static constexpr int32_t kCooldownAbility = 9;  // "스킬쿨타임 감소"
  static constexpr int32_t kLevelUpSound = 26;
  static constexpr float kLevelUpSeconds = 1.4f;
  static constexpr const char* kLockNoticeSuffix = " 진행이 필요합니다";

  Btn_Skill() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::btn_Skill, &Self::sliderSkill, &Self::btn_Lock, &Self::textLevel, &Self::textName,
      &Self::effectLevelUP);
  }

  eng::Ref<eng::Button> btn_Skill;
  eng::Ref<eng::Slider> sliderSkill;
  eng::Ref<eng::Button> btn_Lock;
  eng::Ref<eng::TextBase> textLevel;
  eng::Ref<eng::TextBase> textName;
  eng::Ref<eng::SceneObject> effectLevelUP;
  SkillSlotData skillData{0, 0, 0};
  CooldownTimer cooldownTimer{1};
  CooldownTimer activeTimer{1};
  // Raised at every use, by a tap or by itself.
  ActionList onActiveSkill;
  bool autoUseHooked = false;

  // Binds the button to its skill: lock state, the cooldown ability, the timers and the load hook.
  void InitData(const SkillSlotData& data);
  // Moves the active time, then the cooldown, on by the step and refreshes.
  void UpdateSecond(float step);
  void UpdateUI();
  void UseSkill();
  void ShowLockNotice();
  // Shows the level-up effect for a moment, with its sound.
  void ActiveLevelUpEffect();

  void Awake() override;
  void OnEnable() override;

 private:
  bool IsLocked() const;
  bool IsUnlockReached() const;
  void Unlock();
  void ApplyLock();
  void FollowCooldownAbility();
  void ApplyCooldownStat();
  void HookAutoUse();
  void OnActiveTimerFinished();
  void OnTutorialProgress();
  void StopFollowingTutorial();
  void OnSaveLoaded();
  eng::Task<> LevelUpRoutine();

  // The cooldown's text as CooldownTimer::ToString gives it, formatted again only when the tenth of a
  // second it shows changes (the buttons refresh every fixed step).
  const std::string& CooldownText();

  bool bound_ = false;
  int64_t cooldown_text_tenths_ = -1;  // the tenths cooldown_text_ shows; -1: none kept
  std::string cooldown_text_;
  // Whether the binding found the guide quests to follow.
  bool lock_checked_ = false;
  eng::Subscriptions tutorial_;  // until the skill unlocks
  eng::Subscriptions cooldown_;  // the cooldown ability's changes, while it lives
};

}  // namespace game
