/*
 * Mirrors the squad's depth counter into two texts. Start, and each OnEnable after it, subscribe
 * to the counter linked now if another was followed before. Its events call the two update
 * methods, which go through ShowDepth, so unchanged numbers cost no text write. OnDestroy drops
 * the subscriptions.
 */
#include "game/ui/UI_Controller.h"

#include "engine/text/Convert.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"

namespace game {

namespace {
using DepthListener = eng::Callback<int32_t>;
}

void UI_Controller::SetGoHome(eng::Action action) {
  // The emptiness is read before the move below, which may leave the parameter empty. An empty
  // action hides the button and replaces the kept one.
  if (btn_GoHome) btn_GoHome->gameObject().SetActive(!action.IsEmpty());
  goHomeAction = std::move(action);
}

void UI_Controller::OnClickGoHome() {
  if (goHomeAction) goHomeAction();
}

template <class WriteText>
void UI_Controller::ShowDepth(eng::TextBase& target, ShownDepth& shown, int32_t floor, int32_t metres,
                              WriteText write_text) {
  // Another writer (a side mode's stage line) may have replaced the text: then it is written again.
  if (shown.written && shown.floor == floor && shown.metres == metres && target.text() == shown.text) return;
  shown.written = true;
  shown.floor = floor;
  shown.metres = metres;
  write_text(shown.text);
  target.SetText(shown.text);
}

// The event's number is ignored: floor and metres are read afresh from the counter, so OnEnable
// can call this without one.
void UI_Controller::UpdateMoveAmount(int32_t) {
  MoveAmountController* depth = PlayerLinks::Depth();
  eng::TextBase* text = TextMoveAmount.Get();
  if (!depth || !text) return;
  // The numbers ToString shows.
  ShowDepth(*text, shown_depth_, depth->floor, depth->GetMetres(), [depth](std::string& out) { depth->WriteText(out); });
}

void UI_Controller::UpdateMaxMoveAmount(int32_t) {
  MoveAmountController* depth = PlayerLinks::Depth();
  eng::TextBase* text = TextMaxMoveAmount.Get();
  if (!depth || !text) return;
  // The numbers GetBestText shows.
  ShowDepth(*text, shown_best_, depth->bestFloor, eng::ToInt32(depth->bestMetres),
            [depth](std::string& out) { depth->WriteBestText(out); });
}

void UI_Controller::FollowDepth() {
  MoveAmountController* depth = PlayerLinks::Depth();
  // With no counter linked this test fails on purpose, so that Unfollow still drops the old
  // subscriptions. Without the early return each showing of the screen would subscribe again.
  if (depth && followed_ == depth) return;
  Unfollow();
  if (!depth) return;
  depth_ += depth->onMetresChanged.Subscribe(DepthListener::Bind<&UI_Controller::UpdateMoveAmount>(this));
  depth_ +=
      depth->onBestDepthChanged.Subscribe(DepthListener::Bind<&UI_Controller::UpdateMaxMoveAmount>(this));
  followed_ = depth;
}

void UI_Controller::Unfollow() {
  depth_.Clear();
  followed_.Reset();
}

void UI_Controller::Start() {
  FollowDepth();
  if (btn_GoHome) btn_GoHome->onClick.AddListener(eng::Bind<&UI_Controller::OnClickGoHome>(this));
}

void UI_Controller::OnEnable() {
  // The squad of a new run may have come since the screen was last shown.
  if (IsStarted()) FollowDepth();
  UpdateMoveAmount();
  UpdateMaxMoveAmount();
}

void UI_Controller::OnDestroy() { Unfollow(); }

}  // namespace game
