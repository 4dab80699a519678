/*
 * Carries values between the settings widgets and the places that hold them: the two audio
 * sources, GameConfig and SaveManager. Awake attaches the listeners, and from then on a change by
 * the player goes straight into the source or the config. The other way, OnEnable runs UpdateUI,
 * which copies the held values into the widgets without setting off those listeners. The save
 * button and its texts have one common refresh, RefreshSave, reached from UpdateUI, from a delayed
 * call and from the cloud event.
 */
#include "game/ui/settings/UI_Setting.h"

#include "engine/scene/SceneObject.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/format/NumberFormat.h"
#include "game/managers/SaveManager.h"
#include "game/network/GamesServiceLogin.h"
#include "game/ui/UI_Manager.h"

namespace game {

namespace {
eng::AudioSource* EffectSource() {
  JSoundManager* sound = JSoundManager::Find();
  return sound ? sound->AudioSFX() : nullptr;
}

eng::AudioSource* MusicSource() {
  JSoundManager* sound = JSoundManager::Find();
  return sound ? sound->AudioBGM() : nullptr;
}
}  // namespace

void UI_Setting::Awake() {
  if (sliderSFX)
    sliderSFX->onValueChanged.AddListener(eng::Callback<float>::Bind<&UI_Setting::SetEffectVolume>(this));
  if (sliderBGM)
    sliderBGM->onValueChanged.AddListener(eng::Callback<float>::Bind<&UI_Setting::SetMusicVolume>(this));
  if (toggleDamageOnOff)
    toggleDamageOnOff->onValueChanged.AddListener(
        eng::Callback<bool>::Bind<&UI_Setting::SetDamageNumbers>(this));
  if (toggleEffectOnOff)
    toggleEffectOnOff->onValueChanged.AddListener(eng::Callback<bool>::Bind<&UI_Setting::SetEffects>(this));
  if (buttonSleep) buttonSleep->onClick.AddListener(eng::Bind<&UI_Setting::ShowSleep>(this));
  if (buttonSave) buttonSave->onClick.AddListener(eng::Bind<&UI_Setting::SaveToCloud>(this));
  // The event belongs to an object outside this panel, so the subscription is kept in cloud_saved_
  // for OnDestroy to drop; without that the event could call into a destroyed panel. Hiding the
  // panel does not drop it.
  cloud_saved_ +=
      ServerEvents::Get().onCloudSaved.Subscribe(eng::Callback<bool>::Bind<&UI_Setting::OnCloudSaved>(this));
}

void UI_Setting::OnDestroy() { cloud_saved_.Clear(); }

void UI_Setting::OnEnable() { UpdateUI(); }

void UI_Setting::UpdateUI() {
  if (!GameConfig::Get().bootFinished) return;
  // The silent setters matter here: a notifying one would call SetMusicVolume and its siblings and
  // write back the value just read.
  if (eng::AudioSource* music = MusicSource(); music && sliderBGM)
    sliderBGM->SetValueWithoutNotify(music->volume());
  if (eng::AudioSource* effects = EffectSource(); effects && sliderSFX)
    sliderSFX->SetValueWithoutNotify(effects->volume());
  const GameConfig& config = GameConfig::Get();
  if (toggleDamageOnOff) toggleDamageOnOff->SetIsOnWithoutNotify(config.showDamageNumbers);
  if (toggleEffectOnOff) toggleEffectOnOff->SetIsOnWithoutNotify(config.showEffects);
  RefreshSave();
}

// Has three outcomes: signed out blanks the time, signed in without a save record shows the bare
// label, and with a record its saveTime follows the label.
void UI_Setting::RefreshSave() {
  const bool signed_in = GamesServiceLogin::Instance().IsSignedIn();
  if (buttonSave) buttonSave->SetInteractable(signed_in);
  if (textSave) textSave->SetText(signed_in ? kSignedIn : kSignedOut);
  if (!textSaveTimeInfo) return;
  if (!signed_in) {
    textSaveTimeInfo->SetText("");
    return;
  }
  const auto& record = SaveManager::Instance().registry.saveFile();
  textSaveTimeInfo->SetText(std::string(kSaveTime) + (record ? record->saveTime : std::string()));
}

void UI_Setting::SaveToCloud() {
  SaveManager::Instance().Save();
  if (buttonSave) buttonSave->SetInteractable(false);
  if (textSave) textSave->SetText(kSaving);
  // Brings the button back even if the cloud never answers. RefreshSave works everything out
  // afresh, so running it for both the answer and the delay does no more than repeat the result.
  NumberFormat::StartDelayedCall(JCoroutineManager::Find(), eng::Bind<&UI_Setting::RefreshSave>(this),
                                 kRefreshSeconds);
}

// Success and failure are treated alike, because the texts depend on the sign-in state and the
// save record, not on the flag.
void UI_Setting::OnCloudSaved(bool) { RefreshSave(); }

void UI_Setting::SetEffectVolume(float value) {
  if (eng::AudioSource* effects = EffectSource()) effects->SetVolume(value);
}

void UI_Setting::SetMusicVolume(float value) {
  if (eng::AudioSource* music = MusicSource()) music->SetVolume(value);
}

void UI_Setting::SetDamageNumbers(bool on) { GameConfig::Get().showDamageNumbers = on; }

// One toggle drives two flags. UpdateUI reads back showEffects alone, so both must be written
// together for the toggle to stand for both.
void UI_Setting::SetEffects(bool on) {
  GameConfig& config = GameConfig::Get();
  config.showEffects = on;
  config.showFireEffects = on;
}

void UI_Setting::ShowSleep() {
  UI_Manager* manager = UI_Manager::Find();
  if (!manager) return;
  if (manager->UI_Sleep) manager->UI_Sleep->gameObject().SetActive(true);
  if (manager->UI_Town_Controller) manager->UI_Town_Controller->CloseSubTown();
}

}  // namespace game
