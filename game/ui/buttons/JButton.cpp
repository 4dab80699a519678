/*
 * Runs a button's action from either a click or a raw touch. JButtonAction settles the route in
 * Start, where a button that is set or found gets the action as its listener. The derived classes
 * supply the button field and the action.
 */
#include "game/ui/buttons/JButton.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/UrlOpener.h"
#include "game/data/core/GameConfig.h"
#include "game/data/format/NumberFormat.h"

namespace game {

void JButton::OnPointerDown(const eng::PointerEventData&) { onClick.Invoke(); }

void JButtonAction::Start() {
  eng::Ref<eng::Button>& field = ButtonField();
  if (!field) field = gameObject().GetComponent<eng::Button>();
  if (field) field->onClick.AddListener(ActBinding());
}

void JButtonAction::OnPointerDown(const eng::PointerEventData&) {
  // With a button present the click listener already acts; acting here too would flip a switch
  // twice per tap and leave the object as it was.
  if (!ButtonField()) Act();
}

void JButton_Close::Close() {
  if (closeObject) NumberFormat::SetActiveIfChanged(closeObject.Get(), false);
}

void JButton_Open::Open() {
  if (openObject) NumberFormat::SetActiveIfChanged(openObject.Get(), true);
}

void JButton_SwitchOnOff::Switch() {
  if (object_Controlled) object_Controlled->SetActive(!object_Controlled->activeSelf());
}

namespace {
// The pages the build may open.
bool IsBuildPage(std::string_view url) {
  const BuildSettings& build = BuildSettings::Get();
  // Whole strings are compared, so an address that differs by one trailing slash is refused.
  return url == build.storeUrl || url == build.communityUrl || url == build.communityUpdateUrl;
}
}  // namespace

void JButton_URL::OpenLink() {
  if (!eng::UrlOpener::IsOpenable(openURL) || !IsBuildPage(openURL)) {
    eng::Log::Warning(std::string(kRefusedUrl) + openURL);
    return;
  }
  eng::Platform::Of(world()).urls().Open(openURL);
}

}  // namespace game
