#pragma once
// A free-standing buy button for one one-time store product, chosen by its key. It shows the price, or
// "구매 완료" once owned; a key that names no product leaves it disabled with "구매 불가".
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class OneTimeProduct;

class Button_BuyIAP : public eng::Component {
  ENG_COMPONENT(Button_BuyIAP)

 public:
  static constexpr const char* kUnavailable = "구매 불가";

  std::string productID;
  eng::Ref<eng::TextBase> textPrice;
  eng::Ref<eng::Button> button;
  OneTimeProduct* product = nullptr;

  void UpdateUI();

  void Awake() override;
  void OnEnable() override { UpdateUI(); }
  void VisitRefs(eng::RefVisitor& v) override {
    v(textPrice);
    v(button);
  }

 private:
  void OnClick();
};

}  // namespace game
