/*
 * Reads the equipment level as the quest's progress and leads the player to the equipment box.
 * Begin subscribes to level changes and, while quest 30 is current, to the shared guide signal as
 * well; End drops both. A level change only asks for a refresh, because the progress is read
 * afresh from the box manager.
 */
#include "game/tutorial/quests/Quest_SellEquipment.h"

#include <limits>

#include "game/data/core/GameEvents.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"

namespace game {

using namespace claims_quests;

namespace {

eng::Callback<std::string> SellListener(Quest_SellEquipment* quest) {
  return eng::Callback<std::string>::Bind<&Quest_SellEquipment::OnSellEquipEvent>(quest);
}

}  // namespace

void Quest_SellEquipment::Begin() {
  if (EquipBoxManager* boxes = Boxes())
    levels_ +=
        boxes->equipLevel.OnLevelChanged.Subscribe(eng::Bind<&Quest_SellEquipment::OnLevelChanged>(this));
  if (IsCurrentQuest(kFirstSellQuest)) sell_ += GameEvents::Get().onGuideSignal.Subscribe(SellListener(this));
  if (!IsDone()) ShowGuide();
}

void Quest_SellEquipment::End() {
  levels_.Clear();
  sell_.Clear();
}

int32_t Quest_SellEquipment::GetProgress() const {
  const EquipBoxManager* boxes = Boxes();
  if (!boxes) return 0;
  const uint64_t level = boxes->equipLevel.level();
  // The level is an unsigned 64-bit number, so it is capped before the cast: 3,000,000,000 gives
  // 2,147,483,647 instead of a negative progress.
  return static_cast<int32_t>(std::min<uint64_t>(level, std::numeric_limits<int32_t>::max()));
}

void Quest_SellEquipment::OnSellEquipEvent(std::string key) {
  // Other events travel over the same signal, such as "unit_switch", so foreign keys are dropped
  // here.
  if (key != kSellSignal) return;
  SetForced(true);
  if (JTutorialBox* box = Box()) box->OpenTutorial_Notice_ActionClick(kSellNotice, Step(this, [this] { SetForced(false); }));
  // Unsubscribing keeps later sales from bringing the notice back.
  sell_.Clear();
}

GuideQuestStep::Guide Quest_SellEquipment::RunGuide() {
  co_await PointAt(WeaponBoxOpener(Screens()));
  co_await Delay(kStepDelay);
  UI_Manager* screens = Screens();
  auto* detail = screens ? dynamic_cast<UI_WeaponBox_Detail*>(screens->UI_WeaponBox_Detail.Get()) : nullptr;
  // A drawn item still on display skips the open button and its wait.
  if (!detail || !detail->ui_Weapon || !detail->ui_Weapon->gameObject().activeInHierarchy()) {
    co_await PointAt(BoxOpenButton());
    co_await Delay(GetOpenResultWait());
  }
  if (IsQuestDone(kFirstSellQuest)) co_return;
  PointAtLast(NewWeaponInfo(), ArrowDirection::UP);
}

}  // namespace game
