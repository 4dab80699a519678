#pragma once
// World: owns every scene object, component, task and service of one running game.
//
// One frame, World::Step(seconds), runs these phases in this order:
//   1. begin        clocks advance (real length rounded to ticks, scaled by the time scale). The
//                   scaled length is capped at the maximum frame time (1/3 s by default,
//                   Options::maximumDeltaTime, SetMaximumDeltaTime), which so also caps the fixed
//                   steps of one frame; the rest of a longer frame is dropped. The real (unscaled)
//                   clock counts the whole frame.
//   2. input        input systems apply what arrived since the last frame
//   3. completions  work posted to the main thread (service answers) runs, in posting order
//   4. start        Start of components enabled since the last start phase
//   5. fixed steps  as many 0.02 s steps as the scaled time allows: FixedUpdate, then the fixed-step
//                   systems (physics and contacts)
//   6. update       Update
//   7. tasks        waiting tasks whose wait is over are resumed
//   8. late update  LateUpdate
//   9. tweens       tween systems advance
//  10. end of frame end-of-frame waits, the after-frame queue, due delayed destroys and deferred
//                   destroys (disable, then destruction, then free), then scene activation
// Each phase walks a snapshot: what is destroyed, hidden or disabled meanwhile is skipped, what is
// created meanwhile waits for the next frame. A throwing step, task, callback or scene action is
// contained: logged at error level with the object's name, and the phase goes on.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/CompletionQueue.h"
#include "engine/core/Contained.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/event/AfterFrameQueue.h"
#include "engine/event/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DeviceInfo.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FrameClock.h"

namespace eng {

namespace detail {
// A small number for each type asked about, the same in every world: per-type tables index by it
// instead of searching a map keyed by the type.
size_t NextTypeSlot();
template <class T>
size_t TypeSlot() {
  static const size_t slot = NextTypeSlot();
  return slot;
}
}  // namespace detail

enum class FramePhase { kIdle, kBegin, kInput, kCompletions, kStart, kFixed, kUpdate, kTasks, kLateUpdate, kTweens, kEndOfFrame };
const char* FramePhaseName(FramePhase phase);

enum class LoadSceneMode { Single, Additive };

struct Scene {
  int handle = 0;
  std::string name;
  bool isLoaded = false;
  std::vector<SceneObject*> roots;
  bool IsPersistent() const { return handle < 0; }
};

// Progress of an asynchronous scene load.
class SceneLoadOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return name_; }
  LoadSceneMode mode() const { return mode_; }

 private:
  friend class World;
  std::string name_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  float progress_ = 0;
  int frames_ = 0;
  bool done_ = false;
};

// Hooks of engine systems (input, physics, tweens, audio) into the frame.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Lower runs first within a phase.
  virtual int Order() const { return 0; }
  virtual void OnInput() {}
  virtual void OnFixedStep() {}
  virtual void OnTweens() {}
  virtual void OnEndOfFrame() {}
  // Called before an object's components are torn down.
  virtual void OnObjectDestroying(SceneObject&) {}
};

struct ScreenState {
  int width = 1080;
  int height = 1920;
  bool fullScreen = true;
  int targetFrameRate = -1;
  int sleepTimeout = -2;  // the platform's "system setting"
};

using SceneBuilder = std::function<void(World&, Scene&)>;
using TemplateBuilder = std::function<void(SceneObject& root)>;

class World {
 public:
  struct Options {
    uint64_t seed = 0;
    std::filesystem::path dataFolder;  // empty: no storage
    double fixedStep = 0.02;
    int sceneLoadFrames = 2;
    double maximumDeltaTime = 1.0 / 3;  // the most scaled seconds one frame may advance
  };

  World();
  explicit World(Options options);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current world: main-thread state, meant for the app and for the game's singleton bases,
  // which have no world at hand. It is the world running a step (also while it sends application
  // events or shuts down), else the one last made current or created that still lives. Code that
  // has a world (a component has its own, a system is given one) uses that one; engine code other
  // than World never reads this (a ctest check keeps it so). Never touch it from another thread.
  static World& Current();  // stops the program when no world exists
  static World* CurrentOrNull();
  void MakeCurrent();
  uint32_t Serial() const { return serial_; }
  const Options& options() const { return options_; }

