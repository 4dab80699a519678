/*
 * Packs two display flags of GameConfig into one text in the save registry and unpacks them again.
 * GameConfig is the working copy: SaveData reads it and LoadData overwrites it.
 */
#include "game/managers/OptionsSaveFile.h"

#include <string_view>
#include <vector>

#include "game/data/core/GameConfig.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"
#include "game/managers/SaveManager.h"

namespace game {

void OptionsSaveFile::SaveData() {
  const GameConfig& config = GameConfig::Get();
  SaveManager::Instance().registry.SetText(
      SaveKeys::Options,
      TextUtil::FlagToText(config.showDamageNumbers) + "_" + TextUtil::FlagToText(config.showEffects));
}

void OptionsSaveFile::LoadData() {
  const std::string text = SaveManager::Instance().registry.GetText(SaveKeys::Options);
  // The pieces are views, so text must stay alive until both flags are read. "1_0" turns damage
  // numbers on and effects off.
  const std::vector<std::string_view> pieces = TextUtil::Split(text, '_');
  GameConfig& config = GameConfig::Get();
  if (pieces.size() < 2) {
    config.showDamageNumbers = true;
    config.showEffects = true;
  } else {
    config.showDamageNumbers = TextUtil::TextToFlag(pieces[0]);
    config.showEffects = TextUtil::TextToFlag(pieces[1]);
  }
  config.showFireEffects = config.showEffects;
}

}  // namespace game
