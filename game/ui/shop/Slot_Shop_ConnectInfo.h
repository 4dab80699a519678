#pragma once
// Shows the price of one one-time store product (named by its key) and opens the shop's product
// information panel with this product's details. A key that names no product leaves it disabled with
// "구매 불가".
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class Slot_Shop_ConnectInfo : public eng::Component {
  ENG_COMPONENT(Slot_Shop_ConnectInfo)

 public:
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::btn, &Self::infoDetail, &Self::textPrice, &Self::productID);
  }

  static constexpr const char* kUnavailable = "구매 불가";

  eng::Ref<eng::Button> btn;
  eng::Ref<eng::SceneObject> infoDetail;
  eng::Ref<eng::TextBase> textPrice;
  std::string productID;

  void UpdateUI();

  void Awake() override;
  void OnEnable() override { UpdateUI(); }

 private:
  void OnClickInfo();
};

}  // namespace game
