#pragma once
// The game shell and the holder of the core UI panels every part of the game uses to talk to the
// player. Both live for the whole run, across scenes.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/ui/CorePopups.h"
#include "game/ui/JCore_UI_DPS.h"
#include "game/ui/UI_Notice_Check.h"

namespace game {

class JGameManager : public JSingletonBehaviour<JGameManager> {
  ENG_COMPONENT(JGameManager)

 public:
  // Tells the player the game goes on offline.
  void SetOfflineMode();
};

// The panel fields carry the names of their classes, as the game's code reaches them.
class JCore_UI : public JSingletonTemplate<JCore_UI> {
  ENG_COMPONENT(JCore_UI)

 public:
  eng::Ref<game::JCore_UI_Notice> UI_Notice;
  eng::Ref<game::JCore_UI_Wait> JCore_UI_Wait;
  eng::Ref<game::JCore_UI_Block> JCore_UI_Block;
  eng::Ref<game::UI_Notice_Check> UI_Notice_Check;
  eng::Ref<game::JCore_UI_Confirm> JCore_UI_Confirm;
  // The tutorial box is held as a plain component: the core UI only shows or hides its object.
  eng::Ref<eng::Component> JTutorialBox;
  eng::Ref<game::JCore_UI_Policy> JCore_UI_Policy;
  eng::Ref<game::JCore_UI_Quit> JCore_UI_Quit;
  eng::Ref<game::JCore_UI_DPS> JCore_UI_DPS;
  eng::Ref<eng::CanvasGroup> CanvasGroup;

  // Shows the text on the notice panel of the core UI when there is one (never makes the core UI);
  // otherwise writes it to the log at `fallback`, or drops it when no level is given. True when shown.
  static bool ShowNotice(const std::string& text, std::optional<eng::LogLevel> fallback = std::nullopt);
  // Opens the blocking panel with the text when there is one; otherwise logs it as an error.
  static bool ShowBlock(const std::string& text);

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(UI_Notice);
    v(JCore_UI_Wait);
    v(JCore_UI_Block);
    v(UI_Notice_Check);
    v(JCore_UI_Confirm);
    v(JTutorialBox);
    v(JCore_UI_Policy);
    v(JCore_UI_Quit);
    v(JCore_UI_DPS);
    v(CanvasGroup);
  }
};

}  // namespace game
