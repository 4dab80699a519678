#pragma once
// A touch area that changes scene as soon as the finger goes down on it.
#include <string>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace game {

class Button_SceneMove : public eng::Component, public eng::IPointerDownHandler {
  ENG_COMPONENT(Button_SceneMove)

 public:
  std::string SceneName;

  void OnPointerDown(const eng::PointerEventData& data) override;
};

}  // namespace game
