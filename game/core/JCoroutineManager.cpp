/*
 * Starts routines on the manager's own object through the world's task scheduler, keeping handles
 * only for the keyed ones so that a later start can stop the earlier. After-frame actions go
 * straight to the world's queue, whose counts are reported from here.
 */
#include "game/core/JCoroutineManager.h"

#include "engine/core/Log.h"
#include "engine/task/Waits.h"
#include "engine/text/Format.h"

namespace game {

void JCoroutineManager::Awake() {
  JSingletonBehaviour::Awake();
  // The after-frame pass is the world's; the manager reports when actions were queued during it.
  // Only the accessor's instance reports, so a second manager neither doubles nor removes the report.
  reportsAfterFrame_ = IsInstance();
  if (!reportsAfterFrame_) return;
  world().SetAfterFrameReport([](eng::AfterFrameQueue::PassCounts counts) {
    // Counts of 3 before and 5 after log an error; 3 and 3 log nothing.
    if (counts.after != counts.before) eng::Log::Error(eng::Format("--차이 발생 --{0} , {1}", counts.before, counts.after));
  });
}

void JCoroutineManager::OnDestroy() {
  if (reportsAfterFrame_) world().SetAfterFrameReport(nullptr);
  JSingletonBehaviour::OnDestroy();
}

void JCoroutineManager::StartCoroutineMono(const std::string& kind, eng::Task<> routine) {
  auto& tasks = world().Tasks();
  auto it = routinesByName_.find(kind);
  // The old routine is stopped before its handle is overwritten, as the map would no longer lead
  // to it.
  if (it != routinesByName_.end() && !it->second.IsEmpty()) tasks.Stop(it->second);
  routinesByName_[kind] = tasks.Start(this, std::move(routine), eng::TaskKey{kind}, kind);
}

void JCoroutineManager::StartCoroutineMono(int32_t id, eng::Task<> routine) {
  auto& tasks = world().Tasks();
  // Numbers have a map of their own, so this lookup finds only a routine started under the same
  // number.
  if (auto it = routinesById_.find(id); it != routinesById_.end()) tasks.Stop(it->second);
  routinesById_[id] = tasks.Start(this, std::move(routine), eng::TaskKey{id});
}

void JCoroutineManager::StartCoroutine(eng::Task<> routine) { world().Tasks().Start(this, std::move(routine)); }

void JCoroutineManager::StartCoroutineRealTime(eng::Action action, float time) {
  world().Tasks().Start(this, DelayedCall(std::move(action), time));
}

eng::Task<> JCoroutineManager::DelayedCall(eng::Action action, float time) {
  co_await eng::WaitRealSeconds(time);
  if (action) action();
}

void JCoroutineManager::AddOnEventAfterFrame(eng::Action action) { world().AfterFrame().Add(std::move(action)); }

}  // namespace game
