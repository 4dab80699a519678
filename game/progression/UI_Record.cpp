/*
 * Keeps two gauges up to date, one for the floor's stored record and one for the current run.
 * ShowPreviousRecord handles the first and also switches the whole object on or off by scene; it
 * runs on enabling and on each scene change. OnDepth handles the second for every change of the
 * followed depth counter and then lets CheckAutoReborn decide whether the run has gone far enough
 * to be settled.
 */
#include "game/progression/UI_Record.h"

#include "game/data/core/GameConfig.h"
#include "game/data/core/SceneKind.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/TextUtil.h"
#include "game/managers/GameManager.h"
#include "game/mine/SceneController.h"
#include "game/progression/RebornLinks.h"
#include "game/progression/UI_RebornController.h"

namespace game {

namespace {
using DepthListener = eng::Callback<int32_t>;
using FlagListener = eng::Callback<bool>;

bool InMine() {
  const GameManager* manager = GameManager::Find();
  return manager && manager->sceneNow == SceneKind::MINE;
}

// Puts the label on one side of its handle: flag true gives right alignment at x = -110, false
// gives left alignment at x = 110. The other coordinates are kept.
void Flip(eng::TextBase* text, bool flag) {
  if (!text) return;
  text->SetAlignment({flag ? eng::HorizontalAlignment::Right : eng::HorizontalAlignment::Left,
                      eng::VerticalAlignment::Middle});
  eng::Transform& t = text->transform();
  eng::Vector3 p = t.localPosition();
  p.x = flag ? -UI_Record::kFlipX : UI_Record::kFlipX;
  t.SetLocalPosition(p);
}
}  // namespace

void UI_Record::Awake() {
  beforeFlipped.OnChanged().AddListener(FlagListener::Bind<&UI_Record::FlipBeforeText>(this));
  nowFlipped.OnChanged().AddListener(FlagListener::Bind<&UI_Record::FlipNowText>(this));
  // Held until OnDestroy and not dropped on hiding, so that a hidden gauge still hears the change
  // back to the mine and can switch itself on.
  scene_change_ +=
      SceneController::onSceneChange().Subscribe(eng::Bind<&UI_Record::ShowPreviousRecord>(this));
}

void UI_Record::Start() { FollowDepth(); }

void UI_Record::OnEnable() {
  if (IsStarted()) FollowDepth();
  if (!GameConfig::Get().sceneLoaded) return;
  ShowPreviousRecord();
  // Hidden by the line above outside the mine scene.
  if (!gameObject().activeInHierarchy()) return;
  const MoveAmountController* depth = PlayerLinks::Depth();
  OnDepth(depth ? depth->GetMetres() : 0);
}

void UI_Record::OnDestroy() {
  Unfollow();
  scene_change_.Clear();
}

// Safe to repeat for the same counter, as it then returns before subscribing; a new counter
// replaces the old one.
void UI_Record::FollowDepth() {
  MoveAmountController* depth = PlayerLinks::Depth();
  if (depth && followed_ == depth) return;
  Unfollow();
  if (!depth) return;
  depth_ += depth->onMetresChanged.Subscribe(DepthListener::Bind<&UI_Record::OnDepth>(this));
  followed_ = depth;
}

void UI_Record::Unfollow() {
  depth_.Clear();
  followed_.Reset();
}

void UI_Record::ShowPreviousRecord() {
  if (!InMine()) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  const FloorRecord* floor_record = RebornLinks::CurrentFloorRecord();
  // A missing record and an empty one are treated alike: the record's slider and handle are hidden
  // and the rest is skipped.
  const bool shown = floor_record && !floor_record->IsEmpty();
  if (slider_record_before) slider_record_before->gameObject().SetActive(shown);
  if (record_handle_before) record_handle_before->SetActive(shown);
  if (!shown) return;
  if (slider_record_before) slider_record_before->SetValue(floor_record->GetProgress());
  // The record's label is set to the flipped side whatever its progress, unlike the run's label in
  // OnDepth.
  beforeFlipped.SetValue(true);
  if (text_record_before)
    text_record_before->SetText(NumberFormat::FormatShort(floor_record->depth) + "m\n(" +
                                TextUtil::ClockText(floor_record->time) + ")");
}

void UI_Record::OnDepth(int32_t metres) {
  const MoveAmountController* depth = PlayerLinks::Depth();
  const float progress = depth ? depth->GetFloorProgress() : 0;
  if (slider_record_now) slider_record_now->SetValue(progress);
  // The comparison is strict: the label stays on the left-aligned side up to 0.6 and flips above
  // it, for example at 0.7.
  nowFlipped.SetValue(progress > kFlipProgress);
  const RecordManager* record = RebornLinks::Record();
  if (text_record_now)
    text_record_now->SetText(NumberFormat::FormatShort(metres) + "m\n(" +
                             TextUtil::ClockText(record ? record->runSeconds : 0) + ")");
  CheckAutoReborn(metres);
}

// Has no memory of having fired: at 9,999 m nothing happens, and from 10,000 m each further depth
// change in the mine calls the panel again.
void UI_Record::CheckAutoReborn(int32_t metres) {
  if (metres < kAutoRebornMetres || !InMine()) return;
  if (UI_RebornController* panel = RebornLinks::RebornPanel()) panel->SetMode_AutoReborn(true);
}

void UI_Record::FlipBeforeText(bool flag) { Flip(text_record_before.Get(), flag); }

void UI_Record::FlipNowText(bool flag) { Flip(text_record_now.Get(), flag); }

}  // namespace game
