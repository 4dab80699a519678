/*
 * Forwards the box flow's screen queries and effects to whichever views object is plugged into the
 * shared slot, looked up afresh on every call. Forwarded calls run inside eng::Contained, with
 * LogFailed as the handler for a failure.
 */
#include "game/data/equipment/EquipBoxViews.h"


#include "engine/core/Log.h"
#include "game/core/OwnedSlot.h"
#include "game/core/LogFailed.h"

namespace game {

IEquipBoxViews* EquipBoxViews::Get() { return OwnedSlot<IEquipBoxViews>::Get(); }

void EquipBoxViews::Set(IEquipBoxViews* views, eng::CallbackOwner owner) {
  OwnedSlot<IEquipBoxViews>::Set(views, std::move(owner));
}

namespace {
constexpr const char* kShowFailed = "장비상자 화면 표시";
}  // namespace

bool EquipBoxViews::IsWeaponBoxDetailShowing() {
  const IEquipBoxViews* views = Get();
  bool showing = false;
  // showing is set only when the call returns, so a view that fails gives the same false as no
  // view.
  if (views) eng::Contained([&] { showing = views->IsWeaponBoxDetailShowing(); }, LogFailed(kShowFailed));
  return showing;
}

void EquipBoxViews::PlayAnmation(IEquipBoxViews::SlideText display, const std::string& text) {
  if (IEquipBoxViews* views = Get())
    eng::Contained([&] { views->PlayAnmation(display, text); }, LogFailed(kShowFailed));
}

void EquipBoxViews::PlayAnimation(IEquipBoxViews::SellAnimation animation) {
  if (IEquipBoxViews* views = Get())
    eng::Contained([&] { views->PlayAnimation(animation); }, LogFailed(kShowFailed));
}

}  // namespace game
