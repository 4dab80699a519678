#include "game/data/equipment/EquipBoxViews.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/core/OwnedSlot.h"

namespace game {

IEquipBoxViews* EquipBoxViews::Get() { return OwnedSlot<IEquipBoxViews>::Get(); }

void EquipBoxViews::Set(IEquipBoxViews* views, eng::CallbackOwner owner) {
  OwnedSlot<IEquipBoxViews>::Set(views, std::move(owner));
}

namespace {
template <class Fn>
bool Contained(Fn&& fn) {
  try {
    return fn();
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("장비상자 화면 표시 실패 : ") + e.what());
  } catch (...) {
    eng::Log::Error("장비상자 화면 표시 실패");
  }
  return false;
}
}  // namespace

bool EquipBoxViews::IsWeaponBoxDetailShowing() {
  const IEquipBoxViews* views = Get();
  return views && Contained([&] { return views->IsWeaponBoxDetailShowing(); });
}

void EquipBoxViews::PlayAnmation(IEquipBoxViews::SlideText display, const std::string& text) {
  if (IEquipBoxViews* views = Get())
    Contained([&] {
      views->PlayAnmation(display, text);
      return true;
    });
}

void EquipBoxViews::PlayAnimation(IEquipBoxViews::SellAnimation animation) {
  if (IEquipBoxViews* views = Get())
    Contained([&] {
      views->PlayAnimation(animation);
      return true;
    });
}

}  // namespace game
