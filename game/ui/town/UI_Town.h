#pragma once
// The town screen shown between runs: a bar of menu buttons and one sub area in which one feature
// panel at a time is shown over a dimmed background. Every opening of a panel and every closing of
// the sub area raises onPanelOnOff.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/ActionList.h"

namespace game {

class UI_Town : public eng::Component {
  ENG_COMPONENT(UI_Town)

 public:
  static constexpr int kPanelCount = 10;
  static constexpr const char* kMissingPanel = "패널이 연결되지 않았습니다 : ";

  UI_Town() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::panelSub, &Self::image_Bg, &Self::panelMenus, &Self::panel_MenuAll);
  }

  eng::Ref<eng::SceneObject> panelSub;
  eng::Ref<eng::Image> image_Bg;
  // Indexed as PanelIndex gives.
  std::vector<eng::Ref<eng::SceneObject>> panelMenus;
  eng::Ref<eng::SceneObject> panel_MenuAll;
  ActionList onPanelOnOff;
  // Empty while the sub area is closed.
  std::string CurrentOpenPanelName;

  // "boss" 0, "upgrade" 1, "shop" 2, "unit" 3, "supply" 4, "reborn" 5, "setting" 6, "attendance" 7,
  // "attendanceNew" 8, "pass" 9; -1 for any other name.
  static int PanelIndex(std::string_view name);

  // Shows the sub area with the named panel alone (none for an unknown name) over a background of the
  // alpha (clamped to 0..1), records the name and raises onPanelOnOff.
  void OpenPanel(const std::string& name, float alpha);
  void CloseSubTown();
  // The sub area shows one of its panels or popups: a sheet over the whole screen. Its dim backdrop
  // alone (left shown by a popup opened from a menu beside it) covers nothing.
  bool SubAreaCovers() const;
  void ToggleMenuAll();

  // Showing the screen hides the sub area; the name and the event stay.
  void OnEnable() override;
};

}  // namespace game
