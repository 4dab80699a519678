/*
 * Runs the opening as a task that alternates between laying out a page and flipping its cards.
 * OpenPanel activates the object, which lets OnEnable hide the town and the end buttons, and then
 * starts OpenRoutine. That routine calls ShowPage and OpenPageSlots for each page and finishes
 * with ShowEndButtons. Hiding the screen brings the town and its music back and forgets the
 * buy-again action, so a caller has to install it again with SetRebuy for each showing.
 */
#include "game/ui/shop/BoxManager.h"

#include <cmath>

#include "engine/scene/World.h"
#include "game/core/JSoundManager.h"
#include "game/core/WaitCache.h"
#include "game/data/core/GameConfig.h"
#include "game/data/format/NumberFormat.h"
#include "game/managers/GameManager.h"
#include "game/mine/FollowCam.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {
template <class T>
eng::SceneObject* ObjectOf(const eng::Ref<T>& ref) {
  return ref ? &ref->gameObject() : nullptr;
}
void Show(eng::SceneObject* object, bool shown) { NumberFormat::SetActiveIfChanged(object, shown); }
void ShowTown(bool shown) {
  if (UI_Manager* manager = UI_Manager::Find()) Show(ObjectOf(manager->UI_Town_Controller), shown);
}
void PlayMusic(int32_t code) {
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayBGM(code);
}
}  // namespace

void BoxManager::VisitRefs(eng::RefVisitor& v) {
  v(panelGroup);
  v(btnFastOpen);
  for (auto& slot : slot_boxs) v(slot);
  v(btnClose);
  v(btnReBuy);
  v(textReBuy_Info);
  v(textReBuy_Cost);
}

void BoxManager::Awake() {
  if (btnReBuy) btnReBuy->onClick.AddListener(eng::Bind<&BoxManager::OnClickRebuy>(this));
  if (btnFastOpen) btnFastOpen->onClick.AddListener(eng::Bind<&BoxManager::ApplyOpenPace>(this));
  if (btnClose) btnClose->onClick.AddListener(eng::Bind<&BoxManager::ClosePanel>(this));
  ApplyOpenPace();
}

// Both pointers start as null and the routine dereferences them unchecked, so this has to run
// before an opening; Awake sees to that.
void BoxManager::ApplyOpenPace() {
  slotWait = &WaitCache::Instance().WaitSeconds(kSlotSeconds);
  pageWait = &WaitCache::Instance().WaitSeconds(kPageSeconds);
}

void BoxManager::ClosePanel() { gameObject().SetActive(false); }

bool BoxManager::IsOpening() const { return routine_.IsRunning(); }

void BoxManager::OpenPanel(std::vector<BoxResult> results) {
  if (results.empty()) return;
  // Activation comes first so that OnEnable has hidden the end buttons before the routine begins.
  gameObject().SetActive(true);
  world().Tasks().Stop(routine_);
  results_ = std::move(results);
  // The routine takes its list by value. A later OpenPanel can replace results_ without changing
  // the list a suspended routine is walking through.
  routine_ = world().Tasks().Start(this, OpenRoutine(results_), {}, "OpenRoutine");
}

// Texts change at once, but the predicate is not asked until ShowEndButtons, so it judges the
// state after the opening.
void BoxManager::SetRebuy(std::function<void()> action, std::function<bool()> predicate,
                          const std::string& infoText, const std::string& costText) {
  rebuyAction = std::move(action);
  canRebuy = std::move(predicate);
  if (textReBuy_Info) textReBuy_Info->SetText(infoText);
  if (textReBuy_Cost) textReBuy_Cost->SetText(costText);
}

void BoxManager::OnEnable() {
  if (!GameConfig::Get().bootFinished) return;
  ShowTown(false);
  PlayMusic(kShowMusic);
  Show(ObjectOf(btnReBuy), false);
  Show(ObjectOf(btnClose), false);
  Show(panelGroup.Get(), false);
}

void BoxManager::OnDisable() {
  // Cleared ahead of the boot check, so it happens on every hide. canRebuy may stay behind because
  // it is not consulted without an action.
  rebuyAction = nullptr;
  for (auto& slot : slot_boxs) Show(ObjectOf(slot), false);
  if (!GameConfig::Get().bootFinished) return;
  ShowTown(true);
  PlayMusic(kHideMusic);
  Show(panelGroup.Get(), true);
}

eng::Task<> BoxManager::OpenRoutine(std::vector<BoxResult> results) {
  if (btnReBuy) btnReBuy->SetInteractable(false);
  const size_t cards = slot_boxs.size();
  // Rounds up so that a partly filled last page counts: 35 results on 10 cards make 4 pages.
  // Having no cards gives 0 pages, which avoids dividing by zero and goes on to the end buttons.
  const size_t pages =
      cards == 0
          ? 0
          : static_cast<size_t>(std::ceil(static_cast<double>(results.size()) / static_cast<double>(cards)));
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShot(kStartSound, 1);
  for (size_t page = 0; page < pages; ++page) {
    // Waits between pages only; after the last page kEndSeconds applies instead.
    if (page > 0) co_await *pageWait;
    ShowPage(results, page);
    if (GameManager* game = GameManager::Find())
      if (FollowCam* cam = game->GetFollowCam()) cam->ShakeCamera(kShakeRadius, kShakeSeconds);
    co_await WaitCache::Instance().WaitSeconds(kAfterShakeSeconds);
    co_await OpenPageSlots();
  }
  co_await WaitCache::Instance().WaitSeconds(kEndSeconds);
  ShowEndButtons();
}

void BoxManager::ShowPage(const std::vector<BoxResult>& results, size_t page) {
  const size_t cards = slot_boxs.size();
  for (size_t i = 0; i < cards; ++i) {
    Slot_Box* card = slot_boxs[i].Get();
    if (!card) continue;
    // With 10 cards, card 3 of page 1 shows result 13. Cards past the end of the list are hidden,
    // which also makes OpenPageSlots pass over them.
    const size_t k = i + page * cards;
    if (k < results.size()) {
      Show(&card->gameObject(), true);
      card->SetBox(results[k]);
    } else {
      Show(&card->gameObject(), false);
    }
  }
}

// Flips in two passes: common cards in slot order, with rare ones set aside for the second pass.
// For common, rare, common the order is 0, 2, 1. The rare cards are held as references and checked
// again, because a card may be gone after the waits in between.
eng::Task<> BoxManager::OpenPageSlots() {
  std::vector<eng::Ref<Slot_Box>> rare;
  for (size_t i = 0; i < slot_boxs.size(); ++i) {
    Slot_Box* card = slot_boxs[i].Get();
    if (!card || !card->gameObject().activeSelf()) continue;
    if (card->IsRare()) {
      rare.push_back(card);
      continue;
    }
    card->OpenSlot();
    co_await *slotWait;
  }
  for (auto& card : rare) {
    if (Slot_Box* c = card.Get()) c->OpenSlot();
    co_await *slotWait;
  }
}

void BoxManager::ShowEndButtons() {
  Show(ObjectOf(btnClose), true);
  const bool rebuy = static_cast<bool>(rebuyAction);
  Show(ObjectOf(btnReBuy), rebuy);
  // An action without a predicate shows the button but leaves it disabled.
  if (rebuy && btnReBuy) btnReBuy->SetInteractable(canRebuy ? canRebuy() : false);
}

void BoxManager::OnClickRebuy() {
  if (rebuyAction) {
    // Calls a copy, since the action may hide the screen or call SetRebuy, and either one replaces
    // rebuyAction while it would still be executing.
    auto action = rebuyAction;
    action();
  }
}

}  // namespace game
