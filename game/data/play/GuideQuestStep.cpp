#include "game/data/play/GuideQuestStep.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/text/Format.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/tutorial/TutorialViews.h"

namespace game {

namespace {
constexpr const char* kNoBox = "가이드 퀘스트 : 튜토리얼 박스가 없습니다";

eng::SceneObject* ObjectOf(const eng::Component* component) {
  return component ? &const_cast<eng::Component*>(component)->gameObject() : nullptr;
}
}  // namespace

// A started guide. Its frames live until the guide is over: finished, ended at a wait nobody can
// resume, or stopped.
struct GuideQuestStep::GuideRun {
  Guide::Handle root;
  // The innermost guide, which the next resume continues.
  std::coroutine_handle<> current;
  std::weak_ptr<GuideRun> self;
  // Counts the guide's waits: a callback of an earlier wait resumes nothing.
  uint64_t wait = 0;
  bool executing = false;
  bool over = false;

  // Runs the guide up to its next wait or its end.
  void Run() {
    executing = true;
    struct Done {
      GuideRun& run;
      ~Done() {
        run.executing = false;
        if (run.root.done()) run.over = true;
      }
    } done{*this};
    current.resume();
  }
  void Free() {
    over = true;
    if (root && !executing) std::exchange(root, {}).destroy();
  }
};

std::coroutine_handle<> GuideQuestStep::Guide::promise_type::BackToParent::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
  const std::coroutine_handle<> parent = self.promise().parent;
  if (!parent) return std::noop_coroutine();
  self.promise().run->current = parent;
  return parent;
}

std::coroutine_handle<> GuideQuestStep::Guide::ChildAwaiter::await_suspend(Handle parent) noexcept {
  GuideRun* run = parent.promise().run;
  child.promise().run = run;
  child.promise().parent = parent;
  run->current = child;
  return child;
}

GuideQuestStep::~GuideQuestStep() {
  for (const auto& run : guides_) run->Free();
}

void GuideQuestStep::ShowGuide() {
  Guide guide = RunGuide();
  StartGuide(std::move(guide));
}

GuideQuestStep::Guide GuideQuestStep::RunGuide() { return {}; }

void GuideQuestStep::StartGuide(Guide guide) {
  Guide::Handle handle = guide.Release();
  if (!handle) return;
  DropFinishedGuides();
  auto run = std::make_shared<GuideRun>();
  run->root = handle;
  run->current = handle;
  run->self = run;
  handle.promise().run = run.get();
  guides_.push_back(run);
  run->Run();
  if (run->over) run->Free();
}

void GuideQuestStep::StopGuides() {
  for (const auto& run : guides_) run->Free();
  DropFinishedGuides();
}

size_t GuideQuestStep::RunningGuides() const {
  return static_cast<size_t>(
      std::count_if(guides_.begin(), guides_.end(), [](const auto& run) { return !run->over; }));
}

void GuideQuestStep::DropFinishedGuides() {
  std::erase_if(guides_, [](const std::shared_ptr<GuideRun>& run) {
    if (!run->over) return false;
    run->Free();
    return !run->executing;
  });
}

void GuideQuestStep::Resume(const std::weak_ptr<GuideRun>& weak, uint64_t wait) {
  const std::shared_ptr<GuideRun> run = weak.lock();
  if (!run || run->over || run->executing || run->wait != wait) return;
  ++run->wait;  // this wait is over: a second call of its callback does nothing
  run->Run();
  if (run->over) run->Free();
}

void GuideQuestStep::GuideWait::await_suspend(Guide::Handle handle) {
  GuideRun* run = handle.promise().run;
  if (run->over) return;  // stopped while it ran: it stops here
  run->current = handle;
  const uint64_t wait = ++run->wait;
  // The callback holds the token: once every copy of it is gone unrun, now or later (a pointing
  // replaced by another), nothing can resume the guide. Its frames go once it stopped running.
  const std::weak_ptr<GuideRun> weak = run->self;
  std::shared_ptr<char> token(new char(0), [weak, wait](char* held) {
    delete held;
    if (const std::shared_ptr<GuideRun> over = weak.lock(); over && over->wait == wait) over->over = true;
  });
  eng::Action resume(
      key_, [weak, wait, token = std::move(token)] { Resume(weak, wait); }, eng::CallbackOwner::For(step_));
  // The wait's members may be gone once `arm` handed the resume on: read them no more.
  std::function<void(eng::Action)> arm = std::move(arm_);
  arm(std::move(resume));
}

GuideQuestStep::GuideWait GuideQuestStep::Await(std::function<void(eng::Action)> arm, eng::CallbackKey key) {
  return GuideWait(this, std::move(arm), key);
}

GuideQuestStep::GuideWait GuideQuestStep::PointAt(eng::SceneObject* target, ArrowDirection direction) {
  return Await([target, direction](eng::Action resume) {
    ITutorialBox* box = TutorialViews::Box();
    if (!box) {
      eng::Log::Error(kNoBox);
      return;
    }
    box->PointAt(target, std::move(resume), direction);
  });
}

GuideQuestStep::GuideWait GuideQuestStep::PointAt(const eng::Component* target, ArrowDirection direction) {
  return PointAt(ObjectOf(target), direction);
}

void GuideQuestStep::PointAtLast(eng::SceneObject* target, ArrowDirection direction) {
  ITutorialBox* box = TutorialViews::Box();
  if (!box) {
    eng::Log::Error(kNoBox);
    return;
  }
  box->PointAt(target, {}, direction);
}

void GuideQuestStep::PointAtLast(const eng::Component* target, ArrowDirection direction) {
  PointAtLast(ObjectOf(target), direction);
}

GuideQuestStep::GuideWait GuideQuestStep::Delay(float seconds) {
  return Await([seconds](eng::Action resume) {
    NumberFormat::StartDelayedCall(JCoroutineManager::Instance(), std::move(resume), seconds);
  });
}

GuideQuestStep::GuideWait GuideQuestStep::NextFrame(const char* file, int line) {
  const eng::CallbackKey key{this, file, static_cast<uintptr_t>(line)};
  return Await(
      [](eng::Action resume) {
        if (JCoroutineManager* tasks = JCoroutineManager::Instance())
          tasks->AddOnEventAfterFrame(std::move(resume));
      },
      key);
}

std::string GuideQuestStep::GetProgressText() const {
  const std::string progress = eng::ToText(GetProgress());
  return eng::Format("({0}/{1})", IsDone() ? progress : NumberFormat::MarkRed(progress), targetCount);
}

std::string GuideQuestStep::GetTargetText() const { return eng::ToText(targetCount); }

void GuideQuestStep::UpdateUI() {
  if (ITutorialPanel* panel = TutorialView()) panel->UpdateUI();
}

ITutorialPanel* GuideQuestStep::TutorialView() { return TutorialViews::Panel(); }

void GuideQuestStep::SetForced(bool forced) {
  if (ITutorialBox* box = TutorialViews::Box()) box->SetForced(forced);
}

}  // namespace game
