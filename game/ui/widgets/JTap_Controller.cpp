/*
 * A tap travels from the button to JTap::OnButtonClick, which reports the tab's sibling index, and
 * on to OnTapClick, which stores it and raises onIndexChange. Awake collects the tabs and
 * subscribes the controller's own refresh before Start selects index 0, so the first raise already
 * reaches the tab buttons.
 */
#include "game/ui/widgets/JTap_Controller.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/JSoundManager.h"

namespace game {

eng::Button* JTap::Button() {
  // The cached button also guards the listener: it is added once, so repeated calls don't make one
  // tap report twice.
  if (button_) return button_.Get();
  eng::Button* button = gameObject().GetComponent<eng::Button>();
  if (!button) button = &gameObject().AddComponent<eng::Button>();
  button->onClick.AddListener(eng::Bind<&JTap::OnButtonClick>(this));
  button_ = button;
  return button;
}

void JTap::OnButtonClick() {
  if (onClick) onClick(transform().GetSiblingIndex());
}

void JTap_Controller::Awake() {
  CollectTaps();
  onIndexChange.Add(eng::Bind<&JTap_Controller::RefreshTapButtons>(this));
}

void JTap_Controller::Start() {
  selected_index_ = 0;
  onIndexChange.Invoke();
}

void JTap_Controller::CollectTaps() {
  const std::vector<eng::SceneObject*> children = gameObject().children();
  for (size_t i = 0; i < children.size(); ++i) {
    JTap* tap = children[i]->GetComponent<JTap>();
    if (!tap) {
      eng::Log::Error(kNoTapScript + std::to_string(i));
      continue;
    }
    taps.push_back(tap);
    tap->onClick = eng::Callback<int>::Bind<&JTap_Controller::OnTapClick>(this);
  }
}

void JTap_Controller::SetSelectedIndex(int value) {
  selected_index_ = value;
  onIndexChange.Invoke();
}

JTap* JTap_Controller::GetTap(int index) const {
  if (index < 0 || index >= TapCount()) {
    eng::Log::Error(kIndexOutOfCount);
    return nullptr;
  }
  return taps[static_cast<size_t>(index)].Get();
}

void JTap_Controller::RefreshTapButtons() {
  // The first refresh also wires each tab's button through Button(). With three tabs and index 1,
  // tabs 0 and 2 can be tapped and tab 1 can't.
  for (size_t i = 0; i < taps.size(); ++i)
    if (JTap* tap = taps[i].Get()) tap->Button()->SetInteractable(static_cast<int>(i) != selected_index_);
}

void JTap_Controller::OnTapClick(int index) {
  if (IsLock) return;
  selected_index_ = index;
  onIndexChange.Invoke();
  if (codeClickSound == -1) return;
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShot(codeClickSound, 1.0f);
}

}  // namespace game
