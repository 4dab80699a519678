#pragma once
// The loading panel shown while a scene loads: the scene's name, a progress bar and a random tip.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class UI_SceneLoading : public eng::Component {
  ENG_COMPONENT(UI_SceneLoading)

 public:
  eng::Ref<eng::TextBase> textLoading;
  eng::Ref<eng::TextBase> textSlider;
  eng::Ref<eng::TextBase> textTip;
  eng::Ref<eng::Image> imgSlider;
  std::vector<std::string> tips;

  void RegistTip(std::string tip) { tips.push_back(std::move(tip)); }
  // Bar fill = progress; "{0:0.#}%" of progress x 100.
  void UPdateSlider(float progress);

  void OnEnable() override;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::textLoading, &Self::textSlider, &Self::textTip, &Self::imgSlider, &Self::tips);
  }
};

}  // namespace game
