#pragma once
// The settings panel of the town's sub area ("setting"): the music and effect volumes, the damage-number
// and weapon-effect switches, the sleep screen, and a save to the cloud on demand. Each show reads the
// current values once the boot scenes have loaded.
#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

class UI_Setting : public eng::Component {
  ENG_COMPONENT(UI_Setting)

 public:
  static constexpr const char* kSignedIn = "구글 클라우드에\n데이터 저장";
  static constexpr const char* kSignedOut = "구글 로그인이\n필요합니다";
  static constexpr const char* kSaving = "저장중";
  static constexpr const char* kSaveTime = "저장 시간 : ";
  static constexpr float kRefreshSeconds = 5;

  eng::Ref<eng::Slider> sliderBGM;
  eng::Ref<eng::Slider> sliderSFX;
  eng::Ref<eng::Toggle> toggleDamageOnOff;
  eng::Ref<eng::Toggle> toggleEffectOnOff;
  eng::Ref<eng::Button> buttonSleep;
  eng::Ref<eng::Button> buttonSave;
  eng::Ref<eng::TextBase> textSave;
  eng::Ref<eng::TextBase> textSaveTimeInfo;

  // Nothing before GameConfig.bootFinished; then the sliders, the toggles and the save button.
  void UpdateUI();
  void RefreshSave();
  // Saves now, disables the button ("저장중") and refreshes it 5 s later or when the cloud answers.
  void SaveToCloud();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(sliderBGM);
    v(sliderSFX);
    v(toggleDamageOnOff);
    v(toggleEffectOnOff);
    v(buttonSleep);
    v(buttonSave);
    v(textSave);
    v(textSaveTimeInfo);
  }

 private:
  void SetEffectVolume(float value);
  void SetMusicVolume(float value);
  void SetDamageNumbers(bool on);
  void SetEffects(bool on);
  void ShowSleep();
  void OnCloudSaved(bool ok);
  eng::Subscriptions cloud_saved_;
};

}  // namespace game
