/*
 * Connects the fever gauge to the bar, the squad's speed bonus and the level's listeners. Gauge
 * changes redraw the slider, while level changes pass through OnLevelChanged, which swaps the
 * bonus and then tells the squad. Showing and hiding the bar raise the same level event without
 * touching the stored level.
 */
#include "game/mine/FeverController.h"

#include "game/combat/CharacterController.h"
#include "game/combat/PlayerController.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSoundManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/StatValue.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/stats/AbilitySet.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/CharacterManager.h"
#include "game/managers/GameManager.h"

namespace game {

// The gauge record comes first because everything after it uses it. Hiding comes last, once the
// bar is registered and listening for the tutorial step that shows it again.
void FeverController::Awake() {
  levelFever = std::make_unique<FeverLevel>();
  levelFever->onGaugeChanged.Add(eng::Bind<&FeverController::OnGaugeChanged>(this));
  levelFever->onLevelChanged.AddListener(
      eng::Callback<int32_t>::Bind<&FeverController::OnLevelChanged>(this));
  if (!slider) slider = gameObject().GetComponent<eng::Slider>();
  UpdateUI();
  OnGaugeChanged();
  RegisterWithGame();
  gameObject().SetActive(false);
}

void FeverController::AddValue(double points) {
  if (!gameObject().activeInHierarchy()) return;
  levelFever->Add(points * PlayerLinks::GetAbilityValue(kAbilityFeverGain, 1));
}

void FeverController::AddValueRate(double percent) { levelFever->AddPercent(percent); }

void FeverController::UpdateUI() {
  const bool fever = levelFever && levelFever->IsFever();
  if (eng::TextBase* text = textFever.Get())
    text->SetText(fever ? "FEVER x" + std::to_string(levelFever->level) : "");
  if (eng::Image* image = image_Slider.Get()) image->SetSprite(fever ? spriteFever : spriteCharge);
}

void FeverController::FixedUpdate() {
  const float step = static_cast<float>(world().Clock().deltaTime());
  decayTimer += step;
  // The timer restarts from 0 and Drain receives only the latest step. With steps of 0.02 s, every
  // third one (0.06 > 0.05) drains with 0.02.
  if (decayTimer > kDrainInterval) {
    decayTimer = 0;
    levelFever->Drain(step);
  }
}

void FeverController::OnGaugeChanged() {
  const float ratio = levelFever->GetRatio();
  if (eng::Slider* s = slider.Get()) s->SetValue(ratio);
  if (eng::TextBase* text = textFeverGage.Get())
    text->SetText(NumberFormat::FormatOneDecimal(ratio * 100) + "%");
}

// The argument can differ from the stored level: OnDisable sends 0 to put the auras out. The bonus
// therefore follows levelFever->level, and the argument only decides on the sound.
void FeverController::OnLevelChanged(int32_t level) {
  if (AbilitySet* abilities = PlayerLinks::Abilities()) {
    // Removing the old bonus first keeps levels from adding up: going from level 2 to 3 leaves
    // 150, not 250.
    abilities->RemoveSource(kFeverSource);
    const int32_t current = levelFever->level;
    if (current > 0) {
      const size_t index =
          static_cast<size_t>(current > FeverLevel::kMaxLevel ? FeverLevel::kMaxLevel : current);
      abilities->AddStat(StatValue(kAbilityMoveSpeed, kLevelBonus[index - 1]), kFeverSource);
    }
  }
  // Raised after the abilities are updated, so that listeners recalculate with the new bonus.
  RaiseSquadStatsChanged();
  UpdateUI();
  if (level == static_cast<int32_t>(kLevelBonus.size()))
    if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShotCoolTime(kTopLevelSound, 1, 1);
}

void FeverController::OnEnable() {
  // Brings the auras back at the level kept while hidden; the check covers an enable before Awake
  // has made the record.
  if (levelFever) levelFever->onLevelChanged.Invoke(levelFever->level);
}

void FeverController::OnDisable() {
  if (levelFever && GameIsAlive()) levelFever->onLevelChanged.Invoke(0);
}

void FeverController::OnDestroy() { StopWatchingTutorial(); }

void FeverController::RegisterWithGame() {
  GameManager* manager = GameManager::Find();
  if (!manager) return;
  manager->FeverController = this;
  // Members that already exist are told to follow only after the manager's reference is set, so a
  // lookup through the manager finds this bar.
  if (PlayerController* player = manager->Player.Get())
    for (auto& member : player->trCharacters)
      if (CharacterController* c = member.Get()) c->FollowFever();
  if (TutorialManager* tutorial = manager->TutorialManager.get())
    tutorial_ += tutorial->onChanged.Subscribe(eng::Bind<&FeverController::ShowWhenTutorialDone>(this));
}

void FeverController::ShowWhenTutorialDone() {
  GameManager* manager = GameManager::Find();
  TutorialManager* tutorial = manager ? manager->TutorialManager.get() : nullptr;
  if (!tutorial || !tutorial->IsStepDone(kShowAfterStep)) return;
  // Unsubscribing waits a frame because this runs inside the tutorial's own notice.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->AddOnEventAfterFrame(eng::Bind<&FeverController::StopWatchingTutorial>(this));
  gameObject().SetActive(true);
}

void FeverController::StopWatchingTutorial() { tutorial_.Clear(); }

void FeverController::RaiseSquadStatsChanged() {
  GameManager* manager = GameManager::Find();
  PlayerController* player = manager ? manager->Player.Get() : nullptr;
  if (player && player->CharacterManager) player->CharacterManager->onChanged.Invoke();
}

bool FeverController::GameIsAlive() const { return GameManager::Find() != nullptr; }

}  // namespace game
