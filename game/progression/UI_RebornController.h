#pragma once
// The reborn panel of the reborn upgrade screen: the run's depth and play time, the rewards a
// settlement would give now, and the two buttons that open the confirmation (normal, or three times
// after a video). It also carries the automatic settlement: at 10,000 m the run settles at once
// through the confirmation's Reborn, and a 20-second countdown can settle it when it runs out.
#include <cstdint>

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/UI_RebornCheck.h"

namespace game {

class UI_RebornController : public eng::Component {
  ENG_COMPONENT(UI_RebornController)

 public:
  static constexpr const char* kNoRunText = "정산 불가";
  static constexpr const char* kAutoRebornNotice = "자동 정산 후 광산 처음으로 이동합니다";
  static constexpr const char* kCountSuffix = "초 후 자동 정산을 진행합니다";
  static constexpr int32_t kCountSeconds = 20;

  eng::Ref<eng::Image> bg;
  eng::Ref<eng::Button> btnOpenCheckReborn;
  eng::Ref<eng::TextBase> textBtnReborn;
  eng::Ref<eng::Button> btnOpenCheckRebornAds;
  eng::Ref<eng::TextBase> textBtnRebornAds;
  eng::Ref<eng::TextBase> textInfo;
  eng::Ref<eng::TextBase> textMoveAmount;
  eng::Ref<eng::TextBase> textPlayTime;
  eng::Ref<eng::TextBase> textSoul;
  eng::Ref<eng::TextBase> textGem;
  eng::Ref<game::UI_RebornCheck> UI_RebornCheck;
  eng::Ref<eng::SceneObject> btnClose;
  eng::Ref<eng::TextBase> textAutoRebornCount;
  bool isAutoReborn = false;
  bool isCounting = false;

  // Once a second while shown.
  void UpdateUI();
  void UpdateUI_BeforeLog();
  void SetMode_AutoReborn(bool on);
  void StartAutoRebornCount(bool on);
  void OpenCheckNormal();
  void OpenCheckAds();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(bg);
    v(btnOpenCheckReborn);
    v(textBtnReborn);
    v(btnOpenCheckRebornAds);
    v(textBtnRebornAds);
    v(textInfo);
    v(textMoveAmount);
    v(textPlayTime);
    v(textSoul);
    v(textGem);
    v(UI_RebornCheck);
    v(btnClose);
    v(textAutoRebornCount);
  }

 private:
  eng::Task<> AutoRebornCount();
  void FollowSeconds(bool on);
  bool bound_ = false;
  eng::Subscriptions seconds_;
};

}  // namespace game
