#pragma once
// One floor segment of the mine world. Two segments lie end to end; the one the squad has left more
// than a segment's length behind jumps two lengths ahead, so there is always floor under and ahead
// of the squad. Every mine start puts each segment back where it began.
#include "engine/core/Math.h"
#include "engine/event/Connection.h"
#include "engine/scene/Component.h"

namespace game {

class BottomTile : public eng::Component {
  ENG_COMPONENT(BottomTile)

 public:
  static constexpr float kSegmentLength = 424.264f;

  void Start() override;
  void OnDestroy() override;
  // Follows the squad's move notice.
  void FollowSquad();
  // Follows the mine's start notice.
  void ReturnToStart();

  float segmentLength = kSegmentLength;

 private:
  eng::Vector3 start_;
  eng::Subscriptions listening_;  // from Start on
};

}  // namespace game
