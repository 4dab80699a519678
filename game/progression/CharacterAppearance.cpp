/*
 * Swaps the renderer's sprite for its namesake in the selected sheet and feeds the animator from
 * measured movement. FixedUpdate turns the change in position into speed and orientation;
 * LateUpdate reloads the sheet if the selected name changed, then replaces the frame the animation
 * chose.
 */
#include "game/progression/CharacterAppearance.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteSet.h"

namespace game {

CharacterAppearance* CharacterAppearance::instance = nullptr;

CharacterAppearance::~CharacterAppearance() {
  // A later appearance may have taken the slot in Awake; only the current holder clears it.
  if (instance == this) instance = nullptr;
}

// The name becomes part of a resource path, so separators and dots are refused.
bool CharacterAppearance::IsValidSheetName(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

eng::Vector2 CharacterAppearance::Position() const {
  const eng::SceneObject* target = tf ? tf.Get() : &gameObject();
  const eng::Vector3 p = target->transform().position();
  return {p.x, p.y};
}

void CharacterAppearance::LoadSheet() {
  std::vector<eng::SpritePtr> sprites;
  if (IsValidSheetName(SpriteSheetName))
    sprites = eng::SpriteSheet::LoadAll(world(), SheetPath(SpriteSheetName));
  else
    eng::Log::Error("스프라이트 시트 이름이 올바르지 않습니다 : " + SpriteSheetName);
  if (sprites.empty()) sprites = eng::SpriteSheet::LoadAll(world(), SheetPath(kFallbackSheet));
  spritesByName.clear();
  for (const eng::SpritePtr& sprite : sprites)
    if (sprite) spritesByName.emplace(sprite->name, sprite);
  // Keeps the requested name even when the fallback was loaded; otherwise LateUpdate would see a
  // difference and reload every frame.
  loadedSheet = SpriteSheetName;
  missing_logged_.clear();
}

void CharacterAppearance::animationUpdate() {
  if (!animator) return;
  // Distance per physics step, not per second: a move of (0.03, -0.04) gives 0.07. The same move
  // sets orientation 6 and then 4, as the vertical tests come last and win; with no movement the
  // last orientation stays.
  animator->SetFloat("speed", std::fabs(movement.x) + std::fabs(movement.y));
  if (movement.x > 0) animator->SetInteger("orientation", 6);
  if (movement.x < 0) animator->SetInteger("orientation", 2);
  if (movement.y > 0) animator->SetInteger("orientation", 0);
  if (movement.y < 0) animator->SetInteger("orientation", 4);
}

void CharacterAppearance::Awake() {
  instance = this;
  // Starts from the real position, so the first physics step does not measure a jump from the
  // origin.
  lastPosition = Position();
  LoadSheet();
  if (animator) {
    animator->SetFloat("speed", 0);
    animator->SetInteger("orientation", 4);
  }
}

void CharacterAppearance::FixedUpdate() {
  const eng::Vector2 now = Position();
  movement = {now.x - lastPosition.x, now.y - lastPosition.y};
  lastPosition = now;
  animationUpdate();
}

void CharacterAppearance::LateUpdate() {
  if (SpriteSheetName != loadedSheet) LoadSheet();
  if (!spriteRenderer || !spriteRenderer->sprite()) return;
  const std::string& name = spriteRenderer->sprite()->name;
  const auto it = spritesByName.find(name);
  if (it != spritesByName.end()) {
    spriteRenderer->SetSprite(it->second);
    return;
  }
  // A content error: the current sprite stays, and the frame is reported once per loaded sheet.
  if (missing_logged_.insert(name).second)
    eng::Log::Error("스프라이트 시트 " + loadedSheet + "에 없는 프레임입니다 : " + name);
}

}  // namespace game
