/*
 * Forwards each command to one SlideAnimation per target, which does the actual moving. Build
 * creates them once, from Awake or from the first PlayAnimation, whichever comes first; the other
 * commands loop over an empty list until then and do nothing. The settings are passed in at that
 * moment.
 */
#include "game/ui/animations/UI_Animation_Slide.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace game {

void UI_Animation_Slide::Build() {
  if (built_) return;
  if (animationTargets.empty()) eng::Log::Warning(std::string(kNoTargets) + gameObject().name());
  for (const auto& target : animationTargets)
    slide_targets_.push_back(std::make_unique<SlideAnimation>(target.Get(), duration, ScreenHeightMultiply,
                                                              slideFromDirection, customEase));
  built_ = true;
}

void UI_Animation_Slide::OnEnable() {
  if (isPlayEnable) PlayAnimation();
}

void UI_Animation_Slide::OnDisable() {
  // With isPlayEnable off, the slides are started by other code, and hiding does not stop them.
  if (isPlayEnable) StopAnimation();
}

void UI_Animation_Slide::PlayAnimation() {
  Build();
  for (auto& slide : slide_targets_) slide->Play();
}

void UI_Animation_Slide::PlayAnimation_Reverse() {
  for (auto& slide : slide_targets_) slide->PlayReverse();
}

void UI_Animation_Slide::StopAnimation() {
  for (auto& slide : slide_targets_) slide->StopSlide();
}

void UI_Animation_Slide::MovePlayPos() {
  for (auto& slide : slide_targets_) slide->MoveToStart();
}

void UI_Animation_Slide::MoveInitPos() {
  for (auto& slide : slide_targets_) slide->MoveToRest();
}

}  // namespace game
