#pragma once
// One guide quest ("가이드 퀘스트"): a title, the progress it needs and the reward it pays. Each kind
// of quest derives from it and says how it measures progress, what it tells the player and how it
// points the way. The tutorial manager makes a step current (Begin), and when the player claims it
// (End) pays the reward.
//
// A kind points the way with a guide: one coroutine (`Guide RunGuide()`) that awaits the player's
// presses and waits of game time:
//   co_await PointAt(button);        // goes on when the player presses it
//   co_await Delay(0.5f);            // game seconds on the task manager
// The awaitables are built on the box's press callback, the task manager's delayed call and the
// after-frame queue: each resume runs from that callback, in the frame and order a chain of those
// callbacks would run. A guide ends where such a chain would stop (a missing or hidden target, a
// delay the task manager refuses) and is killed with its step (or by StopGuides), so no resume
// reaches a step that is gone. The tutorial manager stops a step's guides at its claim, after End:
// a pointing left for a quest that is over would replace the next quest's, or leave its forced mode.
// Several guides of a step may run at once (the player asked again), as chains did.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Callback.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/tutorial/TutorialViews.h"

namespace eng {
class Component;
class SceneObject;
}  // namespace eng

namespace game {

class ITutorialPanel;

// What a row of the quest list gives every kind of quest; a kind reads the fields it needs.
struct QuestParams {
  std::string title{};  // "가이드 퀘스트 " followed by the place
  // The progress to reach; a kind with a fixed target keeps its own.
  int32_t target = 0;
  ItemAmount reward{};  // paid at the claim
  // The kind's index: skill button, stat upgrade, supply kind or gem upgrade.
  int32_t index = 0;
  // The kind's stronger (forced) guidance.
  bool forced = false;
};

class GuideQuestStep : public eng::Lifetime {
 public:
  class Guide;
  class GuideWait;

  GuideQuestStep(std::string title, int32_t targetCount, ItemAmount reward)
      : title(std::move(title)), targetCount(targetCount), reward(reward) {}
  ~GuideQuestStep() override;
  GuideQuestStep(const GuideQuestStep&) = delete;
  GuideQuestStep& operator=(const GuideQuestStep&) = delete;

  // The step has just become current: subscribe to what advances it; may set tutorial counters and
  // show the guide at once.
  virtual void Begin() = 0;
  // The step is being claimed: drop what Begin subscribed.
  virtual void End() = 0;
  virtual int32_t GetProgress() const = 0;
  // The instruction under the title, for example "보급선을 클릭하여 보급품을 획득하세요".
  virtual std::string GetDescription() const = 0;
  // Points the player at the place to act again: starts the kind's guide.
  virtual void ShowGuide();
  // The guide shows a drawn item and leaves its sale, and the next box, to the player.
  virtual bool LeavesBoxesToThePlayer() const { return false; }

  // Kills the step's running guides. A guide that is running now stops at its next wait.
  void StopGuides();
  // The guides started and not yet over.
  size_t RunningGuides() const;

  // Progress reached the target (or passed it).
  bool IsDone() const { return GetProgress() >= targetCount; }
  // "({0}/{1})"; the progress in red while the step is not done.
  std::string GetProgressText() const;
  const ItemAmount& GetReward() const { return reward; }
  std::string GetTargetText() const;

  std::string title;
  int32_t targetCount;
  ItemAmount reward;

 protected:
  // The kind's guide; none by default.
  virtual Guide RunGuide();
  // Runs the guide at once up to its first wait; it belongs to this step from now on.
  void StartGuide(Guide guide);

  // Points at the target; goes on when the player presses it. Without the box the error is logged
  // and the guide ends; a missing or hidden target makes the box log, leave forced mode and close,
  // and the guide ends.
  GuideWait PointAt(eng::SceneObject* target, ArrowDirection direction = ArrowDirection::DOWN);
  GuideWait PointAt(const eng::Component* target, ArrowDirection direction = ArrowDirection::DOWN);
  // The last pointing of a guide: the press only closes the box.
  static void PointAtLast(eng::SceneObject* target, ArrowDirection direction = ArrowDirection::DOWN);
  static void PointAtLast(const eng::Component* target, ArrowDirection direction = ArrowDirection::DOWN);
  // Goes on after the seconds of game time, on the task manager; a task manager that is off ends
  // the guide.
  GuideWait Delay(float seconds);
  // Goes on after this frame. Two waits of one place of the step in one frame go on once: the
  // after-frame queue refuses the second.
  GuideWait NextFrame(const char* file = __builtin_FILE(), int line = __builtin_LINE());
  // Goes on when the callback that `arm` registers runs; a callback dropped unrun ends the guide.
  GuideWait Await(std::function<void(eng::Action resume)> arm, eng::CallbackKey key = {});

  // Redraws the guide-quest panel.
  void UpdateUI();
  // The guide-quest panel, or null before it exists.
  ITutorialPanel* TutorialView();
  // While set only the tutorial box takes touches: set before a message the player must answer,
  // cleared when it closes.
  void SetForced(bool forced);

 private:
  struct GuideRun;
  static void Resume(const std::weak_ptr<GuideRun>& run, uint64_t wait);
  // Frees the frames of the guides that are over.
  void DropFinishedGuides();

  std::vector<std::shared_ptr<GuideRun>> guides_;
};

// The coroutine of a guide. Returned by a member coroutine of the step, started by StartGuide; a
// guide awaiting another one runs it at once, as part of itself, and goes on when it is over.
class GuideQuestStep::Guide {
 public:
  struct promise_type {
    GuideRun* run = nullptr;
    std::coroutine_handle<> parent;
    Guide get_return_object() { return Guide(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct BackToParent {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
      void await_resume() const noexcept {}
    };
    BackToParent final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // A failing step fails the callback that resumed it, as a chain's step did.
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Guide() = default;
  explicit Guide(Handle handle) : handle_(handle) {}
  Guide(Guide&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Guide& operator=(Guide&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Guide(const Guide&) = delete;
  Guide& operator=(const Guide&) = delete;
  ~Guide() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() const& noexcept { return {handle_}; }

 private:
  Handle handle_;
};

// What a guide awaits: registers the guide's resume as a callback.
class GuideQuestStep::GuideWait {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(Guide::Handle handle);
  void await_resume() const noexcept {}

 private:
  friend class GuideQuestStep;
  GuideWait(const GuideQuestStep* step, std::function<void(eng::Action)> arm, eng::CallbackKey key)
      : step_(step), arm_(std::move(arm)), key_(key) {}
  const GuideQuestStep* step_;
  std::function<void(eng::Action)> arm_;
  eng::CallbackKey key_;
};

}  // namespace game
