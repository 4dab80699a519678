/*
 * Runs scene loading as coroutines, so progress can be shown on the panel from frame to frame.
 * Start launches BootScenes, while LoadScene launches ChangeScene; both load through
 * LoadSceneRoutine. is_loading_ keeps two requested changes from overlapping: requests made
 * meanwhile wait in pending_scenes_, and each finished change starts the next. Delayed steps run
 * behind the panel, scene actions after it is hidden.
 */
#include "game/core/JSceneManager.h"

#include "engine/core/Contained.h"
#include "engine/core/Log.h"
#include "engine/task/Waits.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/GameConfig.h"
#include "game/data/play/DisplaySetup.h"

namespace game {

namespace {
struct SceneManagerState {
  eng::Ref<JSceneManager> instance;
};
}  // namespace

JSceneManager* JSceneManager::Instance() {
  SceneManagerState* state = Singleton<SceneManagerState>::InstanceOrNull();
  return state ? state->instance.Get() : nullptr;
}

void JSceneManager::Awake() {
  auto& state = world().Statics<SceneManagerState>();
  // The first manager to wake becomes the instance; a later one destroys its own object and leaves
  // the state untouched.
  if (!state.instance) {
    state.instance = this;
  } else if (state.instance.Get() != this) {
    world().Destroy(&gameObject());
    return;
  }
  world().DontDestroyOnLoad(&gameObject());
}

void JSceneManager::Start() {
  // The text "null" is the field's default and means that no main scene was set.
  if (mainScene == "null") {
    eng::Log::Error("Main Scene을 반드시 설정해야 합니다");
    return;
  }
  if (!PanelLoading) {
    // Without a panel set in the scene, one is copied from the template; booting stops if that
    // gives none either.
    if (eng::SceneObject* proto = world().LoadTemplate("Corvane/UI_SceneLoading")) {
      PanelLoading = world().Instantiate(*proto).GetComponent<UI_SceneLoading>();
    }
    if (!PanelLoading) {
      eng::Log::Error("패널 샘플을 등록해주세요");
      return;
    }
  }
  PanelLoading->gameObject().SetParent(&gameObject(), false);
  world().Tasks().Start(this, BootScenes(), {}, "BootScenes");
}

void JSceneManager::ShowPanel(bool show) {
  if (PanelLoading) PanelLoading->gameObject().SetActive(show);
}

eng::Task<> JSceneManager::BootScenes() {
  // A copy, so that changes to gameSceneList while the coroutine is suspended cannot upset the
  // loop.
  const std::vector<std::string> scenes = gameSceneList;
  for (const std::string& name : scenes) co_await LoadSceneRoutine(name, eng::LoadSceneMode::Additive);
  DisplaySetup::Apply(world());
  co_await LoadSceneRoutine(mainScene, eng::LoadSceneMode::Single);
  ShowPanel(false);
  GameConfig::Get().bootFinished = true;
  GameConfig::Get().sceneLoaded = true;
}

// The name is taken by value because the coroutine outlives the call that started it and reads the
// name after each wait.
eng::Task<> JSceneManager::LoadSceneRoutine(std::string scene_name, eng::LoadSceneMode mode) {
  auto op = world().LoadSceneAsync(scene_name, mode);
  if (!op) co_return;  // unknown scene: logged by the engine; the change still ends
  op->allowSceneActivation = false;
  if (op->isDone()) co_return;
  co_await eng::NextFrame();
  for (;;) {
    if (PanelLoading) {
      if (PanelLoading->textLoading) PanelLoading->textLoading->SetText(scene_name + " 로딩중...");
      PanelLoading->UPdateSlider(op->progress());
    }
    // Activation is held back until progress reaches 0.9; the loop then goes on, frame by frame,
    // until the load reports done.
    if (op->progress() >= 0.9f) op->allowSceneActivation = true;
    if (op->isDone()) co_return;
    co_await eng::NextFrame();
  }
}

void JSceneManager::LoadScene(const std::string& scene_name) {
  if (is_loading_) {
    pending_scenes_.push_back(scene_name);
    return;
  }
  is_loading_ = true;
  GameConfig::Get().sceneLoaded = false;
  world().Tasks().Start(this, ChangeScene(scene_name), {}, "ChangeScene");
}

eng::Task<> JSceneManager::ChangeScene(std::string scene_name) {
  ShowPanel(true);
  co_await LoadSceneRoutine(scene_name, eng::LoadSceneMode::Single);
  while (!delayed_steps_.empty()) {
    // Moved out and popped before the wait, so a step may queue further steps; they run in this
    // same loop, before the panel is hidden.
    Step step = std::move(delayed_steps_.front());
    delayed_steps_.pop_front();
    if (step) co_await step();
  }
  ShowPanel(false);
  // Cleared before the scene actions run, so a LoadScene call from an action starts a change
  // instead of being queued.
  is_loading_ = false;
  GameConfig::Get().sceneLoaded = true;
  RunSceneActions(scene_name);
  if (!pending_scenes_.empty()) {
    const std::string next = pending_scenes_.front();
    pending_scenes_.pop_front();
    // Takes one request per finished change: with B and C waiting behind A, the end of A starts B,
    // and C waits for the end of B.
    LoadScene(next);
  }
}

void JSceneManager::RunSceneActions(const std::string& scene_name) {
  auto it = scene_actions_.find(scene_name);
  if (it == scene_actions_.end()) return;
  // The count is read before each step: an action added meanwhile is called too. A failing action is
  // logged and the rest still run, so one fault cannot stall later changes.
  for (size_t i = 0; i < scene_actions_[scene_name].size(); ++i) {
    // Called through a copy, because an action that adds another may make the vector reallocate.
    const eng::Action action = scene_actions_[scene_name][i];
    eng::Contained("scene action of " + scene_name + " failed", action);
  }
  scene_actions_[scene_name].clear();
}

// Runs the action at once if the scene is already active. Otherwise it is kept for the end of the
// next change to that scene and then dropped; an action equal to one already waiting there is
// ignored.
void JSceneManager::AddListOnScene(const std::string& scene_name, eng::Action action) {
  if (IsSceneNow(scene_name)) {
    action();
    return;
  }
  auto& list = scene_actions_[scene_name];
  for (const auto& a : list)
    if (a.SameAs(action)) return;
  list.push_back(std::move(action));
}

bool JSceneManager::IsSceneNow(const std::string& scene_name) const { return world().ActiveSceneName() == scene_name; }

}  // namespace game
