#pragma once
// The one table between the scene kinds the controllers report and the scene names code loads. "Town"
// is a second name of the normal mine's recipe (the town screen is shown over the normal mine), so its
// scene reports MINE; a kind is never derived from a name.
#include <optional>
#include <string_view>

#include "game/content/Content.h"
#include "game/content/ModeScreensContent.h"
#include "game/data/core/SceneKind.h"

namespace game::content {

struct SceneKindName {
  SceneKind kind;
  const char* name;
};

inline constexpr SceneKindName kSceneNames[] = {
    {SceneKind::LOGIN, kLoginScene},
    {SceneKind::TOWN, kTownScene},
    {SceneKind::MINE, kMineScene},
    {SceneKind::INFINITEMINE, kInfiniteMineScene},
    {SceneKind::GOLDENTEMPLE, kGoldenTempleScene},
    {SceneKind::BLOCK, kBlockScene},
    {SceneKind::BOSS, kBossScene},
};

// The scene name of the kind; empty for a value outside the enumeration.
constexpr std::string_view SceneNameOf(SceneKind kind) {
  for (const SceneKindName& row : kSceneNames)
    if (row.kind == kind) return row.name;
  return {};
}

// The kind of the named scene, or nothing for a name outside the table.
constexpr std::optional<SceneKind> SceneKindOf(std::string_view name) {
  for (const SceneKindName& row : kSceneNames)
    if (name == row.name) return row.kind;
  return std::nullopt;
}

}  // namespace game::content
