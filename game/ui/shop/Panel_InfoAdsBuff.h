#pragma once
// The detail panel of one advertisement buff: its icon, name, description, time left ("59:59",
// "1:00:00") with a bar over eight hours, and the button that plays an advertisement for two more
// hours (refused above six hours left; hidden while advertisements are removed). While shown it counts
// down with its buff once a second.
#include <cstdint>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/shop/Slot_AdsBuff.h"

namespace game {

class Panel_InfoAdsBuff : public eng::Component {
  ENG_COMPONENT(Panel_InfoAdsBuff)

 public:
  static constexpr const char* kFullNotice = "버프 시간이 최대 입니다";
  static constexpr const char* kFailedNotice = "광고 실패";
  static constexpr const char* kReportPrefix = "광고_버프_";
  // Above this many seconds left no advertisement is offered.
  static constexpr int32_t kAdsLimit = 21600;
  static constexpr int32_t kAdsSeconds = 7200;

  Panel_InfoAdsBuff() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::iconBuff, &Self::slider, &Self::textName, &Self::textInfo, &Self::textTime, &Self::btnAds);
  }

  eng::Ref<eng::Image> iconBuff;
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::TextBase> textName;
  eng::Ref<eng::TextBase> textInfo;
  eng::Ref<eng::TextBase> textTime;
  eng::Ref<eng::Button> btnAds;
  // The buff shown; none while hidden.
  eng::Ref<Slot_AdsBuff> slot;

  void OpenPanel(Slot_AdsBuff* shown);
  void RefreshTime();
  void OnClickAds();
  // The time goes to the buff that asked for the advertisement, even when the panel moved on.
  void OnAdsResult(bool success);
  // The panel's close button.
  void Hide() { gameObject().SetActive(false); }

  void Awake() override;
  void OnDisable() override;

 private:
  eng::Ref<Slot_AdsBuff> asking_;
  eng::Subscriptions ticking_;
};

}  // namespace game
