/*
 * Runs one skill slot as a cycle of two timers: UseSkill starts the active time, its end starts
 * the cooldown, and the cooldown's end can call UseSkill again. InitData stores the slot's data
 * and connects the listeners, and OnEnable retries the connections whose source was not there at
 * binding. UpdateSecond moves both timers and refreshes the display. The lock follows the tutorial
 * through tutorial_, and the cooldown's length follows an ability through cooldown_.
 */
#include "game/combat/Btn_Skill.h"

#include <cmath>
#include <string>

#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSoundManager.h"
#include "game/core/WaitCache.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/equipment/Ability.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/stats/AbilitySet.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"

namespace game {

void Btn_Skill::Awake() {
  if (btn_Lock) btn_Lock->onClick.AddListener(eng::Bind<&Btn_Skill::ShowLockNotice>(this));
  if (btn_Skill) btn_Skill->onClick.AddListener(eng::Bind<&Btn_Skill::UseSkill>(this));
}

void Btn_Skill::OnEnable() {
  // A bar bound before the squad or the guide quests existed picks them up when it is shown.
  if (bound_ && !lock_checked_) ApplyLock();
  if (bound_ && !cooldown_.Connected()) {
    FollowCooldownAbility();
    // Only a new connection needs this: the length set by InitData was worked out while the
    // ability could not be found.
    if (cooldown_.Connected()) ApplyCooldownStat();
  }
  // Every showing starts a full cooldown; a running skill is stopped through the active timer.
  activeTimer.SetReady();
  // Comes after the length may have changed above, so the full cooldown is counted from the
  // current length.
  cooldownTimer.Restart();
  NumberFormat::SetActiveIfChanged(effectLevelUP.Get(), false);
}

// Without a tutorial manager every step counts as reached, so the button is then unlocked.
bool Btn_Skill::IsUnlockReached() const {
  TutorialManager* tutorial = TutorialLinks::Tutorial();
  return !tutorial || tutorial->IsCompletedOrCurrent(skillData.unlockStepId);
}

bool Btn_Skill::IsLocked() const { return btn_Lock && btn_Lock->gameObject().activeSelf(); }

void Btn_Skill::Unlock() {
  if (btn_Lock) btn_Lock->gameObject().SetActive(false);
  if (textLevel) textLevel->gameObject().SetActive(true);
}

// The data is stored first because the lock reads its step id and the cooldown its base length.
// bound_ tells OnEnable that there is something to retry.
void Btn_Skill::InitData(const SkillSlotData& data) {
  skillData = data;
  bound_ = true;
  ApplyLock();
  FollowCooldownAbility();
  ApplyCooldownStat();
  activeTimer.Configure(skillData.activeDuration, true);
  activeTimer.onReady.Add(eng::Bind<&Btn_Skill::OnActiveTimerFinished>(this));
  ServerEvents::Get().onDataLoaded.Add(eng::Bind<&Btn_Skill::OnSaveLoaded>(this));
}

void Btn_Skill::ApplyLock() {
  TutorialManager* tutorial = TutorialLinks::Tutorial();
  // Stays false when no manager was found. The button is then unlocked for now, and the next
  // OnEnable applies the lock again.
  lock_checked_ = tutorial != nullptr;
  if (IsUnlockReached()) {
    Unlock();
    return;
  }
  if (btn_Lock) btn_Lock->gameObject().SetActive(true);
  if (textLevel) textLevel->gameObject().SetActive(false);
  // The manager is there at this point: without one IsUnlockReached answers true and the method
  // has returned.
  tutorial_ += tutorial->onChanged.Subscribe(eng::Bind<&Btn_Skill::OnTutorialProgress>(this));
}

void Btn_Skill::FollowCooldownAbility() {
  AbilitySet* abilities = PlayerLinks::Abilities();
  Ability* ability = abilities ? abilities->GetAbility(kCooldownAbility) : nullptr;
  // Without the ability cooldown_ stays unconnected, which is what OnEnable tests before trying
  // again.
  if (ability) cooldown_ += ability->onChanged.Subscribe(eng::Bind<&Btn_Skill::ApplyCooldownStat>(this));
}

// Works from the slot's base cooldown each time, so repeated changes do not add up. A reduction of
// 0.25 on a cooldown of 20 gives (1 - 0.25) * 20 = 15.
void Btn_Skill::ApplyCooldownStat() {
  const double reduction = PlayerLinks::GetAbilityValue(kCooldownAbility, 0);
  // A reduction of 1 or more gives a length of 0 or below, which the timer takes as 0: ready.
  cooldownTimer.ChangeDuration(static_cast<float>((1 - reduction) * static_cast<double>(skillData.cooldown)));
}

void Btn_Skill::UpdateSecond(float step) {
  activeTimer.Tick(step);
  cooldownTimer.Tick(step);
  UpdateUI();
}

void Btn_Skill::UpdateUI() {
  if (sliderSkill) sliderSkill->SetValue(cooldownTimer.GetReadyRatio());
  if (btn_Skill)
    NumberFormat::SetActiveIfChanged(&btn_Skill->gameObject(),
                                     cooldownTimer.IsReady() && activeTimer.IsReady());
  if (textLevel) textLevel->SetText(CooldownText());
}

// Keeps the last text while the shown tenth stays the same. At 12.34 s the tenths are 123.4 and
// shown is 123; at 12.31 s they are 123.1, again 123, so the kept text is returned. At 12.25 s the
// fraction is 0.5, too near the rounding edge, and the text is formatted afresh.
const std::string& Btn_Skill::CooldownText() {
  const float remaining = cooldownTimer.remaining;
  // Away from a half tenth, the shown tenths are the nearest: the format's rounding to seven digits
  // moves a value below 1000 by under 0.0001 s. Ready, large, odd or near-half values are formatted.
  const double tenths = static_cast<double>(remaining) * 10;
  const double fraction = tenths - std::floor(tenths);
  if (!cooldownTimer.IsReady() && remaining < 1000 && std::abs(fraction - 0.5) > 1e-3) {
    const auto shown = static_cast<int64_t>(std::floor(tenths + 0.5));
    if (shown != cooldown_text_tenths_) {
      cooldown_text_ = cooldownTimer.ToString();
      cooldown_text_tenths_ = shown;
    }
    return cooldown_text_;
  }
  cooldown_text_ = cooldownTimer.ToString();
  // Drops the key, so the next value that can be kept is formatted and not matched against an
  // older tenth.
  cooldown_text_tenths_ = -1;
  return cooldown_text_;
}

// Serves both the tap and the cooldown's end, so automatic use obeys the same lock and timer
// checks.
void Btn_Skill::UseSkill() {
  if (IsLocked() || !cooldownTimer.IsReady() || !activeTimer.IsReady()) return;
  // Restarted before the callbacks run, so a nested UseSkill from one of them finds the active
  // time running and returns.
  activeTimer.Restart();
  if (skillData.onActivate) skillData.onActivate();
  onActiveSkill.Invoke();
  if (!autoUseHooked) HookAutoUse();
}

// Callers test autoUseHooked first; a second listener would call UseSkill twice at the end of one
// cooldown.
void Btn_Skill::HookAutoUse() {
  cooldownTimer.onReady.Add(eng::Bind<&Btn_Skill::UseSkill>(this));
  autoUseHooked = true;
}

void Btn_Skill::OnActiveTimerFinished() {
  cooldownTimer.Restart();
  if (skillData.onDeactivate) skillData.onDeactivate();
}

// Progress that has not yet reached the step changes nothing, and the subscription stays for the
// next change.
void Btn_Skill::OnTutorialProgress() {
  if (!IsUnlockReached()) return;
  Unlock();
  // Not at once: the manager is walking its listeners.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->AddOnEventAfterFrame(eng::Bind<&Btn_Skill::StopFollowingTutorial>(this));
}

void Btn_Skill::StopFollowingTutorial() { tutorial_.Clear(); }

void Btn_Skill::OnSaveLoaded() {
  TutorialManager* tutorial = TutorialLinks::Tutorial();
  // Stricter than the lock: a step that is merely current unlocks the button, but only a finished
  // one starts automatic use on load. The flag keeps a later load from adding the listener twice.
  if ((!tutorial || tutorial->IsStepDone(skillData.unlockStepId)) && !autoUseHooked) HookAutoUse();
}

void Btn_Skill::ShowLockNotice() {
  // Stays empty without a manager or a matching step; the notice is then the suffix alone.
  std::string title;
  if (TutorialManager* tutorial = TutorialLinks::Tutorial())
    if (GuideQuestStep* step = tutorial->GetStep(skillData.unlockStepId)) title = step->title;
  JCore_UI::ShowNotice(title + kLockNoticeSuffix, eng::LogLevel::Info);
}

void Btn_Skill::ActiveLevelUpEffect() { world().Tasks().Start(this, LevelUpRoutine(), {}, "LevelUpRoutine"); }

eng::Task<> Btn_Skill::LevelUpRoutine() {
  if (effectLevelUP) effectLevelUP->SetActive(true);
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShot(kLevelUpSound, 1);
  co_await WaitCache::Instance().WaitSeconds(kLevelUpSeconds);
  // Tested again because the effect may have gone during the wait.
  if (effectLevelUP) effectLevelUP->SetActive(false);
}

}  // namespace game
