/*
 * Awake picks one x distance from the screen's aspect and mirrors it to both sides.
 */
#include "game/ui/widgets/SideGradient.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace game {

void SideGradient::Awake() {
  const eng::ScreenState& screen = world().Screen();
  const float aspect = static_cast<float>(screen.height) / static_cast<float>(screen.width);
  // A 1080 x 2400 screen gives about 2.22 and so kTallX; exactly 2 still gives kNormalX.
  const float x = aspect > 2.0f ? kTallX : kNormalX;
  if (SideGradient_Left) SideGradient_Left->transform().SetPosition({-x, 0.05f, -0.37f});
  if (SideGradient_Right) SideGradient_Right->transform().SetPosition({x, 0.05f, -0.37f});
}

}  // namespace game
