#pragma once
// The base of the side modes' entry panels in the town's contents screen: the mode's record, its
// energy slot, and the enter button, which spends one energy and loads the mode's scene. Each mode's
// panel supplies its energy and its figures.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/modes/Slot_Energy.h"

namespace game {

class ModeEnergy;

class UI_ContentsInfo : public eng::Component {
  ENG_COMPONENT(UI_ContentsInfo)

 public:
  static constexpr const char* kNoEnergyNotice = "에너지가 부족합니다";
  static constexpr const char* kLockFormat = "채굴 거리 {0}이상 잠금해제";

  std::string sceneName;
  eng::Ref<eng::TextBase> textScore;
  eng::Ref<eng::Button> button_Enter;
  eng::Ref<Slot_Energy> slot_Energy;
  eng::Ref<eng::SceneObject> panelLock;
  eng::Ref<eng::TextBase> textLock;
  int32_t unLockMoveAmount = 0;

  // Fills the panel's texts; each shown time.
  virtual void UpdateUI() {}
  // The mode's energy; null while the game manager and its mode managers are not there.
  virtual ModeEnergy* GetTicket() { return nullptr; }

  // One energy spent, then the mode's scene; with none left only the notice.
  void Enter();

  void Awake() override;
  void OnEnable() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(textScore);
    v(button_Enter);
    v(slot_Energy);
    v(panelLock);
    v(textLock);
  }
};

// The four modes' panels.
class UI_InfiniteMine : public UI_ContentsInfo {
  ENG_COMPONENT(UI_InfiniteMine)

 public:
  // The best score.
  void UpdateUI() override;
  ModeEnergy* GetTicket() override;
};

class UI_GoldenTemple : public UI_ContentsInfo {
  ENG_COMPONENT(UI_GoldenTemple)

 public:
  // The best gold.
  void UpdateUI() override;
  ModeEnergy* GetTicket() override;
};

class UI_BlockMine : public UI_ContentsInfo {
  ENG_COMPONENT(UI_BlockMine)

 public:
  eng::Ref<eng::TextBase> textAmountDia;
  eng::Ref<eng::TextBase> textDPS;

  // The level, its timer reward and its block health.
  void UpdateUI() override;
  ModeEnergy* GetTicket() override;
  void VisitRefs(eng::RefVisitor& v) override {
    UI_ContentsInfo::VisitRefs(v);
    v(textAmountDia);
    v(textDPS);
  }
};

// Also the UI manager's UI_Boss: after a won fight the result screen's next attempt presses its enter
// button again.
class UI_Boss : public UI_ContentsInfo {
  ENG_COMPONENT(UI_Boss)

 public:
  eng::Ref<eng::TextBase> textAmountDia;
  eng::Ref<eng::TextBase> textDPS;

  // The stage, its diamond reward and the recommended power (twice the boss health).
  void UpdateUI() override;
  ModeEnergy* GetTicket() override;
  void VisitRefs(eng::RefVisitor& v) override {
    UI_ContentsInfo::VisitRefs(v);
    v(textAmountDia);
    v(textDPS);
  }
};

}  // namespace game
