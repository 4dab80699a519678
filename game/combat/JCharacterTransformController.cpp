/*
 * Fills a lookup from point type to transform once, in Awake, and answers GetTransform from it.
 * Points added to listTransform after that are not found. A failed lookup still returns a usable
 * reference, the component's own transform, so a missing point shows up in the log and as a wrong
 * position.
 */
#include "game/combat/JCharacterTransformController.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace game {

std::string EnumName(CharacterTransformType type) {
  switch (type) {
    case CharacterTransformType::TOP:
      return "TOP";
    case CharacterTransformType::BOT:
      return "BOT";
    case CharacterTransformType::FRONT:
      return "FRONT";
    case CharacterTransformType::BACK:
      return "BACK";
    case CharacterTransformType::CORE:
      return "CORE";
    case CharacterTransformType::LEFT_HAND:
      return "LEFT_HAND";
    case CharacterTransformType::RIGHT_HAND:
      return "RIGHT_HAND";
    case CharacterTransformType::LEFT_FOOT:
      return "LEFT_FOOT";
    case CharacterTransformType::RIGHT_FOOT:
      return "RIGHT_FOOT";
    case CharacterTransformType::LEFT_WEAPON:
      return "LEFT_WEAPON";
    case CharacterTransformType::RIGHT_WEAPON:
      return "RIGHT_WEAPON";
  }
  // Reached only by a value outside the enumerators: 42 gives "42".
  return std::to_string(static_cast<int>(type));
}

void JCharacterTransformController::Awake() {
  for (const JCharacterTransform& entry : listTransform)
    if (entry.transform && !transforms_by_type_.count(entry.type))
      transforms_by_type_[entry.type] = entry.transform;
}

eng::Transform& JCharacterTransformController::GetTransform(CharacterTransformType type) {
  auto it = transforms_by_type_.find(type);
  // Awake stores no empty entry, so the second test covers a transform lost since then.
  if (it != transforms_by_type_.end() && it->second) return *it->second;
  eng::Log::Error("해당 타입의 Transform을 찾을 수 없습니다 : " + EnumName(type));
  return transform();
}

}  // namespace game
