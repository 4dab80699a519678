#include "game/managers/CharacterLookApplier.h"

#include <algorithm>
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
    Show(group);
    if (eng::SceneObject* part = ChildAt(group, index)) Show(*part);
  }
}

bool CharacterLookApplier::Shown(const eng::SceneObject& object) const {
  return std::binary_search(shown_.begin(), shown_.end(), &object);
}

// Hides first, parents before children, so a hidden part's subtree is never walked again; then
// shows, parents first, when every part under them already has its final state. Every shown part's
// parents up to the group are shown too, so the second walk only enters shown parts.
void CharacterLookApplier::ApplyShown(eng::SceneObject& group) {
  stack_.assign(1, &group);
  while (!stack_.empty()) {
    eng::SceneObject* o = stack_.back();
    stack_.pop_back();
    if (o->activeSelf() && !Shown(*o)) o->SetActive(false);
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack_.push_back(*it);
  }
  if (!Shown(group)) return;
  stack_.assign(1, &group);
  while (!stack_.empty()) {
    eng::SceneObject* o = stack_.back();
    stack_.pop_back();
    if (!o->activeSelf()) o->SetActive(true);
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
      if (Shown(**it)) stack_.push_back(*it);
  }
}

void CharacterLookApplier::ApplyLook(eng::Transform& root, const UnitLook& look) {
  if (!FindLookGroups(root.gameObject())) {
    eng::Log::Error("Tr 자식에 필요한 look Transform이 없음");
    return;
  }
  // Every part of the four groups ends hidden but the ones the look names. They are gathered first
  // and each part's state is set once from that: the parts carry no components, so nothing but the
  // final states can be seen, and switching a part off and on again would only walk its subtree.
  shown_.clear();
  ShowChildren(*look_groups_[0], look.headBasic);
  ShowChildren(*look_groups_[1], look.headExtra);

  const bool plain = look.modelIndex > 13;
  eng::SceneObject& group = *look_groups_[plain ? 3 : 2];
  Show(group);
  if (eng::SceneObject* body = ChildAt(group, plain ? look.modelIndex - 14 : look.modelIndex)) {
    Show(*body);
    if (look.body) {
      if (eng::SceneObject* pieces = ChildAt(*body, 0)) {
        Show(*pieces);
        ShowChildren(*pieces, look.body);
      }
    }
    if (look.head) {
      if (eng::SceneObject* pieces = ChildAt(*body, 1)) {
        Show(*pieces);
        ShowChildren(*pieces, look.head);
      }
    }
  }
  std::sort(shown_.begin(), shown_.end());
  for (const auto& look_group : look_groups_)
    if (eng::SceneObject* g = look_group.Get()) ApplyShown(*g);
}

}  // namespace game
