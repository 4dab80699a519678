#include "game/ui/UI_Controller.h"

#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"

namespace game {

namespace {
using DepthListener = eng::Callback<int32_t>;
}

void UI_Controller::SetGoHome(eng::Action action) {
  if (btn_GoHome) btn_GoHome->gameObject().SetActive(!action.IsEmpty());
  goHomeAction = std::move(action);
}

void UI_Controller::OnClickGoHome() {
  if (goHomeAction) goHomeAction();
}

void UI_Controller::UpdateMoveAmount(int32_t) {
  MoveAmountController* depth = PlayerLinks::Depth();
  if (depth && TextMoveAmount) TextMoveAmount->SetText(depth->ToString());
}

void UI_Controller::UpdateMaxMoveAmount(int32_t) {
  MoveAmountController* depth = PlayerLinks::Depth();
  if (depth && TextMaxMoveAmount) TextMaxMoveAmount->SetText(depth->GetBestText());
}

void UI_Controller::FollowDepth() {
  MoveAmountController* depth = PlayerLinks::Depth();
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