  // --- Frame ---
  void Step(double seconds);
  const FrameClock& Clock() const { return clock_; }
  FrameClock& MutableClock() { return clock_; }
  FramePhase Phase() const { return phase_; }
  void SetTimeScale(float scale) { clock_.SetTimeScale(scale); }
  void SetMaximumDeltaTime(double seconds) { clock_.SetMaximumDeltaTime(seconds); }

  // --- Objects ---
  // A new root in the scene being built, else in the active scene; or a child of parent.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Deferred to the end of the frame; with a delay, after that many scaled seconds.
  void Destroy(SceneObject* object, float delay_seconds = 0);
  void Destroy(Component* component);
  // Runs disable and destruction now; the memory is freed at the end of the frame.
  void DestroyImmediate(Component* component);
  // Keeps a root object (and everything under it) across single scene loads.
  void DontDestroyOnLoad(SceneObject* object);
  // First object active in the hierarchy with exactly this name, in any loaded scene.
  SceneObject* Find(std::string_view name) const;
  std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool include_inactive = false) const;
  size_t LiveObjectCount() const { return registry_.LiveCount(); }

  // Copies: a template's prototype is built anew, a live object is copied component by component
  // with Refs into the copied subtree remapped. Named source + " (Copy)"; keeps the root's active flag.
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                           bool world_position_stays = false);
  SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                           SceneObject* parent = nullptr);
  template <class T>
  T* Instantiate(const T& original, SceneObject* parent = nullptr);

  // --- Templates and resources ---
  void RegisterTemplate(std::string path, TemplateBuilder builder);
  bool HasTemplate(std::string_view path) const;
  // The template's prototype root (never active), or null.
  SceneObject* LoadTemplate(std::string_view path);
  template <class T>
  T* LoadTemplate(std::string_view path);
  // Every template under folder/, ordered by path.
  std::vector<SceneObject*> LoadAllTemplates(std::string_view folder);
  // Plain resources (sprites, clips, ...) by path and type.
  template <class T>
  void RegisterAsset(std::string path, std::shared_ptr<T> asset);
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view path) const;
  template <class T>
  std::vector<std::pair<std::string, std::shared_ptr<T>>> LoadAllAssets(std::string_view folder) const;

  // --- Scenes ---
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Null (and an error log) for an unknown name.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
  Scene* ActiveScene() const;
  std::string ActiveSceneName() const;
  std::vector<Scene*> LoadedScenes() const;
  Scene* PersistentScene() const { return persistent_scene_.get(); }
  Signal<Scene&, LoadSceneMode>& SceneLoaded() { return scene_loaded_; }
  void SetSceneLoadFrames(int frames) { options_.sceneLoadFrames = frames < 1 ? 1 : frames; }

  // --- Random ---
  // The game's shared generator, seeded from the world seed.
  eng::Random& Random() { return random_; }
  // For visual effects only (shakes, particle variation): never shifts the game's draws.
  eng::Random& CosmeticRandom() { return cosmetic_random_; }

  // --- Tasks, queues ---
  TaskScheduler& Tasks() { return *tasks_; }
  AfterFrameQueue& AfterFrame() { return after_frame_; }
  void SetAfterFrameReport(std::function<void(AfterFrameQueue::PassCounts)> report) {
    after_frame_report_ = std::move(report);
  }
  std::shared_ptr<CompletionQueue> Completions() const { return completions_; }
  void PostCompletion(std::function<void()> fn) { completions_->Post(std::move(fn)); }

  // --- Device and storage ---
  // The app's data folder; null when the world was made without one.
  DataFolder* Data() { return data_folder_.get(); }
  // Small preferences store in the data folder ("prefs.json"); null without a data folder.
  KeyValueStore* Prefs();
  // Installation id, reachability, platform name; null without a data folder.
  DeviceInfo* Device();
  eng::DeviceClock& DeviceClock() { return device_clock_; }

  // --- Application ---
  ScreenState& Screen() { return screen_; }
  void SetResolution(int width, int height, bool full_screen);
  bool isPlaying() const { return true; }
  void RequestQuit() { quit_requested_ = true; }
  bool QuitRequested() const { return quit_requested_; }
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  // --- Per-world statics: one T per world, made on first use, freed after every object. ---
  template <class T>
  T& Statics();
  template <class T>
  T* FindStatics() const;
  template <class T>
  void ResetStatics();

  // --- Systems ---
  template <class T>
  T& System();
  template <class T>
  T* FindSystem() const;

  // --- Failures ---
  // Runs fn, containing whatever it throws: the failure is logged at error level as
  // "exception in <where>: <text>" and counted, and false is returned. `where` is a text, or a
  // callable giving one (asked only on failure).
  template <class Where, class Fn>
  bool RunContained(const Where& where, Fn&& fn);
  // The same for a step of a component: `where` is "<name> (<type>).<step>".
  template <class Fn>
  bool RunStep(const Component& component, std::string_view step, Fn&& fn);
  void ReportContainedException(std::string_view where, std::string_view what);
  int ContainedExceptionCount() const { return contained_exceptions_; }

  // Internal: used by scene objects and components.
  Object* ResolveId(const ObjectId& id) const { return registry_.Resolve(id); }
  void OnComponentAttached(SceneObject& object, Component& component);
  void OnActiveChanged(SceneObject& object);
  void OnComponentEnabledChanged(Component& component);
  void Reparent(SceneObject& object, SceneObject* parent, bool world_position_stays);
  bool IsBuilding() const { return building_depth_ > 0; }
  // Changes whenever an object changes parent or a component joins or leaves an object: a lookup
  // up or down the hierarchy stays valid while it reads the same.
  uint64_t StructureVersion() const { return structure_version_; }

 private:
  struct StaticsHolder {
    virtual ~StaticsHolder() = default;
  };
  template <class T>
  struct StaticsOf final : StaticsHolder {
    std::unique_ptr<T> value = std::make_unique<T>();
  };
  struct AssetBase {
    virtual ~AssetBase() = default;
  };
  template <class T>
  struct AssetOf : AssetBase {
    std::shared_ptr<T> value;
  };
  struct TemplateEntry {
    TemplateBuilder builder;
    SceneObject* prototype = nullptr;
  };
  struct DelayedDestroy {
    int64_t due_ticks;
    Ref<SceneObject> target;
  };

  struct StepWalk {
    std::vector<Component*> list;
    uint8_t bit = 0;         // the component's idle and membership bit of this step
    bool walking = false;
    size_t cursor = 0;       // the entry being walked
  };
  template <class Fn>
  void WalkComponents(StepWalk& walk, Fn&& fn);
  // Takes a component that is now started and enabled into the walks of the steps it has not left.
  void JoinWalks(Component& c);
  static void JoinWalk(StepWalk& walk, Component& c);
  // Calls the step on every system there is when the call begins.
  void CallSystems(void (WorldSystem::*step)());
  void RunStartPhase();
  void RunCompletions();
  void RunEndOfFrame();
  void FlushDestroys();
  // Tears down every tree whose root still resolves: all roots are detached first, in one pass over
  // each list they leave, then each tree is torn down in turn.
  void TearDownAll(const std::vector<ObjectId>& roots);
  void DetachAll(const std::vector<SceneObject*>& roots);
  void TearDown(SceneObject* root);
  SceneObject& Adopt(std::unique_ptr<SceneObject> object);
  void FreeObject(SceneObject* object);
  void UpdateComponentState(Component& c);
  // Applies the object's active state to it and its subtree. Pruned, a tree whose state in the
  // hierarchy stays as it was is left alone: outside a build every object's state is kept exact, so
  // nothing under it can change (the build's own pass walks everything).
  void RefreshSubtree(SceneObject& object, bool prune_unchanged = false);
  void BeginBuild();
  void EndBuild();
  void AdvanceSceneLoads();
  void ActivateScene(SceneLoadOperation& op);
  Scene& TargetScene();
  void AddRoot(SceneObject& object);
  void RemoveRoot(SceneObject& object);
  Scene* SceneOf(const SceneObject& object) const;
  SceneObject* BuildFromTemplate(const std::string& path, TemplateEntry& entry, bool prototype, SceneObject* parent);
  SceneObject& CopyLive(const SceneObject& original, SceneObject* parent);
  std::vector<Component*> ComponentsSnapshot() const;
  void Shutdown();
  friend class SceneObject;
  friend class Component;

  Options options_;
  uint32_t serial_;
  ObjectRegistry registry_;
  FrameClock clock_;
  FramePhase phase_ = FramePhase::kIdle;
  bool shutting_down_ = false;

  std::vector<std::unique_ptr<SceneObject>> objects_;  // freed ones are null until the end of the frame
  size_t freed_objects_ = 0;                           // null entries in objects_
  std::vector<Component*> components_;            // live components in creation order
  // The components one per-frame step walks, in creation order: those started and enabled (taken in
  // when they become so, left out after a walk that finds them otherwise), but not those whose class
  // leaves the step as it is (found when the step first runs for them). Hidden pooled copies and
  // template prototypes thus cost a frame nothing.
  StepWalk fixed_walk_{{}, Component::kIdleFixedUpdate};
  StepWalk update_walk_{{}, Component::kIdleUpdate};
  StepWalk late_walk_{{}, Component::kIdleLateUpdate};
  uint64_t next_walk_order_ = 0;
  std::vector<WorldSystem*> systems_walk_;  // the systems one phase calls, taken at its start
  std::vector<std::unique_ptr<Component>> graveyard_;  // torn down, freed at the end of the frame
  std::vector<Component*> pending_start_;
  std::vector<ObjectId> pending_destroy_;
  std::vector<ObjectId> pending_component_destroy_;
  std::vector<DelayedDestroy> delayed_destroy_;

  int building_depth_ = 0;
  uint64_t structure_version_ = 0;
  std::vector<ObjectId> refresh_ids_;  // the ids the refreshes under way walk, outermost first
  std::vector<ObjectId> built_objects_;
  // EndBuild's scratch: the built objects with their trees and tops, kept for their storage; and the
  // objects the passes under way refresh, outermost first.
  struct BuildEntry {
    SceneObject* root;
    SceneObject* top;
    size_t order;
  };
  std::vector<BuildEntry> build_order_;
  std::vector<SceneObject*> build_members_;
  std::vector<ObjectId> build_targets_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_scene_;
  Scene* building_scene_ = nullptr;
  int active_scene_handle_ = 0;
  int next_scene_handle_ = 1;
  std::map<std::string, SceneBuilder, std::less<>> scene_builders_;
  std::vector<std::shared_ptr<SceneLoadOperation>> scene_loads_;
  Signal<Scene&, LoadSceneMode> scene_loaded_;

  std::map<std::string, TemplateEntry, std::less<>> templates_;
  std::map<std::pair<std::type_index, std::string>, std::unique_ptr<AssetBase>, std::less<>> assets_;

  std::unique_ptr<TaskScheduler> tasks_;
  AfterFrameQueue after_frame_;
  std::function<void(AfterFrameQueue::PassCounts)> after_frame_report_;
  std::shared_ptr<CompletionQueue> completions_ = std::make_shared<CompletionQueue>();

  ScreenState screen_;
  bool quit_requested_ = false;
  std::unique_ptr<DataFolder> data_folder_;
  std::unique_ptr<KeyValueStore> prefs_;
  std::unique_ptr<DeviceInfo> device_;
  eng::DeviceClock device_clock_{&clock_};
  eng::Random random_;
  eng::Random cosmetic_random_;

  // Statics and systems by their type's slot (null where none was made), and in the orders they are
  // freed and called.
  std::vector<StaticsHolder*> statics_by_type_;
  std::vector<std::unique_ptr<StaticsHolder>> statics_;  // in creation order
  std::vector<WorldSystem*> systems_by_type_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;  // sorted by Order, then creation
  int contained_exceptions_ = 0;
};

