#pragma once
// A gain text with its icon that slides away and fades: each play puts the group back at the centre
// with full colours, moves it up or down, then fades icon and text together. The group is hidden until
// the first play and stays shown, fully transparent, between plays.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class UI_SlideTextAwayDisplay : public eng::Component {
  ENG_COMPONENT(UI_SlideTextAwayDisplay)

 public:
  enum class SlideDirection { Up = 0, Down = 1 };

  eng::Ref<eng::RectTransform> parentRect;
  eng::Ref<eng::Image> itemImage;
  eng::Ref<eng::TextBase> text;
  float duration = 0.5f;
  float moveDistance = 50;
  float fadeDuration = 0.5f;

  // The name keeps the game's own spelling.
  void PlayAnmation(const std::string& value, SlideDirection direction);
  void SetSprite(eng::SpritePtr sprite);

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(parentRect);
    v(itemImage);
    v(text);
  }

 private:
  eng::Color image_color_ = eng::Color::White();
  eng::Color text_color_ = eng::Color::White();
  eng::Sequence sequence_;
};

}  // namespace game
