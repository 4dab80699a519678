/*
 * Checks that the world corners of a centred rectangle come clockwise from the bottom left.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "game/data/core/UiUtil.h"

namespace game {
namespace {

TEST(UiUtilTest, CornersInEngineOrder) {
  eng::TestWorld world;
  world->SetResolution(1080, 1920, true);
  auto& canvas = world.Spawn("Canvas");
  eng::RectTransform::Of(canvas);
  canvas.AddComponent<eng::Canvas>();
  auto& box = world.Spawn("Box", &canvas);
  auto& rt = eng::RectTransform::Of(box);
  rt.SetSizeDelta({200, 100});
  rt.SetAnchoredPosition({0, 0});
  // The canvas centre is (540, 960), so a 200 by 100 box spans x 440 to 640 and y 910 to 1010.
  const auto c = UiUtil::GetWorldCorners(rt);
  EXPECT_EQ(c[0], eng::Vector3(440, 910, 0));  // bottom-left
  EXPECT_EQ(c[1], eng::Vector3(440, 1010, 0));
  EXPECT_EQ(c[2], eng::Vector3(640, 1010, 0));
  EXPECT_EQ(c[3], eng::Vector3(640, 910, 0));
}

}  // namespace
}  // namespace game
