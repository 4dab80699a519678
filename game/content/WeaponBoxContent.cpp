// The weapon box screens.
#include "game/content/WeaponBoxContent.h"

#include "game/content/UiBuild.h"

namespace game::content {

Panel_Timer& BuildTimerPanel(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "Panel_Timer", {900, 800});
  o.SetActive(false);  // its creation binds the buttons: wait for the fields
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  auto& panel = o.AddComponent<Panel_Timer>();
  panel.textTime = &Label(o, "textTime", "", {800, 70}, {0, 300});
  panel.textAmountTimer = &Label(o, "textAmountTimer", "", {300, 60}, {0, 200});
  panel.textUseAmount = &Label(o, "textUseAmount", "", {200, 80}, {0, 80});
  panel.btnMinTimer = &MakeButton(o, "btnMinTimer", "1", {100, 80}, {-330, 80});
  panel.btnSubTimer = &MakeButton(o, "btnSubTimer", "-", {100, 80}, {-200, 80});
  panel.btnAddTimer = &MakeButton(o, "btnAddTimer", "+", {100, 80}, {200, 80});
  panel.btnMaxTimer = &MakeButton(o, "btnMaxTimer", "MAX", {100, 80}, {330, 80});
  panel.textTimeCanUse = &Label(o, "textTimeCanUse", "", {800, 60}, {0, -30});
  panel.btnUseTimer = &MakeButton(o, "btnUseTimer", "타이머 사용", {340, 120}, {-200, -250});
  panel.btnUseDia = &MakeButton(o, "btnUseDia", "즉시 완료", {340, 120}, {200, -250});
  panel.textCostDia = &Label(panel.btnUseDia->gameObject(), "textCostDia", "", {320, 50}, {0, -40});
  for (eng::TextBase* text : {panel.textTime.Get(), panel.textAmountTimer.Get(), panel.textUseAmount.Get(),
                              panel.textTimeCanUse.Get(), panel.textCostDia.Get()})
    text->SetRaycastTarget(false);
  o.SetActive(true);
  o.SetActive(false);
  return panel;
}

}  // namespace game::content
