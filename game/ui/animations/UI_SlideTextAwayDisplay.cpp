/*
 * Shows a text and icon that slide off and fade, driven by one sequence that is rebuilt on each
 * play. Awake stores the full colours and hides the group; PlayAnmation restores colours and
 * position before it animates, as the last play left them faded and moved.
 */
#include "game/ui/animations/UI_SlideTextAwayDisplay.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"
#include "game/data/format/NumberFormat.h"

namespace game {

void UI_SlideTextAwayDisplay::Awake() {
  if (itemImage) image_color_ = itemImage->color();
  if (text) text_color_ = text->color();
  if (parentRect) parentRect->gameObject().SetActive(false);
}

void UI_SlideTextAwayDisplay::SetSprite(eng::SpritePtr sprite) {
  if (itemImage) itemImage->SetSprite(std::move(sprite));
}

void UI_SlideTextAwayDisplay::PlayAnmation(const std::string& value, SlideDirection direction) {
  // Killed before the resets below, so an unfinished play cannot go on fading or moving the group.
  sequence_.Kill();
  if (!parentRect) return;
  NumberFormat::SetActiveIfChanged(&parentRect->gameObject(), true);
  if (itemImage) itemImage->SetColor(image_color_);
  if (text) {
    text->SetColor(text_color_);
    text->SetText(value);
  }
  parentRect->transform().SetLocalPosition(eng::Vector3::Zero());
  const float end_y = direction == SlideDirection::Up ? moveDistance : -moveDistance;
  sequence_ = eng::TweenSystem::Of(world()).NewSequence();
  sequence_.Append(eng::DOAnchorPosY(*parentRect, end_y, duration));
  if (itemImage) sequence_.Append(eng::DOFade(*itemImage, 0, fadeDuration));
  if (text) {
    // Join runs beside the last appended tween. With an icon that is its fade; without one it
    // would be the move, so the text fade is appended instead.
    if (itemImage)
      sequence_.Join(eng::DOFade(*text, 0, fadeDuration));
    else
      sequence_.Append(eng::DOFade(*text, 0, fadeDuration));
  }
}

}  // namespace game