// ---- templates ----

template <class Where, class Fn>
bool World::RunContained(const Where& where, Fn&& fn) {
  return Contained(std::forward<Fn>(fn), [&](const ContainedFailure& failure) {
    if constexpr (std::is_invocable_v<const Where&>) {
      ReportContainedException(where(), failure.text);
    } else {
      ReportContainedException(where, failure.text);
    }
  });
}

template <class Fn>
bool World::RunStep(const Component& component, std::string_view step, Fn&& fn) {
  return RunContained(
      [&] { return component.name() + " (" + std::string(component.TypeName()) + ")." + std::string(step); },
      std::forward<Fn>(fn));
}

template <class T>
T* World::FindObjectOfType(bool include_inactive) const {
  for (Component* c : components_) {
    if (c->destroying_ || c->object_->prototype_) continue;
    if (!include_inactive && !c->object_->activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool include_inactive) const {
  std::vector<T*> out;
  for (Component* c : components_) {
    if (c->destroying_ || c->object_->prototype_) continue;
    if (!include_inactive && !c->object_->activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

template <class T>
T* World::Instantiate(const T& original, SceneObject* parent) {
  SceneObject& copy = Instantiate(original.gameObject(), parent, false);
  // The copy's component in the same position as the original's.
  const auto& src = original.gameObject().components();
  for (size_t i = 0; i < src.size() && i < copy.components().size(); ++i)
    if (src[i].get() == &original) return dynamic_cast<T*>(copy.components()[i].get());
  return copy.GetComponent<T>();
}

template <class T>
T* World::LoadTemplate(std::string_view path) {
  SceneObject* root = LoadTemplate(path);
  return root ? root->GetComponent<T>() : nullptr;
}

template <class T>
void World::RegisterAsset(std::string path, std::shared_ptr<T> asset) {
  auto holder = std::make_unique<AssetOf<T>>();
  holder->value = std::move(asset);
  assets_[{std::type_index(typeid(T)), std::move(path)}] = std::move(holder);
}

template <class T>
std::shared_ptr<T> World::LoadAsset(std::string_view path) const {
  auto it = assets_.find(std::make_pair(std::type_index(typeid(T)), std::string(path)));
  if (it == assets_.end()) return nullptr;
  return static_cast<AssetOf<T>*>(it->second.get())->value;
}

template <class T>
std::vector<std::pair<std::string, std::shared_ptr<T>>> World::LoadAllAssets(std::string_view folder) const {
  std::vector<std::pair<std::string, std::shared_ptr<T>>> out;
  std::string prefix(folder);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (const auto& [key, holder] : assets_) {
    if (key.first != std::type_index(typeid(T))) continue;
    if (key.second.compare(0, prefix.size(), prefix) != 0) continue;
    out.emplace_back(key.second, static_cast<AssetOf<T>*>(holder.get())->value);
  }
  return out;  // the map keeps them ordered by path
}

template <class T>
T& World::Statics() {
  const size_t slot = detail::TypeSlot<T>();
  if (slot < statics_by_type_.size() && statics_by_type_[slot])
    return *static_cast<StaticsOf<T>*>(statics_by_type_[slot])->value;
  auto holder = std::make_unique<StaticsOf<T>>();
  T& ref = *holder->value;
  if (slot >= statics_by_type_.size()) statics_by_type_.resize(slot + 1, nullptr);
  statics_by_type_[slot] = holder.get();
  statics_.push_back(std::move(holder));
  return ref;
}

template <class T>
T* World::FindStatics() const {
  const size_t slot = detail::TypeSlot<T>();
  if (slot >= statics_by_type_.size() || !statics_by_type_[slot]) return nullptr;
  return static_cast<StaticsOf<T>*>(statics_by_type_[slot])->value.get();
}

template <class T>
void World::ResetStatics() {
  const size_t slot = detail::TypeSlot<T>();
  if (slot >= statics_by_type_.size() || !statics_by_type_[slot]) return;
  static_cast<StaticsOf<T>*>(statics_by_type_[slot])->value = std::make_unique<T>();
}

template <class T>
T& World::System() {
  const size_t slot = detail::TypeSlot<T>();
  if (slot < systems_by_type_.size() && systems_by_type_[slot]) return *static_cast<T*>(systems_by_type_[slot]);
  auto sys = std::make_unique<T>(*this);
  T& ref = *sys;
  if (slot >= systems_by_type_.size()) systems_by_type_.resize(slot + 1, nullptr);
  systems_by_type_[slot] = sys.get();
  systems_.push_back(std::move(sys));
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
  return ref;
}

template <class T>
T* World::FindSystem() const {
  const size_t slot = detail::TypeSlot<T>();
  return slot < systems_by_type_.size() ? static_cast<T*>(systems_by_type_[slot]) : nullptr;
}

}  // namespace eng
