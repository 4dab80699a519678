#pragma once
// The result screen of the timed modes: the caller's score text, the diamonds won and three times
// them for an advertisement, the mode's energy slot and a switch that starts the next attempt when the
// screen closes. What a choice pays is the caller's: its callback hears true after a watched
// advertisement, false for the home button. When no diamonds were won there is nothing to triple, so
// the advertisement offer is hidden and the home button is the way out.
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Callback.h"
#include "engine/event/Weak.h"
#include "engine/scene/Component.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/modes/Slot_Energy.h"

namespace game {

class ModeEnergy;

class UI_Result : public eng::Component {
  ENG_COMPONENT(UI_Result)

 public:
  static constexpr int32_t kShowSound = 14;
  static constexpr float kCloseSeconds = 0.6f;

  UI_Result() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::animOut, &Self::textScore, &Self::textDia, &Self::textDia_Ads, &Self::btnGoHome, &Self::btnAds,
      &Self::togglePlayNext, &Self::Slot_Energy);
  }

  std::vector<eng::Ref<eng::TweenAnimation>> animOut;
  eng::Ref<eng::TextBase> textScore;
  eng::Ref<eng::TextBase> textDia;
  eng::Ref<eng::TextBase> textDia_Ads;
  eng::Ref<eng::Button> btnGoHome;
  eng::Ref<eng::Button> btnAds;
  eng::Ref<eng::Toggle> togglePlayNext;
  eng::Ref<game::Slot_Energy> Slot_Energy;
  eng::Callback<bool> onClose;
  eng::Action playNext;

  // Opens the screen. The seconds and the score are the caller's and not shown. The energy slot shows
  // the energy bound since the screen last closed (SetTicket, SetPlayNext), and is hidden without one.
  void ShowResult(int32_t seconds, const std::string& scoreText, double score, double diamonds,
                  eng::Callback<bool> onClose);
  // The next attempt and the energy it spends, for the next opening.
  void SetPlayNext(eng::Action action, ModeEnergy* ticket);
  // The mode's energy shown at the next opening.
  void SetTicket(ModeEnergy* ticket);
  void OnClickGoHome();
  void OnClickAds();
  void OnAdsResult(bool watched);
  // Stops the buttons, starts the next attempt when the switch is on, plays the closing animations
  // backwards and hides the screen 0.6 game seconds later.
  void Close();
  // Between ShowResult and Close.
  bool IsOpen() const { return open_; }

  void Awake() override;

 private:
  void Hide();

  bool open_ = false;
  eng::Weak<ModeEnergy> ticket_;
  eng::TaskHandle hide_;
};

}  // namespace game
