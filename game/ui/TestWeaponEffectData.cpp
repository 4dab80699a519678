/*
 * Collects weapon effect bundles from a template folder, registers their parts in the component
 * pools and lets the Q and E keys step through them. GetBulletInfo returns the entry currently
 * chosen.
 */
#include "game/ui/TestWeaponEffectData.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "game/combat/JBulletEffectBundle.h"
#include "game/combat/JHit.h"
#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"

namespace game {

void TestWeaponEffectData::Start() {
  if (IsInstance()) Load();
}

void TestWeaponEffectData::Update() {
  if (!IsInstance()) return;
  const eng::InputSystem& input = world().System<eng::InputSystem>();
  if (input.GetKeyDown(eng::KeyCode::Q)) StepIndex(-1);
  if (input.GetKeyDown(eng::KeyCode::E)) StepIndex(1);
}

const WeaponEffectSample& TestWeaponEffectData::GetBulletInfo() {
  // Loads on demand, so a caller that comes before Start still gets an entry; with no usable
  // bundle it gets the default one.
  Load();
  if (entries_.empty()) return default_entry_;
  return entries_[static_cast<size_t>(index_)];
}

void TestWeaponEffectData::StepIndex(int step) {
  if (entries_.empty()) return;
  const auto count = static_cast<int32_t>(entries_.size());
  index_ += step;
  // Wraps at both ends: with 3 entries, stepping back from 0 gives -1 and then 2, and stepping on
  // from 2 gives 3 and then 0.
  if (index_ < 0) index_ = count - 1;
  if (index_ >= count) index_ = 0;
  const WeaponEffect& effect = entries_[static_cast<size_t>(index_)].effect;
  eng::Log::Error("인덱스 " + std::to_string(index_) + " L " + effect.bullet + " , H " + effect.hitEffect);
}

void TestWeaponEffectData::Load() {
  if (loaded_) return;
  // Set before the work, so the folder is read once even if it yields nothing.
  loaded_ = true;
  for (eng::SceneObject* proto : world().LoadAllTemplates(kFolder)) {
    JBulletEffectBundle* bundle = proto->GetComponent<JBulletEffectBundle>();
    if (!bundle) {
      eng::Log::Warning("JBulletEffectBundle 없음 : " + proto->name());
      continue;
    }
    if (infos_by_name_.count(bundle->bulletInfoName)) {
      eng::Log::Warning("이미 등록된 bulletInfoName 입니다 : " + bundle->bulletInfoName);
      continue;
    }
    JHit* hit = bundle->bulletHit.Get();
    JEffect* hit_effect = bundle->hitEffect.Get();
    JEffect* fire_effect = bundle->fireEffect.Get();
    // All three parts are checked before the first is registered, so an incomplete bundle leaves
    // nothing in the pools. Its name is not recorded either, and a later bundle may still use it.
    if (!hit || !hit_effect || !fire_effect) {
      eng::Log::Warning("JBulletEffectBundle 구성 누락 : " + bundle->bulletInfoName);
      continue;
    }
    ComponentPool<JHit>::Instance().RegistObject(*hit);
    ComponentPool<JEffect>::Instance().RegistObject(*hit_effect);
    ComponentPool<JEffect>::Instance().RegistObject(*fire_effect);
    WeaponEffect info(fire_effect->gameObject().name(), hit->gameObject().name(),
                      hit_effect->gameObject().name(), 1, 1, 1);
    // The list, the names and the map grow together, so one index fits both entries_ and names_.
    entries_.emplace_back(info, 1);
    names_.push_back(bundle->bulletInfoName);
    infos_by_name_.emplace(bundle->bulletInfoName, info);
  }
}

}  // namespace game
