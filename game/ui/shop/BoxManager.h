#pragma once
// The full-screen box opening screen. A caller that has drawn a box and added what it gave hands over
// the results; the screen lays them out on its cards page by page and flips them (common cards first,
// rare ones last), shakes the camera once per page, and at the end shows the close button and, when
// the caller installed one since the screen was last hidden, the buy-again button. It draws, grants
// and saves nothing.
//
// A second OpenPanel while a sequence runs stops that sequence before the new one starts.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "engine/task/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shop/BoxResult.h"
#include "game/ui/shop/Slot_Box.h"

namespace game {

class BoxManager : public eng::Component {
  ENG_COMPONENT(BoxManager)

 public:
  static constexpr int32_t kShowMusic = 28;
  static constexpr int32_t kHideMusic = 101;
  static constexpr int32_t kStartSound = 20;
  static constexpr float kSlotSeconds = 0.02f;
  static constexpr float kPageSeconds = 1.0f;
  static constexpr float kShakeRadius = 0.1f;
  static constexpr float kShakeSeconds = 0.2f;
  static constexpr float kAfterShakeSeconds = 0.1f;
  static constexpr float kEndSeconds = 0.8f;

  eng::Ref<eng::SceneObject> panelGroup;
  eng::Ref<eng::Button> btnFastOpen;
  std::vector<eng::Ref<Slot_Box>> slot_boxs;
  eng::Ref<eng::Button> btnClose;
  eng::Ref<eng::Button> btnReBuy;
  eng::Ref<eng::TextBase> textReBuy_Info;
  eng::Ref<eng::TextBase> textReBuy_Cost;

  std::function<void()> rebuyAction;
  std::function<bool()> canRebuy;

  // Nothing for an empty list.
  void OpenPanel(std::vector<BoxResult> results);
  void SetRebuy(std::function<void()> action, std::function<bool()> predicate, const std::string& infoText,
                const std::string& costText);
  void ApplyOpenPace();
  void ClosePanel();
  // The opening sequence is running.
  bool IsOpening() const;
  // What the latest OpenPanel shows, in the caller's order.
  const std::vector<BoxResult>& Results() const { return results_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  void OnClickRebuy();
  void ShowPage(const std::vector<BoxResult>& results, size_t page);
  void ShowEndButtons();
  eng::Task<> OpenRoutine(std::vector<BoxResult> results);
  eng::Task<> OpenPageSlots();

  const eng::Wait* slotWait = nullptr;
  const eng::Wait* pageWait = nullptr;
  eng::TaskHandle routine_;
  std::vector<BoxResult> results_;
};

}  // namespace game
