/*
 * Owns the scene objects and drives them: Step runs one frame as a fixed series of phases, and
 * changes of activity, parent or components pass through here to become Awake, OnEnable, Start,
 * OnDisable and OnDestroy calls. Those calls can create, move or destroy objects, so loops over
 * objects hold ids and resolve them again, or work on copies of pointer lists. Destroy only marks
 * and queues; the end of the frame detaches, tears down and finally frees. Between BeginBuild and
 * EndBuild the steps are put off, and one pass then applies them to the built trees.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <span>

#include "engine/core/Log.h"
#include "engine/time/DateRangeReports.h"

namespace eng {

// Hands out a different number on each call, from any thread; relaxed order is enough because only
// the uniqueness counts.
size_t detail::NextTypeSlot() {
  static std::atomic<size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

namespace {
// Live worlds in the order they were made. Being a local static, the list exists by the time a
// first world needs it, even during static initialization.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}
World* g_current = nullptr;
// The world that last answered a lookup, so that runs of lookups in one world skip the search. The
// destructor must clear it when it points to the dying world.
World* g_resolve_cache = nullptr;
// Each world takes the next serial, so an id left over from a destroyed world does not match a
// newer one.
uint32_t g_next_serial = 1;

// Makes a world current for one block and puts the former one back on exit, so calls into several
// worlds can nest.
class CurrentScope {
 public:
  explicit CurrentScope(World* w) : saved_(g_current) { g_current = w; }
  ~CurrentScope() { g_current = saved_; }

 private:
  World* saved_;
};
}  // namespace

namespace detail {
// Finds the world by the serial in the id, then lets it resolve the object. An empty id, or one
// whose world is gone, gives null.
Object* ResolveObject(const ObjectId& id) {
  if (id.IsNone()) return nullptr;
  if (g_resolve_cache && g_resolve_cache->Serial() == id.world) return g_resolve_cache->ResolveId(id);
  for (World* w : LiveWorlds()) {
    if (w->Serial() == id.world) {
      g_resolve_cache = w;
      return w->ResolveId(id);
    }
  }
  return nullptr;
}

[[noreturn]] void EmptyRefFailure(const char* type_hint) {
  std::fprintf(stderr, "fatal: dereferenced an empty Ref<%s>\n", type_hint);
  std::fflush(stderr);
  std::abort();
}
}  // namespace detail

const char* FramePhaseName(FramePhase phase) {
  switch (phase) {
    case FramePhase::kIdle: return "idle";
    case FramePhase::kBegin: return "begin";
    case FramePhase::kInput: return "input";
    case FramePhase::kCompletions: return "completions";
    case FramePhase::kStart: return "start";
    case FramePhase::kFixed: return "fixed";
    case FramePhase::kUpdate: return "update";
    case FramePhase::kTasks: return "tasks";
    case FramePhase::kLateUpdate: return "late update";
    case FramePhase::kTweens: return "tweens";
    case FramePhase::kEndOfFrame: return "end of frame";
  }
  return "?";
}

World::World() : World(Options{}) {}

// The new world makes itself current and stays so after construction, unlike the scoped switch
// that Step makes.
World::World(Options options)
    : options_(std::move(options)), serial_(g_next_serial++), registry_(serial_) {
  LiveWorlds().push_back(this);
  g_current = this;
  ResetDateRangeReports();  // a run reports each out-of-range date cause once
  random_.Seed(options_.seed);
  if (!options_.dataFolder.empty()) data_folder_ = std::make_unique<DataFolder>(options_.dataFolder);
  // The xor gives this generator another seed than random_, so the two run apart while both still
  // follow from options_.seed.
  cosmetic_random_.Seed(options_.seed ^ 0x9E3779B97F4A7C15ull);
  clock_.SetFixedDeltaTime(options_.fixedStep);
  clock_.SetMaximumDeltaTime(options_.maximumDeltaTime);
  // A scene load takes at least one frame.
  if (options_.sceneLoadFrames < 1) options_.sceneLoadFrames = 1;
  tasks_ = std::make_unique<TaskScheduler>(this);
  // A first, unnamed scene exists from the start, so TargetScene has one to fall back on before
  // anything is loaded.
  auto first = std::make_unique<Scene>();
  first->handle = next_scene_handle_++;
  first->name = "";
  first->isLoaded = true;
  active_scene_handle_ = first->handle;
  scenes_.push_back(std::move(first));
  persistent_scene_ = std::make_unique<Scene>();
  // This scene is not in scenes_; SceneOf finds it through the persistent_ flag and not through
  // the handle.
  persistent_scene_->handle = -1;
  persistent_scene_->name = "DontDestroyOnLoad";
  persistent_scene_->isLoaded = true;
}

World::~World() {
  {
    // OnDisable and OnDestroy run during the shutdown and must see this world as current. The
    // scope closes before the world leaves the list, and since it may restore this same world,
    // g_current is checked again below.
    CurrentScope scope(this);
    Shutdown();
  }
  auto& worlds = LiveWorlds();
  if (g_resolve_cache == this) g_resolve_cache = nullptr;
  worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
  // The most recently made world still alive takes over.
  if (g_current == this) g_current = worlds.empty() ? nullptr : worlds.back();
}

World& World::Current() {
  if (!g_current) {
    std::fprintf(stderr, "fatal: no world exists\n");
    std::abort();
  }
  return *g_current;
}
World* World::CurrentOrNull() { return g_current; }
void World::MakeCurrent() { g_current = this; }

void World::Shutdown() {
  // Lets the destructor call this again after an explicit shutdown.
  if (shutting_down_) return;
  shutting_down_ = true;
  completions_->Close();
  tasks_->Shutdown();
  scene_loads_.clear();
  // Tear everything down: scenes, then persistent objects, then prototypes.
  std::vector<SceneObject*> roots;
  for (auto& s : scenes_) roots.insert(roots.end(), s->roots.begin(), s->roots.end());
  roots.insert(roots.end(), persistent_scene_->roots.begin(), persistent_scene_->roots.end());
  // Prototype trees are in no scene's roots, so their tops are picked out of the list of owned
  // objects.
  for (auto& o : objects_)
    if (o && !o->parent_ && o->prototype_) roots.push_back(o.get());
  std::vector<ObjectId> ids;
  for (auto* r : roots) ids.push_back(r->Id());
  TearDownAll(ids);
  // Anything left (objects without a scene).
  for (int guard = 0; guard < 8; ++guard) {
    // Steps run by a teardown may create new objects, so the sweep repeats until nothing is left,
    // at most eight times.
    std::vector<ObjectId> rest;
    for (auto& o : objects_)
      if (o && !o->parent_) rest.push_back(o->Id());
    if (rest.empty()) break;
    TearDownAll(rest);
  }
  graveyard_.clear();
  objects_.clear();
  freed_objects_ = 0;
  components_.clear();
  fixed_walk_.list.clear();
  update_walk_.list.clear();
  late_walk_.list.clear();
  ++structure_version_;
  after_frame_.Clear();
  // The lookup goes first, so that it has no entry for a system already destroyed; the systems
  // then go from last to first.
  systems_by_type_.clear();
  while (!systems_.empty()) systems_.pop_back();
  statics_by_type_.clear();
  while (!statics_.empty()) statics_.pop_back();
}

// ---------------------------------------------------------------- frame

void World::Step(double seconds) {
  // A world that was shut down no longer steps.
  if (shutting_down_) return;
  CurrentScope scope(this);
  phase_ = FramePhase::kBegin;
  clock_.BeginFrame(seconds);

  phase_ = FramePhase::kInput;
  CallSystems(&WorldSystem::OnInput);

  phase_ = FramePhase::kCompletions;
  // Completions run before the start phase, so a component they create and enable gets its Start
  // in this same frame.
  RunCompletions();

  phase_ = FramePhase::kStart;
  RunStartPhase();

  phase_ = FramePhase::kFixed;
  // Runs as often as the clock asks, which may be several times in a long frame or not at all in a
  // short one.
  while (clock_.BeginFixedStep()) {
    WalkComponents(fixed_walk_,
                   [this](Component& c) { RunStep(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
    CallSystems(&WorldSystem::OnFixedStep);
    clock_.EndFixedStep();
  }

  phase_ = FramePhase::kUpdate;
  WalkComponents(update_walk_, [this](Component& c) { RunStep(c, "Update", [&] { c.Update(); }); });

  phase_ = FramePhase::kTasks;
  // Tasks resume after all Updates and before LateUpdate, which therefore sees what both have
  // done.
  tasks_->ResumePhase();

  phase_ = FramePhase::kLateUpdate;
  WalkComponents(late_walk_, [this](Component& c) { RunStep(c, "LateUpdate", [&] { c.LateUpdate(); }); });

  phase_ = FramePhase::kTweens;
  CallSystems(&WorldSystem::OnTweens);

  phase_ = FramePhase::kEndOfFrame;
  RunEndOfFrame();
  phase_ = FramePhase::kIdle;
}

// A component taken into a walk while it runs sits in creation order: one before the entry being
// walked waits for the next walk, one after it is walked now, as it would be had it always been listed.
// Only components created before the walk can join it (a start comes in the start phase alone).
template <class Fn>
void World::WalkComponents(StepWalk& walk, Fn&& fn) {
  bool found_leaving = false;
  walk.walking = true;
  // Walks by index because a step may insert into the list through JoinWalk, which would
  // invalidate iterators. The cursor is a member so that JoinWalk can shift it.
  for (walk.cursor = 0; walk.cursor < walk.list.size(); ++walk.cursor) {
    Component* c = walk.list[walk.cursor];
    // Entries are only skipped here; erasing during the walk would move the ones still to come.
    if (c->destroying_ || !c->started_ || !c->effective_enabled_) {
      found_leaving = true;
      continue;
    }
    fn(*c);
    // The step just run may have declared itself idle, and then the component leaves once the walk
    // is over.
    found_leaving = found_leaving || (c->idle_steps_ & walk.bit) != 0;
  }
  walk.walking = false;
  if (!found_leaving) return;
  const uint8_t bit = walk.bit;
  std::erase_if(walk.list, [bit](Component* c) {
    const bool leaves =
        (c->idle_steps_ & bit) != 0 || c->destroying_ || !c->started_ || !c->effective_enabled_;
    // Without clearing the bit, JoinWalk would take the component as still listed and never add it
    // again.
    if (leaves) c->in_walks_ &= static_cast<uint8_t>(~bit);
    return leaves;
  });
}

void World::JoinWalk(StepWalk& walk, Component& c) {
  // The bit in in_walks_ prevents a double entry when a component is disabled and enabled again
  // before the list was swept.
  if ((c.in_walks_ & walk.bit) != 0 || (c.idle_steps_ & walk.bit) != 0) return;
  const auto at = std::upper_bound(walk.list.begin(), walk.list.end(), c.walk_order_,
                                   [](uint64_t order, const Component* e) { return order < e->walk_order_; });
  const auto index = static_cast<size_t>(at - walk.list.begin());
  walk.list.insert(at, &c);
  c.in_walks_ |= walk.bit;
  // Keeps the cursor on the component being walked. With orders 2, 5, 9 and the cursor at index 1,
  // adding 3 lands at index 1 and moves the cursor to 2, still on 5; adding 7 lands at 2 and is
  // walked next.
  if (walk.walking && index <= walk.cursor) ++walk.cursor;
}

void World::JoinWalks(Component& c) {
  // The same test that WalkComponents uses to skip an entry, so nothing joins that would be swept
  // out at once.
  if (c.destroying_ || !c.started_ || !c.effective_enabled_) return;
  JoinWalk(fixed_walk_, c);
  JoinWalk(update_walk_, c);
  JoinWalk(late_walk_, c);
}

void World::CallSystems(void (WorldSystem::*step)()) {
  // Works on a copy of the pointers, so a step that adds a system does not disturb the loop; the
  // new system is first called in the next pass.
  systems_walk_.clear();
  for (auto& s : systems_) systems_walk_.push_back(s.get());
  for (WorldSystem* s : systems_walk_) (s->*step)();
}

std::vector<Component*> World::ComponentsSnapshot() const { return components_; }

void World::RunCompletions() {
  auto work = completions_->TakeAll();
  for (auto& fn : work) RunContained("main-thread completion", fn);
}

void World::RunStartPhase() {
  std::vector<Component*> pending;
  // Swapped out first: a component enabled by one of these Starts goes into the fresh list and
  // waits for the next frame.
  pending.swap(pending_start_);
  for (Component* c : pending) {
    // Cleared even when the component is skipped below, so that enabling it later queues it again.
    // The pointer itself stays valid, since destroyed components are kept in the graveyard until
    // the end of the frame.
    c->start_pending_ = false;
    if (c->destroying_ || c->started_ || !c->effective_enabled_) continue;
    // Marked and listed before Start runs, so the component also gets its first Update in this
    // frame.
    c->started_ = true;
    JoinWalks(*c);
    RunStep(*c, "Start", [&] { c->Start(); });
  }
}

void World::RunEndOfFrame() {
  tasks_->EndOfFramePhase();

  const auto counts = after_frame_.RunPass();
  if (counts.before > 0 && after_frame_report_) after_frame_report_(counts);

  CallSystems(&WorldSystem::OnEndOfFrame);

  // Delayed destroys that are due.
  std::erase_if(delayed_destroy_, [this](const DelayedDestroy& d) {
    if (d.due_ticks > clock_.ScaledTicks()) return false;
    // The target is held by Ref; if it has gone in the meantime, the entry is simply dropped.
    if (SceneObject* o = d.target.Get()) Destroy(o);
    return true;
  });
  // Flushed before the scene loads advance, and again after, so that destroys queued by the
  // loading do not wait for another frame.
  FlushDestroys();
  AdvanceSceneLoads();
  FlushDestroys();

  // Drop every pointer to a freed component before the memory goes (every component that leaves
  // the registry goes to the graveyard).
  if (!graveyard_.empty()) {
    const auto freed = [](const Component* c) { return !c->IsRegistered(); };
    std::erase_if(components_, freed);
    std::erase_if(fixed_walk_.list, freed);
    std::erase_if(update_walk_.list, freed);
    std::erase_if(late_walk_.list, freed);
    std::erase_if(pending_start_, freed);
    graveyard_.clear();
  }
  if (freed_objects_ > 0) {
    // Closes the holes FreeObject left and renumbers the slots: with A, hole, C, the last moves
    // from slot 2 to 1 and the size becomes 2. Before the first hole an entry is moved onto
    // itself, which leaves a unique_ptr unchanged.
    size_t kept = 0;
    for (auto& owned : objects_) {
      if (!owned) continue;
      owned->owner_slot_ = kept;
      objects_[kept++] = std::move(owned);
    }
    objects_.resize(kept);
    freed_objects_ = 0;
  }
}

// ---------------------------------------------------------------- objects

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
  SceneObject& o = Adopt(std::make_unique<SceneObject>(this, std::move(name)));
  registry_.Register(&o);
  // The transform is an object of its own and needs its own id for a Ref to reach it.
  registry_.Register(o.transform_.get());
  if (parent) {
    o.prototype_ = parent->prototype_;
    o.parent_ = parent;
    parent->children_.push_back(&o);
    ++structure_version_;
    o.scene_handle_ = parent->scene_handle_;
    o.persistent_ = parent->persistent_;
  } else {
    AddRoot(o);
  }
  // Set directly, without a refresh: a new object has no components or children that would need
  // steps.
  o.active_in_hierarchy_ = !o.prototype_ && o.active_self_ && (!o.parent_ || o.parent_->active_in_hierarchy_);
  // Listed so that EndBuild reaches it.
  if (building_depth_ > 0) built_objects_.push_back(o.Id());
  return o;
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object) {
  // The slot is the index the object is about to get; FreeObject uses it to find the owner without
  // a search.
  object->owner_slot_ = objects_.size();
  objects_.push_back(std::move(object));
  return *objects_.back();
}

// New roots go to the scene being built if there is one, else to the active scene, else to the
// first. The last case needs scenes_ to be non-empty.
Scene& World::TargetScene() {
  if (building_scene_) return *building_scene_;
  if (Scene* s = ActiveScene()) return *s;
  return *scenes_.front();
}

void World::AddRoot(SceneObject& o) {
  Scene& s = TargetScene();
  o.scene_handle_ = s.handle;
  o.persistent_ = false;
  o.detached_ = false;
  s.roots.push_back(&o);
}

Scene* World::SceneOf(const SceneObject& object) const {
  // The flags are tested before the handle, since neither kind belongs to an entry of scenes_.
  if (object.prototype_) return nullptr;
  if (object.persistent_) return persistent_scene_.get();
  for (auto& s : scenes_)
    if (s->handle == object.scene_handle_) return s.get();
  return nullptr;
}

void World::RemoveRoot(SceneObject& o) {
  if (Scene* s = SceneOf(o)) std::erase(s->roots, &o);
}

void World::Destroy(SceneObject* object, float delay_seconds) {
  if (!object || !object->IsRegistered()) return;
  if (delay_seconds > 0) {
    // A delayed destroy leaves the object fully alive until it is due; nothing is marked yet.
    delayed_destroy_.push_back({clock_.ScaledTicks() + SecondsToTicks(delay_seconds), Ref<SceneObject>(object)});
    return;
  }
  // A second call in the same frame does not queue the object again.
  if (object->destroying_) return;
  // From now on: no steps, contacts or task resumptions in the subtree.
  std::vector<SceneObject*> stack{object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    // The whole subtree is marked, but only its top is queued, because tearing down the top takes
    // the rest along.
    o->destroying_ = true;
    for (auto& c : o->components_) {
      c->destroying_ = true;
      tasks_->StopAll(c.get());
    }
    for (auto* ch : o->children_) stack.push_back(ch);
  }
  pending_destroy_.push_back(object->Id());
}

void World::Destroy(Component* component) {
  if (!component || !component->IsRegistered() || component->destroying_) return;
  component->destroying_ = true;
  tasks_->StopAll(component);
  pending_component_destroy_.push_back(component->Id());
}

// Runs OnDisable and OnDestroy now and takes the component off its object, but frees its memory
// only at the end of the frame, since walks and running steps may still hold the pointer.
void World::DestroyImmediate(Component* component) {
  if (!component || !component->IsRegistered()) return;
  SceneObject* o = component->object_;
  component->destroying_ = true;
  tasks_->StopAll(component);
  if (component->effective_enabled_) {
    // Cleared before the call, so that a nested destroy or refresh does not run OnDisable twice.
    component->effective_enabled_ = false;
    RunStep(*component, "OnDisable", [&] { component->OnDisable(); });
  }
  // A component that never got Awake gets no OnDestroy either.
  if (component->awake_ && !component->destroy_called_) {
    component->destroy_called_ = true;
    RunStep(*component, "OnDestroy", [&] { component->OnDestroy(); });
  }
  auto& list = o->components_;
  // Searched for after the calls above, as they may have changed the list. If a nested call
  // already removed the component, nothing matches and nothing is done twice.
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == component) {
      tasks_->ForgetHost(component);
      registry_.Unregister(component);
      graveyard_.push_back(std::move(*it));
      list.erase(it);
      ++structure_version_;
      break;
    }
  }
}

void World::FlushDestroys() {
  // Teardown steps may queue more destroys, so the lists are swapped out and the loop repeats.
  // After 64 rounds the remainder waits for the next flush, which stops steps that keep on
  // destroying from hanging the frame.
  for (int guard = 0; guard < 64 && (!pending_destroy_.empty() || !pending_component_destroy_.empty()); ++guard) {
    std::vector<ObjectId> comps;
    comps.swap(pending_component_destroy_);
    for (const auto& id : comps)
      if (auto* c = static_cast<Component*>(registry_.Resolve(id))) DestroyImmediate(c);
    std::vector<ObjectId> objs;
    objs.swap(pending_destroy_);
    TearDownAll(objs);
  }
}

// Detaches all the roots before any step runs, so a step of one tree no longer finds the others.
// The ids are resolved again for the teardown, because an earlier tree's steps may have freed a
// later root.
void World::TearDownAll(const std::vector<ObjectId>& ids) {
  std::vector<SceneObject*> roots;
  roots.reserve(ids.size());
  for (const auto& id : ids)
    if (auto* o = static_cast<SceneObject*>(registry_.Resolve(id))) roots.push_back(o);
  DetachAll(roots);
  for (const auto& id : ids)
    if (auto* o = static_cast<SceneObject*>(registry_.Resolve(id))) TearDown(o);
}

void World::DetachAll(const std::vector<SceneObject*>& roots) {
  // Each list is swept once for all the roots that leave it, so the cost is linear in the number
  // of roots and the length of the lists they leave.
  std::vector<std::vector<SceneObject*>*> lists;
  for (SceneObject* o : roots) {
    // Also skips a root that is listed twice.
    if (o->detached_) continue;
    // Under a root earlier in the batch: it is torn down with that root's tree, as it still is in it.
    bool under_earlier_root = false;
    for (const SceneObject* a = o->parent_; a && !under_earlier_root; a = a->parent_)
      under_earlier_root = a->detached_;
    if (under_earlier_root) continue;
    o->detached_ = true;
    std::vector<SceneObject*>* list = nullptr;
    if (o->parent_) {
      list = &o->parent_->children_;
      o->parent_ = nullptr;
      o->transform_->OnParentChanged();
      ++structure_version_;
    } else if (Scene* s = SceneOf(*o)) {
      list = &s->roots;
    }
    // Siblings usually come in a row, so comparing with the last list drops most repeats early;
    // the sort below removes the others.
    if (list && (lists.empty() || lists.back() != list)) lists.push_back(list);
  }
  std::sort(lists.begin(), lists.end());
  lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
  // Every object still in a list is attached, so the flag picks exactly the roots leaving it.
  for (auto* list : lists) std::erase_if(*list, [](const SceneObject* o) { return o->detached_; });
}

void World::TearDown(SceneObject* root) {
  // Detach first, so that Find and the parent's children no longer reach the subtree. A root of a
  // batch was detached with the batch; one reattached meanwhile (by a step of an earlier tree) is
  // detached here.
  if (!root->detached_) {
    if (root->parent_) {
      std::erase(root->parent_->children_, root);
      root->parent_ = nullptr;
      root->transform_->OnParentChanged();
      ++structure_version_;
    } else {
      RemoveRoot(*root);
    }
    root->detached_ = true;
  }
  // Kept as ids, because the steps below can free objects of this very tree.
  std::vector<ObjectId> order;
  std::vector<SceneObject*> stack{root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    order.push_back(o->Id());
    o->destroying_ = true;
    // Pushed in reverse, so that the first child is popped first: children a, b are pushed as b, a
    // and visited as a, b.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  // Systems hear of the objects while all their components are still attached and before any
  // OnDisable of this teardown.
  for (auto& s : systems_)
    for (const auto& id : order)
      if (auto* o = static_cast<SceneObject*>(registry_.Resolve(id))) s->OnObjectDestroying(*o);
  // Disable (pre-order), then destruction (pre-order), then free.
  for (const auto& id : order) {
    auto* o = static_cast<SceneObject*>(registry_.Resolve(id));
    if (!o) continue;
    o->active_in_hierarchy_ = false;
    // Copied, since a step may add or remove components. Removed ones stay in memory in the
    // graveyard.
    std::vector<Component*> comps;
    for (auto& c : o->components_) comps.push_back(c.get());
    for (Component* c : comps) {
      c->destroying_ = true;
      tasks_->StopAll(c);
      if (c->effective_enabled_) {
        c->effective_enabled_ = false;
        RunStep(*c, "OnDisable", [&] { c->OnDisable(); });
      }
    }
  }
  // A second pass, so that the whole tree has been disabled before the first OnDestroy runs.
  for (const auto& id : order) {
    auto* o = static_cast<SceneObject*>(registry_.Resolve(id));
    if (!o) continue;
    std::vector<Component*> comps;
    for (auto& c : o->components_) comps.push_back(c.get());
    for (Component* c : comps) {
      if (c->awake_ && !c->destroy_called_) {
        c->destroy_called_ = true;
        RunStep(*c, "OnDestroy", [&] { c->OnDestroy(); });
      }
    }
  }
  // Children added while tearing down go with their parent.
  std::vector<SceneObject*> all;
  // The tree is walked afresh because the steps may have changed it.
  stack = {root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    all.push_back(o);
    for (auto* ch : o->children_) stack.push_back(ch);
  }
  // Parents come before their children in the list, so going backwards frees the children first.
  for (auto it = all.rbegin(); it != all.rend(); ++it) FreeObject(*it);
}

// The components move to the graveyard and live on until the end of the frame, while the object
// and its transform are freed here. Its slot is emptied and not erased, so the slots of other
// objects stay right until RunEndOfFrame closes the holes.
void World::FreeObject(SceneObject* o) {
  for (auto& c : o->components_) {
    tasks_->StopAll(c.get());
    tasks_->ForgetHost(c.get());
    registry_.Unregister(c.get());
    graveyard_.push_back(std::move(c));
  }
  o->components_.clear();
  ++structure_version_;
  registry_.Unregister(o->transform_.get());
  registry_.Unregister(o);
  o->children_.clear();
  if (o->owner_slot_ < objects_.size() && objects_[o->owner_slot_].get() == o) {
    objects_[o->owner_slot_].reset();
    ++freed_objects_;
  }
}

void World::DontDestroyOnLoad(SceneObject* object) {
  if (!object || object->prototype_) return;
  if (object->parent_) {
    Log::Warning("DontDestroyOnLoad only works for root objects: '" + object->name() + "'");
    return;
  }
  if (object->persistent_) return;
  // Must come before the flags change: RemoveRoot finds the old scene through persistent_ and
  // scene_handle_.
  RemoveRoot(*object);
  std::vector<SceneObject*> stack{object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->persistent_ = true;
    o->scene_handle_ = persistent_scene_->handle;
    for (auto* ch : o->children_) stack.push_back(ch);
  }
  object->detached_ = false;
  persistent_scene_->roots.push_back(object);
}

namespace {
// Depth first, parent before children. An inactive or dying object ends the search of its whole
// branch, as nothing below it can be active.
SceneObject* FindIn(SceneObject* o, std::string_view name) {
  if (!o->activeInHierarchy() || o->IsDestroying()) return nullptr;
  if (o->name() == name) return o;
  for (SceneObject* ch : o->children())
    if (SceneObject* f = FindIn(ch, name)) return f;
  return nullptr;
}
void CollectTag(SceneObject* o, std::string_view tag, std::vector<SceneObject*>& out) {
  if (!o->activeInHierarchy() || o->IsDestroying()) return;
  if (o->CompareTag(tag)) out.push_back(o);
  for (SceneObject* ch : o->children()) CollectTag(ch, tag, out);
}
}  // namespace

// Compares whole names and gives the first match in scene and root order; a slash in the name has
// no special meaning here.
SceneObject* World::Find(std::string_view name) const {
  for (Scene* s : LoadedScenes())
    for (SceneObject* r : s->roots)
      if (SceneObject* f = FindIn(r, name)) return f;
  return nullptr;
}

std::vector<SceneObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (Scene* s : LoadedScenes())
    for (SceneObject* r : s->roots) CollectTag(r, tag, out);
  return out;
}

// ---------------------------------------------------------------- lifecycle

void World::OnComponentAttached(SceneObject& object, Component& component) {
  ++structure_version_;
  registry_.Register(&component);
  components_.push_back(&component);
  // Always rising, so sorting a walk by it gives the order in which components were attached.
  component.walk_order_ = ++next_walk_order_;
  // Prototypes get no steps at all; during a build the object is listed and EndBuild runs the
  // steps.
  if (object.prototype_ || building_depth_ > 0) {
    if (building_depth_ > 0) built_objects_.push_back(object.Id());
    return;
  }
  // On an inactive object the component waits, without Awake, until a refresh finds the object
  // active.
  if (object.active_in_hierarchy_) UpdateComponentState(component);
}

// Brings one component in line with its flags: Awake once when its object is first active, even if
// the component is disabled, then OnEnable or OnDisable only when the effective state changes. A
// component attached disabled thus gets Awake and nothing more.
void World::UpdateComponentState(Component& c) {
  SceneObject& o = *c.object_;
  if (o.prototype_ || !c.IsRegistered()) return;
  const bool active = o.active_in_hierarchy_ && !c.destroying_;
  if (active && !c.awake_) {
    c.awake_ = true;
    RunStep(c, "Awake", [&] { c.Awake(); });
    // Awake may have destroyed the component at once.
    if (!c.IsRegistered()) return;
  }
  // Worked out only after Awake, which may have switched the component or its object off.
  const bool want = c.enabled_ && o.active_in_hierarchy_ && c.awake_ && !c.destroying_;
  if (want == c.effective_enabled_) return;
  // Stored before the step runs, so that a nested call sees the new state and does not repeat the
  // step.
  c.effective_enabled_ = want;
  if (want) {
    JoinWalks(c);
    // Start is queued once; enabling the component again later runs OnEnable but not Start.
    if (!c.started_ && !c.start_pending_) {
      c.start_pending_ = true;
      pending_start_.push_back(&c);
    }
    RunStep(c, "OnEnable", [&] { c.OnEnable(); });
  } else {
    RunStep(c, "OnDisable", [&] { c.OnDisable(); });
  }
}

namespace {

// Takes a list kept for its storage back to the size it had when a pass began, however the pass ends.
struct TruncateOnExit {
  std::vector<ObjectId>& ids;
  size_t size;
  ~TruncateOnExit() { ids.resize(size); }
};

}  // namespace

void World::RefreshSubtree(SceneObject& object, bool prune_unchanged) {
  const ObjectId id = object.Id();
  const bool now = !object.prototype_ && object.active_self_ &&
                   (!object.parent_ || object.parent_->active_in_hierarchy_) && !object.destroying_;
  const bool was = object.active_in_hierarchy_;
  // Hiding each object of a hidden tree in turn would otherwise walk the tree again for each one.
  if (prune_unchanged && now == was) return;
  // Set before any step and before the children are visited, since both read it.
  object.active_in_hierarchy_ = now;
  if (was && !now)
    for (auto& c : object.components_) tasks_->StopAll(c.get());
  // The ids this call walks (components, then children) sit at the end of the kept list; the calls it
  // makes push theirs after them and take them off again, so a refresh needs no heap of its own.
  const size_t base = refresh_ids_.size();
  // Needed for the early return below, which would otherwise leave ids behind for the calling
  // refresh.
  const TruncateOnExit truncate{refresh_ids_, base};
  for (auto& c : object.components_) refresh_ids_.push_back(c->Id());
  // The end is fixed beforehand and the ids are read by index, because nested refreshes push to
  // the same list and may move its storage.
  for (size_t i = base, n = refresh_ids_.size(); i < n; ++i) {
    if (auto* c = static_cast<Component*>(registry_.Resolve(refresh_ids_[i]))) UpdateComponentState(*c);
    // A step may have freed the object itself; its components and children must not be touched
    // after that.
    if (!registry_.Resolve(id)) return;
  }
  // The components are done, so their place is used again for the children.
  refresh_ids_.resize(base);
  for (auto* ch : object.children_) refresh_ids_.push_back(ch->Id());
  for (size_t i = base, n = refresh_ids_.size(); i < n; ++i) {
    auto* ch = static_cast<SceneObject*>(registry_.Resolve(refresh_ids_[i]));
    // A child that a step has moved to another parent is left out; Reparent has already refreshed
    // it.
    if (ch && ch->parent_ == &object) RefreshSubtree(*ch, prune_unchanged);
  }
}

void World::OnActiveChanged(SceneObject& object) {
  if (building_depth_ > 0) {
    // Fields only while building; the pass at the end of the build applies them.
    const bool now = !object.prototype_ && object.active_self_ && (!object.parent_ || object.parent_->active_in_hierarchy_);
    // The object's own flag is set right here, so it is taken off the stack again once its
    // children have been added.
    std::vector<SceneObject*> stack{&object};
    bool hidden = object.active_in_hierarchy_ && !now;
    object.active_in_hierarchy_ = now;
    for (auto* ch : object.children_) stack.push_back(ch);
    stack.erase(stack.begin());
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      const bool was = o->active_in_hierarchy_;
      // Reads the parent's flag, which is already new because parents are popped before their
      // children are pushed.
      o->active_in_hierarchy_ = o->active_self_ && o->parent_->active_in_hierarchy_;
      hidden = hidden || (was && !o->active_in_hierarchy_);
      for (auto* ch : o->children_) stack.push_back(ch);
    }
    // Tasks of the hidden objects are not stopped here: the task phase checks their hosts.
    if (hidden) tasks_->HostsMayHaveStopped();
    built_objects_.push_back(object.Id());
    return;
  }
  RefreshSubtree(object, true);
}

void World::OnComponentEnabledChanged(Component& component) {
  if (component.object_->prototype_) return;
  if (building_depth_ > 0) {
    built_objects_.push_back(component.object_->Id());  // applied by the pass at the end of the build
    return;
  }
  // With the object inactive, enabling waits for the next refresh. Disabling matters only while
  // the component still counts as enabled, as when one component's OnDisable switches off a later
  // one of the same object.
  if (component.object_->active_in_hierarchy_) UpdateComponentState(component);
  else if (!component.enabled_ && component.effective_enabled_) UpdateComponentState(component);
}

void World::Reparent(SceneObject& object, SceneObject* parent, bool world_position_stays) {
  if (parent == object.parent_) return;
  // Starts at the new parent itself, so an object cannot become its own parent either. A loop
  // would make the walks up the tree endless.
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == &object) {
      Log::Error("cannot make '" + object.name() + "' a child of its own descendant");
      return;
    }
  Vector3 wp{};
  Quaternion wr;
  Vector3 ws{};
  if (world_position_stays) {
    // Read before the links change, as the pose depends on the old parent.
    wp = object.transform_->position();
    wr = object.transform_->rotation();
    ws = object.transform_->lossyScale();
  }
  if (object.parent_) {
    std::erase(object.parent_->children_, &object);
  } else {
    // Has to run while the object still carries its old scene handle and persistent flag, by which
    // the list is found.
    RemoveRoot(object);
  }
  object.parent_ = parent;
  // Comes after the new parent is set and before any pose is read, or the values kept under the
  // old parent would be returned.
  object.transform_->OnParentChanged();
  ++structure_version_;
  if (parent) {
    object.detached_ = false;
    parent->children_.push_back(&object);
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      // The whole subtree takes over the new parent's scene and persistence.
      o->scene_handle_ = parent->scene_handle_;
      o->persistent_ = parent->persistent_;
      for (auto* ch : o->children_) stack.push_back(ch);
    }
  } else {
    // A root goes to the scene that TargetScene picks, which need not be the one it came from.
    AddRoot(object);
  }
  if (world_position_stays) {
    Transform& t = *object.transform_;
    t.SetPosition(wp);
    t.SetRotation(wr);
    const Vector3 ps = parent ? parent->transform_->lossyScale() : Vector3::One();
    // World scale divided by the parent's: 6 under a parent of 2 gives a local 3. Where the
    // parent's scale is 0 no quotient exists, and the world value is kept as the local one.
    t.SetLocalScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z});
  }
  // The new parent may be active where the old one was not, or the other way round.
  if (!object.destroying_) OnActiveChanged(object);
}

void World::BeginBuild() { ++building_depth_; }

void World::EndBuild() {
  // Builds can nest; only the outermost end applies the steps.
  if (--building_depth_ > 0) return;
  // Creation and enable over each built tree in pre-order, components in the order added. A tree whose
  // built objects all sit under one of them is refreshed from that object: the rest of the tree is as
  // its last refresh left it, so walking it (a pool's parking object of thousands, say) changes nothing.
  const size_t base = build_targets_.size();
  const TruncateOnExit truncate{build_targets_, base};
  build_order_.clear();
  build_members_.clear();
  for (const auto& id : built_objects_)
    if (auto* o = static_cast<SceneObject*>(registry_.Resolve(id))) {
      // The third value is the place in the list, which later restores the order of building. The
      // top is filled in below, once the members are sorted and can be searched.
      build_order_.push_back({&o->Root(), nullptr, build_order_.size()});
      build_members_.push_back(o);
    }
  std::sort(build_members_.begin(), build_members_.end());
  auto is_built = [&](const SceneObject* o) {
    return std::binary_search(build_members_.begin(), build_members_.end(), o);
  };
  // Resolves the same ids as the loop above with no step run in between, so k counts the same
  // objects and meets the matching entries.
  for (size_t i = 0, k = 0; i < built_objects_.size(); ++i) {
    auto* o = static_cast<SceneObject*>(registry_.Resolve(built_objects_[i]));
    if (!o) continue;
    // The highest built ancestor wins: with A built, B below it not built and C below B built, the
    // top for C is A.
    SceneObject* top = o;
    for (SceneObject* p = o->parent_; p; p = p->parent_)
      if (is_built(p)) top = p;
    build_order_[k++].top = top;
  }
  built_objects_.clear();
  // An object destroyed this frame is disabled by the first walk that reaches it: a tree holding one
  // is walked whole, as before.
  for (const auto& id : pending_destroy_)
    if (auto* o = static_cast<SceneObject*>(registry_.Resolve(id)))
      build_order_.push_back({&o->Root(), o, SIZE_MAX});
  for (const auto& id : pending_component_destroy_)
    if (auto* c = static_cast<Component*>(registry_.Resolve(id)))
      build_order_.push_back({&c->object_->Root(), c->object_, SIZE_MAX});
  // Trees in the order their first built object was listed; a tree with two tops or more is walked whole.
  std::sort(build_order_.begin(), build_order_.end(), [](const BuildEntry& a, const BuildEntry& b) {
    // std::less orders unrelated pointers reliably, which a plain comparison does not promise.
    // Within a tree the SIZE_MAX entries of destroyed objects come last.
    return a.root != b.root ? std::less<>()(a.root, b.root) : a.order < b.order;
  });
  size_t trees = 0;
  for (size_t i = 0; i < build_order_.size();) {
    size_t j = i;
    // Entries of one tree now sit side by side. If they all name the same top, that is the target;
    // one that differs widens the target to the root.
    SceneObject* target = build_order_[i].top;
    for (; j < build_order_.size() && build_order_[j].root == build_order_[i].root; ++j)
      if (build_order_[j].top != target) target = build_order_[i].root;
    // A first entry of SIZE_MAX means that nothing was built in this tree, so it is left out.
    // Results overwrite the front of the same list, which has already been read.
    if (build_order_[i].order != SIZE_MAX) build_order_[trees++] = {target, nullptr, build_order_[i].order};
    i = j;
  }
  build_order_.resize(trees);
  std::sort(build_order_.begin(), build_order_.end(),
            [](const BuildEntry& a, const BuildEntry& b) { return a.order < b.order; });
  // From here on root holds the target to refresh. The ids move to build_targets_ because a step
  // may run a build of its own, and its EndBuild clears build_order_.
  for (const auto& e : build_order_) build_targets_.push_back(e.root->Id());
  // The build has already set the active flags, so this walk must also visit objects whose flag
  // does not change; their components still wait for Awake and OnEnable.
  for (size_t i = base, n = build_targets_.size(); i < n; ++i)
    if (auto* r = static_cast<SceneObject*>(registry_.Resolve(build_targets_[i]))) RefreshSubtree(*r);
}

// ---------------------------------------------------------------- application

KeyValueStore* World::Prefs() {
  // Made on first use; without a data folder the result stays null, so callers must check it.
  // Device works the same way.
  if (!prefs_ && data_folder_) prefs_ = std::make_unique<KeyValueStore>(*data_folder_, "prefs.json");
  return prefs_.get();
}

DeviceInfo* World::Device() {
  if (!device_ && data_folder_) device_ = std::make_unique<DeviceInfo>(*data_folder_);
  return device_.get();
}

void World::SetResolution(int width, int height, bool full_screen) {
  screen_.width = width;
  screen_.height = height;
  screen_.fullScreen = full_screen;
}

void World::SendApplicationPause(bool paused) {
  CurrentScope scope(this);
  // Works on a copy, since a handler may attach or destroy components. Those destroyed on the way
  // are still in memory and are skipped by the registration test.
  for (Component* c : ComponentsSnapshot())
    if (c->IsRegistered() && !c->destroying_ && c->effective_enabled_)
      RunStep(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
  CurrentScope scope(this);
  for (Component* c : ComponentsSnapshot())
    if (c->IsRegistered() && !c->destroying_ && c->effective_enabled_)
      RunStep(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
  CurrentScope scope(this);
  for (Component* c : ComponentsSnapshot())
    if (c->IsRegistered() && !c->destroying_ && c->effective_enabled_)
      RunStep(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

void World::ReportContainedException(std::string_view where, std::string_view what) {
  ++contained_exceptions_;
  Log::Error("exception in " + std::string(where) + ": " + std::string(what));
}

}  // namespace eng
