#pragma once
// A development tool for trying weapon looks: it loads every effect bundle of the built-in resource
// folder "TestEffectBundle", registers each bundle's hit and effects with the pools under their own
// names, and keeps one weapon look per bundle, which the keys Q and E step through (wrapping round).
// A second bundle under a name already listed is skipped with a log line. With no bundle the default
// look of the weapon data is handed out and the keys do nothing.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/core/JSingletonBehaviour.h"
#include "game/data/stats/WeaponEffectTable.h"

namespace game {

class TestWeaponEffectData : public JSingletonBehaviour<TestWeaponEffectData> {
  ENG_COMPONENT(TestWeaponEffectData)

 public:
  static constexpr const char* kFolder = "TestEffectBundle";

  void Start() override;
  void Update() override;

  // Loads the bundles when not loaded yet; the current entry, or the default entry without any.
  const WeaponEffectSample& GetBulletInfo();
  // Q: one back; E: one on. Both log the entry they land on.
  void StepIndex(int step);

  int32_t index() const { return index_; }
  bool loaded() const { return loaded_; }
  const std::vector<WeaponEffectSample>& entries() const { return entries_; }
  const std::vector<std::string>& names() const { return names_; }
  const std::map<std::string, WeaponEffect>& infosByName() const { return infos_by_name_; }

 private:
  void Load();

  std::vector<WeaponEffectSample> entries_;
  std::vector<std::string> names_;
  std::map<std::string, WeaponEffect> infos_by_name_;
  WeaponEffectSample default_entry_{WeaponEffectTable::TestSample(), 1};
  bool loaded_ = false;
  int32_t index_ = 0;
};

}  // namespace game
