#include "game/managers/CharacterLookApplier.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace game {

namespace {
constexpr std::array<std::string_view, 4> kGroupNames = {"HeadsBasic", "HeadsExtra", "BodiesCamouflage",
                                                         "BodiesPlainUniform"};
}  // namespace

bool CharacterLookApplier::FindLookGroups(eng::SceneObject& root) {
  look_groups_ = {};
  for (eng::SceneObject* child : root.children())
    for (size_t slot = 0; slot < kGroupNames.size(); ++slot)
      if (child->name() == kGroupNames[slot]) look_groups_[slot] = child;
  for (const auto& group : look_groups_)
    if (!group) return false;
  return true;
}

void CharacterLookApplier::HideTree(eng::SceneObject& object) {
  object.SetActive(false);
  for (eng::SceneObject* child : object.children()) HideTree(*child);
}

eng::SceneObject* CharacterLookApplier::ChildAt(eng::SceneObject& parent, int32_t index) {
  const auto& children = parent.children();
  if (index < 0 || static_cast<size_t>(index) >= children.size()) {
    eng::Log::Error("look 자식 번호가 범위를 벗어남 " + parent.name() + " : " + std::to_string(index));
    return nullptr;
  }
  return children[static_cast<size_t>(index)];
}

void CharacterLookApplier::ShowChildren(eng::SceneObject& group, const UnitLook::PartList& indexes) {
  if (!indexes) return;
  for (int32_t index : *indexes) {
    group.SetActive(true);
    if (eng::SceneObject* part = ChildAt(group, index)) part->SetActive(true);
  }
}

void CharacterLookApplier::ApplyLook(eng::Transform& root, const UnitLook& look) {
  if (!FindLookGroups(root.gameObject())) {
    eng::Log::Error("Tr 자식에 필요한 look Transform이 없음");
    return;
  }
  for (const auto& group : look_groups_) HideTree(*group);
  ShowChildren(*look_groups_[0], look.headBasic);
  ShowChildren(*look_groups_[1], look.headExtra);

  const bool plain = look.modelIndex > 13;
  eng::SceneObject& group = *look_groups_[plain ? 3 : 2];
  group.SetActive(true);
  eng::SceneObject* body = ChildAt(group, plain ? look.modelIndex - 14 : look.modelIndex);
  if (!body) return;
  body->SetActive(true);
  if (look.body) {
    if (eng::SceneObject* pieces = ChildAt(*body, 0)) {
      pieces->SetActive(true);
      ShowChildren(*pieces, look.body);
    }
  }
  if (look.head) {
    if (eng::SceneObject* pieces = ChildAt(*body, 1)) {
      pieces->SetActive(true);
      ShowChildren(*pieces, look.head);
    }
  }
}

}  // namespace game
