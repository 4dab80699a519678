#pragma once
// A tab strip: JTap sits on each tab button, JTap_Controller on their common parent. The controller
// holds the selected index and raises onIndexChange each time the index is set; it keeps the selected
// tab's button non-interactable and plays its click sound on a tap. It switches no page itself: the
// screen that owns the strip listens to onIndexChange and shows the page of SelectedIndex.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/core/ActionList.h"

namespace game {

class JTap : public eng::Component {
  ENG_COMPONENT(JTap)

 public:
  JTap() = default;
  // A copy is wired anew by its own controller.
  static void Fields(eng::FieldList<Self>) {}

  // Called with the tab object's position among its parent's children.
  eng::Callback<int> onClick;

  // The button of the tab's object (added when it has none), wired to OnButtonClick on first use.
  eng::Button* Button();

 private:
  void OnButtonClick();

  eng::Ref<eng::Button> button_;
};

class JTap_Controller : public eng::Component {
  ENG_COMPONENT(JTap_Controller)

 public:
  JTap_Controller() = default;
  // A copy keeps the layout settings and collects its own tabs.
  static void Fields(eng::FieldList<Self> f) { f(&Self::IsLock, &Self::codeClickSound); }

  static constexpr const char* kNoTapScript = "탭 스크립트가 없습니다 : ";
  static constexpr const char* kIndexOutOfCount = "Index Out Of Count";

  // The tabs in child order, collected when the controller is created.
  std::vector<eng::Ref<JTap>> taps;
  // Raised each time the index is set. Listeners that subscribe after the controller was created run
  // after its own refresh of the tab buttons.
  ActionList onIndexChange;
  // While set, taps on the tabs are ignored.
  bool IsLock = false;
  // Played on a tap; -1 for none.
  int32_t codeClickSound = -1;

  int SelectedIndex() const { return selected_index_; }
  // Stores the index and raises onIndexChange, also for the current index; silent, ignores IsLock.
  void SetSelectedIndex(int value);
  int TapCount() const { return static_cast<int>(taps.size()); }
  // The tab at the index, or null (logged) outside the list.
  JTap* GetTap(int index) const;

  void Awake() override;
  void Start() override;

 private:
  void CollectTaps();
  void RefreshTapButtons();
  void OnTapClick(int index);

  int selected_index_ = -1;
};

}  // namespace game
