#include "game/ui/JCore_UI_FPS.h"

#include "engine/scene/World.h"
#include "engine/text/Format.h"

namespace game {

void JCore_UI_FPS::Update() { AddFrame(world().Clock().deltaTime()); }

void JCore_UI_FPS::AddFrame(float seconds) {
  smoothed_delta_ += (seconds - smoothed_delta_) * 0.1f;
  // A zero smoothed frame time has no rate: it reads 0, not infinity.
  fps_ = smoothed_delta_ > 0 ? 1.0f / smoothed_delta_ : 0.0f;
  if (!text) return;
  const std::string rate = fps_ > 0 ? eng::Format("{0:###}", fps_) : "0";
  text->SetText("FPS : " + (rate.empty() ? std::string("0") : rate));
}

}  // namespace game
