/*
 * Drives the guide quests from a catalogue, a list of claimed ids and a current step. Setup fills
 * the catalogue and registers for saving; LoadData then restores the claims and counters and
 * leaves the first selection to a scene start. From there Complete and SelectCurrentStep form a
 * loop: a claim adds an id to the list, and the selection looks for the first catalogue id not on
 * it. The claimed ids are thus the only saved progress through the catalogue, and the current step
 * is worked out again after each load.
 */
#include "game/data/tutorial/TutorialManager.h"

#include <algorithm>

#include "engine/core/Contained.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSceneManager.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/ServerEventCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemRegistry.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/SaveRequest.h"
#include "game/data/save/TextUtil.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/managers/BackKeyHandler.h"
#include "game/network/IGameServer.h"

namespace game {

namespace {
// The scene whose start makes the first selection.
constexpr const char* kSelectScene = "Mine";

// "{id}_{value}", both 32-bit decimals; further parts are ignored.
bool ReadCounter(const std::vector<std::string_view>& parts, int32_t* id, int32_t* value) {
  // The outputs are written only after both numbers have been read, so a refused entry leaves them
  // untouched. 12_1_9 reads as id 12 with value 1.
  if (parts.size() < 2) return false;
  const std::optional<int32_t> read_id = eng::ParseInt32(parts[0]);
  if (!read_id) return false;
  const std::optional<int32_t> read_value = eng::ParseInt32(parts[1]);
  if (!read_value) return false;
  *id = *read_id;
  *value = *read_value;
  return true;
}

bool SkipTutorial() { return GameConfig::Get().skipTutorial; }

void RequestSave() { SaveRecordNow(); }
}  // namespace

void TutorialManager::Setup(Catalogue catalogue) {
  // With the tutorial switched off nothing is registered, so the saved claims are neither read nor
  // written through the registry.
  if (SkipTutorial()) return;
  if (catalogue) {
    // Steps added before a failure stay in the catalogue, and the registration below still takes
    // place.
    eng::Contained([&] { catalogue(*this); },
                   [](const eng::ContainedFailure& failure) {
                     eng::Log::Error("가이드 퀘스트 목록을 만들 수 없습니다 : " + std::string(failure.text));
                   });
  }
  SaveFileRegistry::Of(SingletonWorld()).Register(this);
  // The handler may keep this function longer than the manager lives. The token is therefore
  // tested first, and only a living manager is asked for its input lock.
  BackKeyHandler::Instance().interceptors.push_back(
      [alive = LifetimeToken(), this] { return !alive.expired() && IsInputLocked(); });
}

bool TutorialManager::AddStep(int32_t id, std::unique_ptr<GuideQuestStep> step) {
  if (!step) {
    eng::Log::Error("가이드 퀘스트가 비어 있습니다 " + std::to_string(id));
    return false;
  }
  // Tested before either container changes, so stepOrder holds each id once and matches the keys
  // of steps.
  if (steps.count(id)) {
    eng::Log::Error("이미 등록된 가이드 퀘스트입니다 " + std::to_string(id));
    return false;
  }
  steps.emplace(id, std::move(step));
  stepOrder.push_back(id);
  return true;
}

void TutorialManager::LoadData() {
  // LoadCompleted only appends, so without this a second load would list the claims twice.
  ClearCompleted();
  LoadCompleted(SaveFileRegistry::Of(SingletonWorld()).GetText(SaveKeys::TutorialCompleted));
  if (JSceneManager* scenes = JSceneManager::Instance()) {
    scenes->AddListOnScene(kSelectScene, eng::Bind<&TutorialManager::SelectCurrentStep>(this));
  } else {
    eng::Log::Error("JSceneManager 가 없어 가이드 퀘스트를 시작할 수 없습니다");
  }
  LoadStepCounters();
}

// Keeps the ids in the order of the text, which is the order of the claims. With 60, 60, 62, x,
// 800 the result is 60 and 62: the repeat is passed over, x is logged, and 800 is dropped because
// reading ends at x.
void TutorialManager::LoadCompleted(const std::string& text) {
  // The ids read so far, sorted, to refuse a repeated one without walking the list for each id.
  std::vector<int32_t> seen;
  bool stopped = false;
  TextUtil::ForEachInList(text, [&](std::string_view item) {
    // The walk itself goes on to the end of the text; this flag makes the remaining elements count
    // for nothing.
    if (stopped) return;
    const std::optional<int32_t> id = eng::ParseInt32(item);
    if (!id) {
      // The ids before it are claims all the same.
      eng::Log::Error("TutorialManager : 읽을 수 없는 완료 단계 " + std::string(item));
      stopped = true;
      return;
    }
    // One search serves two purposes: it finds a repeated id, and otherwise gives the place where
    // the new id keeps the list sorted.
    const auto at = std::lower_bound(seen.begin(), seen.end(), *id);
    if (at != seen.end() && *at == *id) return;
    seen.insert(at, *id);
    completedStepIds.push_back(*id);
  });
}

void TutorialManager::SaveData() {
  SaveFileRegistry::Of(SingletonWorld())
      .SetText(SaveKeys::TutorialCompleted, TextUtil::JoinList(completedStepIds));
  SaveStepCounters();
}

void TutorialManager::LoadStepCounters() {
  stepCounters.clear();
  const auto list =
      TextUtil::ParseList(SaveFileRegistry::Of(SingletonWorld()).GetText(SaveKeys::TutorialCounters));
  // The old counters are already cleared, so a text that is not a list leaves none.
  if (!list) return;
  for (const std::string& item : *list) {
    const std::vector<std::string_view> parts = TextUtil::Split(item, '_');
    int32_t id = 0;
    int32_t value = 0;
    // The id is looked up only after ReadCounter has filled it. A repeated id ends the reading as
    // a malformed entry does: 12_1, 12_3, 57_2 keeps only 12_1.
    if (!ReadCounter(parts, &id, &value) || HasCounter(id)) {
      // The counters read so far stay.
      eng::Log::Error("TutorialManager : 읽을 수 없는 단계 카운터 " + item);
      return;
    }
    stepCounters.emplace_back(id, value);
  }
}

void TutorialManager::SaveStepCounters() {
  std::vector<std::string> items;
  items.reserve(stepCounters.size());
  for (const auto& [id, value] : stepCounters) items.push_back(eng::Format("{0}_{1}", id, value));
  SaveFileRegistry::Of(SingletonWorld()).SetText(SaveKeys::TutorialCounters, TextUtil::JoinList(items));
}

void TutorialManager::SelectCurrentStep() {
  currentStepId = FirstOpenStep();
  if (GuideQuestStep* step = GetStep(currentStepId)) {
    // Set before Begin, so code that Begin runs already finds the new step as the current one.
    currentStep = step;
    detail::CallContained([step] { step->Begin(); });
    const ITutorialBox* box = TutorialViews::Box();
    // The pointer is shown when there is no box or the box is not forced; a forced box keeps it
    // from being asked for.
    if (!box || !box->Forced()) {
      if (ITutorialPanel* panel = TutorialViews::Panel()) panel->ShowGuidePointer(true);
    }
  } else {
    currentStep = nullptr;
  }
  onChanged.Invoke();
}

// Pays out the current step and moves on. The local pointer keeps naming the claimed step, while
// currentStepId must stay unchanged until it has been recorded.
void TutorialManager::Complete() {
  GuideQuestStep* step = currentStep;
  if (!step || !step->IsDone()) return;

  const JTimeManager* time = JTimeManager::Instance();
  const int64_t play_time = time ? time->PlayTime() : 0;
  // Worked out before lastClaimPlayTime is overwritten: a claim at 420 after one at 300 gives 120.
  // After a restart the previous time is 0, so the first claim reports the whole play time.
  const int64_t since_last = play_time - lastClaimPlayTime;
  const MoveAmountController* depth = PlayerLinks::Depth();
  const int32_t metres = depth ? depth->GetMetres() : 0;
  lastClaimPlayTime = play_time;

  // Builds title_description_playtime_since_metres, for instance with the ending _420_120_35.
  // Without a time manager or depth counter the matching number is 0.
  std::string logLine = step->title;
  logLine += '_';
  logLine += step->GetDescription();
  logLine += eng::Format("_{0}_{1}_{2}", play_time, since_last, metres);
  if (IGameServer* server = GameServerSlot::Get())
    server->SendGEvent(ServerEventCodes::guideQuestEvent, logLine, "");

  detail::CallContained([step] { step->End(); });
  step->StopGuides();  // a claimed quest points no more: a late pointing would take the next one's box
  const ItemAmount reward = step->GetReward();
  InventoryManager::Instance().Insert(reward);
  // Must come before SelectCurrentStep, which would otherwise find the same step still open and
  // offer its reward again.
  completedStepIds.push_back(currentStepId);
  JCore_UI::ShowNotice(ItemRegistry::GetName(reward.itemCode) + " " + NumberFormat::FormatComma(reward.amount) +
             "개 획득!");
  SelectCurrentStep();
  // Requested last, so that the claim and whatever the next step changed in Begin are already in
  // memory when the save is made.
  RequestSave();
}

int32_t TutorialManager::FirstOpenStep() const {
  if (SkipTutorial()) return -1;
  // The claims sorted once: the catalogue is walked with one search per step.
  std::vector<int32_t> claimed(completedStepIds);
  std::sort(claimed.begin(), claimed.end());
  // The order comes from stepOrder, not from the map, which sorts by id. With the order 60, 62,
  // 800 and the claims 62 and 60 the answer is 800; with all claimed it is -1.
  for (int32_t id : stepOrder)
    if (steps.count(id) && !std::binary_search(claimed.begin(), claimed.end(), id)) return id;
  return -1;
}

bool TutorialManager::IsStepDone(int32_t id) const {
  if (SkipTutorial()) return true;
  if (!steps.count(id)) return true;
  // The claims stand in claim order, not sorted, so a binary search would not work on this list.
  return std::find(completedStepIds.begin(), completedStepIds.end(), id) != completedStepIds.end();
}

GuideQuestStep* TutorialManager::GetStep(int32_t id) const {
  auto it = steps.find(id);
  return it == steps.end() ? nullptr : it->second.get();
}

// GetStepCounter cannot answer this, since its 0 may be a stored value or a missing entry.
bool TutorialManager::HasCounter(int32_t id) const {
  return std::any_of(stepCounters.begin(), stepCounters.end(),
                     [id](const auto& entry) { return entry.first == id; });
}

int32_t TutorialManager::GetStepCounter(int32_t id) const {
  for (const auto& [key, value] : stepCounters)
    if (key == id) return value;
  return 0;
}

void TutorialManager::SetCounter(int32_t id, int32_t value) {
  for (auto& entry : stepCounters) {
    if (entry.first == id) {
      entry.second = value;
      return;
    }
  }
  // Reached only when no entry has the id, which keeps ids unique; a changed value stays at its
  // old place in the list.
  stepCounters.emplace_back(id, value);
}

bool TutorialManager::IsInputLocked() const {
  const eng::CanvasGroup* group = TutorialViews::MainCanvasGroup();
  // Without a main canvas group the input counts as open, so the back key is not held back.
  return group && !group->blocksRaycasts();
}

ItemAmount TutorialManager::CoinReward(double amount) { return ItemAmount(ItemCodes::Coin, amount, false); }
ItemAmount TutorialManager::SoulReward(double amount) { return ItemAmount(ItemCodes::Soul, amount, false); }
ItemAmount TutorialManager::TimerReward(int32_t amount) {
  return ItemAmount(ItemCodes::Timer, amount, false);
}
ItemAmount TutorialManager::BoltReward(int32_t amount) { return ItemAmount(ItemCodes::Bolt, amount, false); }

}  // namespace game
