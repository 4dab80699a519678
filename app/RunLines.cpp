/*
 * Builds the run's printed figures by walking from the game's manager down to the object that
 * holds each one, at the moment of the call. DepthAndCoins forms the head of the ProgressFigures
 * line, and both read item amounts through Held. A link that is absent on the way gives a fallback
 * text or zero, so the lines can be asked for before the game is fully up. LongestWait works on
 * its arguments alone.
 */
#include "app/RunLines.h"

#include "engine/text/Format.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/mine/FeverLevel.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"

namespace app {

namespace {
// Read without making an entry for an item never owned.
double Held(int item_code) {
  game::InventoryManager& items = game::InventoryManager::Instance();
  if (!items.IsOwned(item_code)) return 0;
  const auto entry = items.GetEntry(item_code);
  return entry ? entry->GetAmount() : 0.0;
}
}  // namespace

std::string DepthAndCoins() {
  const game::GameManager* manager = game::GameManager::Find();
  const game::PlayerController* player = manager ? manager->Player.Get() : nullptr;
  const game::MovingController* moving = player ? player->MovingController.Get() : nullptr;
  // Each pointer above is null when the one before it was, so this one test covers the whole
  // chain.
  if (!moving) return "no squad";
  return eng::Format("{0} | {1} | coins {2}", moving->MoveAmountController.ToString(),
                     moving->MoveAmountController.GetBestText(),
                     game::NumberFormat::FormatComma(Held(game::ItemCodes::Coin)));
}

std::string ProgressFigures() {
  game::GameManager* manager = game::GameManager::Find();
  game::IFeverController* fever = manager ? manager->GetFeverController() : nullptr;
  const game::TutorialManager* quests = manager ? manager->TutorialManager.get() : nullptr;
  const game::JTimeManager* time = game::JTimeManager::Find();
  // The quest's progress as its panel shows it.
  const std::string quest = quests && quests->currentStep
                                ? eng::Format("{0} {1}/{2}", quests->currentStepId, quests->currentStep->GetProgress(),
                                              quests->currentStep->targetCount)
                                : "-";
  // Each figure has its own fallback: without a manager the line still prints, with "no squad",
  // fever 0 and quest "-".
  return eng::Format("{0} | fever {1} | soul stones {2} | quest {3} | play time {4}", DepthAndCoins(),
                     fever ? fever->GetLevelFever().level : 0,
                     game::NumberFormat::FormatComma(Held(game::ItemCodes::Soul)), quest,
                     time ? time->PlayTimeToString() : std::string("?"));
}

}  // namespace app

namespace app {

std::string LongestWait(int32_t quest_id, int64_t frames) {
  // A negative id stands for no quest; 0 is printed as a quest.
  if (quest_id < 0) return "longest wait: -";
  // 3600 frames make a minute, so 5400 frames print as 1.5.
  return eng::Format("longest wait: quest {0} for {1:0.#} game minutes", quest_id, static_cast<double>(frames) / 3600.0);
}

}  // namespace app
