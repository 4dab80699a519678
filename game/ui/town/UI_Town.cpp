/*
 * Shows one feature panel at a time in the sub area and tells listeners about it. OpenPanel and
 * CloseSubTown update the name and visibility first and raise the event last, so handlers that
 * read CurrentOpenPanelName or SubAreaCovers see the new state.
 */
#include "game/ui/town/UI_Town.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace game {

namespace {
// A name's place here is its index into panelMenus, so both orders have to change together.
constexpr std::array<std::string_view, UI_Town::kPanelCount> kPanelNames{
    "boss", "upgrade", "shop", "unit", "supply", "reborn", "setting", "attendance", "attendanceNew", "pass"};
}  // namespace

int UI_Town::PanelIndex(std::string_view name) {
  for (size_t i = 0; i < kPanelNames.size(); ++i)
    if (kPanelNames[i] == name) return static_cast<int>(i);
  return -1;
}

void UI_Town::OpenPanel(const std::string& name, float alpha) {
  if (panelSub) panelSub->SetActive(true);
  CurrentOpenPanelName = name;
  if (image_Bg) {
    eng::Color c = image_Bg->color();
    c.a = eng::math::Clamp01(alpha);
    image_Bg->SetColor(c);
  }
  for (auto& panel : panelMenus)
    if (panel) panel->SetActive(false);
  if (panel_MenuAll) panel_MenuAll->SetActive(false);
  const int index = PanelIndex(name);
  if (index >= 0) {
    // The list may be shorter than the name table: with 8 entries, "pass" (9) logs the error, and
    // the event is still raised.
    if (index < static_cast<int>(panelMenus.size())) {
      if (auto& panel = panelMenus[static_cast<size_t>(index)]) panel->SetActive(true);
    } else {
      eng::Log::Error(std::string(kMissingPanel) + name);
    }
  }
  onPanelOnOff.Invoke();
}

bool UI_Town::SubAreaCovers() const {
  const eng::SceneObject* sub = panelSub.Get();
  if (!sub || !sub->activeSelf()) return false;
  // The backdrop is compared by object, so it is left out only when it is a direct child of the
  // sub area.
  const eng::SceneObject* backdrop = image_Bg ? &image_Bg->gameObject() : nullptr;
  for (const eng::SceneObject* part : sub->children())
    if (part != backdrop && part->activeSelf()) return true;
  return false;
}

void UI_Town::CloseSubTown() {
  CurrentOpenPanelName.clear();
  if (panelSub) panelSub->SetActive(false);
  onPanelOnOff.Invoke();
}

void UI_Town::ToggleMenuAll() {
  if (panel_MenuAll) panel_MenuAll->SetActive(!panel_MenuAll->activeSelf());
}

void UI_Town::OnEnable() {
  if (panelSub) panelSub->SetActive(false);
}

}  // namespace game
