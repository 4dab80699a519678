/*
 * Counts the cloud saves that failed before the quit, steps the world until none waits or the
 * frame budget is spent, then words any loss from the rise in that count.
 */
#include "app/QuitSaves.h"

#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "game/managers/SaveManager.h"

namespace app {

namespace {

// The run's save manager, never made here: a run stopped before the game started has none.
const game::SaveManager* Saves() {
  eng::World* world = eng::World::CurrentOrNull();
  return world ? world->FindStatics<game::SaveManager>() : nullptr;
}

}  // namespace

QuitSaves::QuitSaves() {
  if (const game::SaveManager* saves = Saves()) failed_before_ = saves->CloudSavesFailed();
}

void QuitSaves::StepUntilAnswered(eng::World& world, double frame_seconds) {
  // Rounded to the nearest frame: steps of 0.016 s give 125.5, cut to 125. A step of zero or less
  // gets one frame, so the loop still ends.
  const int max_frames = frame_seconds > 0 ? static_cast<int>(kMaxSeconds / frame_seconds + 0.5) : 1;
  do {
    world.Step(frame_seconds);
    // Saves() searches the current world, so the check below must find this one.
    world.MakeCurrent();
    ++frames_;
  } while (frames_ < max_frames && Saves() && Saves()->CloudSavesWaiting() > 0);

  const game::SaveManager* saves = Saves();
  if (!saves) return;
  // With saves both refused and still waiting, only the refusals are told.
  if (const int failed = saves->CloudSavesFailed() - failed_before_; failed > 0) {
    failure_ = eng::Format("the cloud copy was not written: the games service refused {0} save(s)", failed);
  } else if (const int waiting = saves->CloudSavesWaiting(); waiting > 0) {
    failure_ =
        eng::Format("the cloud copy was not written: {0} save(s) not answered within {1} s of engine time",
                    waiting, kMaxSeconds);
  }
}

}  // namespace app
