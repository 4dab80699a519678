/*
 * Keeps one enhancement state per weapon kind and moves them all to and from a single save text.
 * The constructor makes the full set of entries and loading or resetting only changes them in
 * place, so a pointer from Get stays valid as long as the manager lives.
 */
#include "game/data/equipment/WeaponEnhanceManager.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"

namespace game {

WeaponEnhanceManager::WeaponEnhanceManager() {
  for (WeaponType type :
       {WeaponType::AssaultRifle, WeaponType::ShotGun, WeaponType::SniperRifle, WeaponType::RocketLauncher})
    enhances_.emplace(type, WeaponEnhance{});
}

WeaponEnhance* WeaponEnhanceManager::Get(WeaponType type) {
  auto it = enhances_.find(type);
  return it == enhances_.end() ? nullptr : &it->second;
}

void WeaponEnhanceManager::SaveData() {
  std::vector<std::string> list;
  for (const auto& [type, enhance] : enhances_) {
    list.push_back(eng::ToText(ToNumber(type)));
    list.push_back(enhance.ToSaveText());
  }
  SaveFileRegistry::Of(SingletonWorld()).SetText(SaveKeys::WeaponEnhance, TextUtil::JoinList(list));
}

void WeaponEnhanceManager::LoadData() {
  const std::string text = SaveFileRegistry::Of(SingletonWorld()).GetText(SaveKeys::WeaponEnhance);
  const std::optional<std::vector<std::string>> list = TextUtil::ParseList(text);
  if (!list) {
    ResetAll();
    return;
  }
  // Each pair is applied as soon as it is read, so a kind named twice ends with the later state.
  for (size_t i = 0; i < list->size(); i += 2) {
    const std::optional<int32_t> kind = eng::ParseInt32((*list)[i]);
    WeaponEnhance* enhance = nullptr;
    for (auto& [type, state] : enhances_)
      if (kind && ToNumber(type) == *kind) enhance = &state;
    // With five entries the last kind sits at index 4 and has no text at 5. The reset also
    // discards pairs already applied.
    if (!enhance || i + 1 >= list->size()) {
      eng::Log::Error("무기 강화 데이터를 읽을 수 없습니다 : " + text);
      ResetAll();
      return;
    }
    enhance->FromSaveText((*list)[i + 1]);
  }
}

void WeaponEnhanceManager::ResetAll() {
  // FromSaveText takes empty text as level 0 with 0 points and logs nothing for it.
  for (auto& [type, enhance] : enhances_) enhance.FromSaveText("");
}

}  // namespace game
