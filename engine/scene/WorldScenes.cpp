// Scenes, templates and copies of the world.
#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace eng {

// ---------------------------------------------------------------- scenes

void World::RegisterScene(std::string name, SceneBuilder builder) { scene_builders_[std::move(name)] = std::move(builder); }

bool World::HasScene(std::string_view name) const { return scene_builders_.find(name) != scene_builders_.end(); }

// Only queues the request; AdvanceSceneLoads does the work later. The queue and the caller share
// the operation, so the caller can watch it and hold it back through allowSceneActivation. An
// unregistered name gives null and queues nothing.
std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!HasScene(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  auto op = std::make_shared<SceneLoadOperation>();
  op->name_ = std::string(name);
  op->mode_ = mode;
  scene_loads_.push_back(op);
  return op;
}

Scene* World::ActiveScene() const {
  for (auto& s : scenes_)
    if (s->handle == active_scene_handle_) return s.get();
  return nullptr;
}

std::string World::ActiveSceneName() const {
  Scene* s = ActiveScene();
  return s ? s->name : std::string();
}

std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->isLoaded) out.push_back(s.get());
  // The persistent scene is kept outside scenes_, so it is added by hand, last, and is part of
  // every result.
  out.push_back(persistent_scene_.get());
  return out;
}

void World::AdvanceSceneLoads() {
  // Loads are served in request order; only the first one progresses.
  while (!scene_loads_.empty()) {
    auto op = scene_loads_.front();
    if (op->progress_ < 0.9f) {
      ++op->frames_;
      // With sceneLoadFrames at 3, progress reads 0.3, 0.6, then 0.9, and activation can follow in
      // the same call as the third step.
      op->progress_ = std::min(0.9f, 0.9f * static_cast<float>(op->frames_) / static_cast<float>(options_.sceneLoadFrames));
      // The division can round to just under 0.9, which would fail the test below; the last frame
      // therefore sets the exact value.
      if (op->frames_ >= options_.sceneLoadFrames) op->progress_ = 0.9f;
    }
    // A finished load that may not activate yet stays at the front at 0.9, and holds up every load
    // queued behind it.
    if (op->progress_ < 0.9f || !op->allowSceneActivation) return;
    // Taken off the queue before activation, because a builder or listener may request another
    // scene and so change scene_loads_. The local op keeps the operation alive meanwhile.
    scene_loads_.erase(scene_loads_.begin());
    ActivateScene(*op);
    return;  // one activation per frame
  }
}

void World::ActivateScene(SceneLoadOperation& op) {
  auto it = scene_builders_.find(op.name_);
  if (it == scene_builders_.end()) {
    Log::Error("Scene '" + op.name_ + "' is no longer registered");
    op.done_ = true;
    op.progress_ = 1.0f;
    return;
  }
  // Copied, since a builder that registers its own scene name again would otherwise replace the
  // function while it is running.
  const SceneBuilder builder = it->second;
  if (op.mode_ == LoadSceneMode::Single) {
    // Unload every scene but the persistent one: disable and destruction for all of them.
    std::vector<ObjectId> roots;
    for (auto& s : scenes_)
      for (SceneObject* r : s->roots) roots.push_back(r->Id());
    // Ids are resolved one by one because destroying one root may already have removed another;
    // those that no longer resolve are skipped.
    for (const auto& id : roots)
      if (auto* o = static_cast<SceneObject*>(registry_.Resolve(id))) {
        Destroy(o);
      }
    FlushDestroys();
    for (auto& s : scenes_) s->isLoaded = false;
    scenes_.clear();
  }
  auto scene = std::make_unique<Scene>();
  scene->handle = next_scene_handle_++;
  scene->name = op.name_;
  scene->isLoaded = true;
  // The reference outlives the move below: scenes_ holds pointers, so the Scene itself stays put
  // even if the vector grows while the builder runs.
  Scene& s = *scene;
  scenes_.push_back(std::move(scene));
  // An additive load leaves the active scene as it was. After a single load the old handle matches
  // nothing, so it has to be replaced here.
  if (op.mode_ == LoadSceneMode::Single) active_scene_handle_ = s.handle;

  // Saved and put back afterwards, so that an activation nested in another build does not lose the
  // outer build's scene.
  Scene* saved = building_scene_;
  building_scene_ = &s;
  BeginBuild();
  RunContained([&] { return "scene builder '" + op.name_ + "'"; }, [&] { builder(*this, s); });
  // Roots built into the scene get creation and enable in pre-order.
  for (SceneObject* r : s.roots) built_objects_.push_back(r->Id());
  building_scene_ = saved;
  EndBuild();
  op.progress_ = 1.0f;
  op.done_ = true;
  RunContained("scene loaded listener", [&] { scene_loaded_.Invoke(s, op.mode_); });
}

// ---------------------------------------------------------------- templates

void World::RegisterTemplate(std::string path, TemplateBuilder builder) {
  // Registering a path again replaces its builder and forgets the cached prototype, so the next
  // LoadTemplate builds with the new one.
  auto& entry = templates_[std::move(path)];
  entry.builder = std::move(builder);
  entry.prototype = nullptr;
}

bool World::HasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }

namespace {
// "ui/panels/Shop" gives "Shop"; a path without a slash is returned whole.
std::string LastSegment(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Runs the builder on a new object. A prototype is adopted and registered by hand and never put in
// built_objects_, while an ordinary copy goes through CreateObject and is queued there for
// creation and enable.
SceneObject* World::BuildFromTemplate(const std::string& path, TemplateEntry& entry, bool prototype,
                                      SceneObject* parent) {
  SceneObject* result = nullptr;
  BeginBuild();
  if (prototype) {
    SceneObject& o = Adopt(std::make_unique<SceneObject>(this, LastSegment(path)));
    o.prototype_ = true;
    registry_.Register(&o);
    registry_.Register(o.transform_.get());
    result = &o;
  } else {
    result = &CreateObject(LastSegment(path), parent);
  }
  const ObjectId id = result->Id();
  RunContained([&] { return "template builder '" + path + "'"; }, [&] { entry.builder(*result); });
  if (!prototype) built_objects_.push_back(id);
  EndBuild();
  // Looked up again by id, because the builder and the end of the build have run other code since
  // the pointer was taken.
  return static_cast<SceneObject*>(registry_.Resolve(id));
}

// Builds the prototype on first use and returns the same object afterwards; an unknown path gives
// null.
SceneObject* World::LoadTemplate(std::string_view path) {
  auto it = templates_.find(path);
  if (it == templates_.end()) return nullptr;
  TemplateEntry& entry = it->second;
  if (entry.prototype && !entry.prototype->IsRegistered()) entry.prototype = nullptr;
  if (!entry.prototype) {
    SceneObject* p = BuildFromTemplate(it->first, entry, true, nullptr);
    // Mark the whole prototype tree.
    std::vector<SceneObject*> stack{p};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      // BuildFromTemplate marked the root alone. Children added by the builder need the flag too,
      // as Instantiate reads it from whichever object it is given.
      o->prototype_ = true;
      if (o->active_in_hierarchy_) tasks_->HostsMayHaveStopped();  // the task phase checks their hosts
      o->active_in_hierarchy_ = false;
      for (auto* c : o->children_) stack.push_back(c);
    }
    entry.prototype = p;
  }
  return entry.prototype;
}

std::vector<SceneObject*> World::LoadAllTemplates(std::string_view folder) {
  std::string prefix(folder);
  // The added slash makes "ui" match "ui/Shop" but not "uikit/Shop". An empty folder matches every
  // template.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  // Paths are gathered before anything is loaded, so templates registered by a builder during the
  // loads do not join this pass.
  std::vector<std::string> paths;
  for (const auto& [path, entry] : templates_)
    if (path.compare(0, prefix.size(), prefix) == 0) paths.push_back(path);
  std::vector<SceneObject*> out;
  for (const auto& p : paths)
    if (SceneObject* o = LoadTemplate(p)) out.push_back(o);
  return out;
}

// ---------------------------------------------------------------- copies

namespace {
// Swaps ids of copied objects, transforms and components for those of their copies. An id missing
// from the map is left alone, so references to things outside the copied tree still point at the
// originals.
class RemapVisitor : public RefVisitor {
 public:
  explicit RemapVisitor(const std::map<ObjectId, ObjectId>& map) : map_(map) {}

 protected:
  bool Visit(ObjectId& id) override {
    auto it = map_.find(id);
    if (it == map_.end()) return false;
    id = it->second;
    return true;
  }

 private:
  const std::map<ObjectId, ObjectId>& map_;
};
}  // namespace

// Works in two passes: the whole tree is created first, filling the map, and only then are
// references rewritten. A component may refer to an object copied after it, which a single pass
// could not yet translate.
SceneObject& World::CopyLive(const SceneObject& original, SceneObject* parent) {
  std::map<ObjectId, ObjectId> map;
  std::vector<Component*> copies;
  BeginBuild();
  // Recursive copy of the tree; builds objects, then components.
  struct Copier {
    World& w;
    std::map<ObjectId, ObjectId>& map;
    std::vector<Component*>& copies;
    SceneObject& Copy(const SceneObject& src, SceneObject* parent, bool root) {
      // Only the root is renamed: "Crate" becomes "Crate (Copy)" while its child "Lid" stays
      // "Lid".
      SceneObject& dst = w.CreateObject(root ? src.name() + " (Copy)" : src.name(), parent);
      map[src.Id()] = dst.Id();
      map[src.transform().Id()] = dst.transform().Id();
      dst.SetTag(src.tag());
      dst.SetLayer(src.layer());
      dst.active_self_ = src.active_self_;
      dst.transform().SetLocalPosition(src.transform().localPosition());
      dst.transform().SetLocalRotation(src.transform().localRotation());
      dst.transform().SetLocalScale(src.transform().localScale());
      for (const auto& c : src.components()) {
        std::unique_ptr<Component> clone = c->CloneComponent();
        // A component that cannot be cloned is left out of the copy and out of the map, so
        // references to it keep naming the original.
        if (!clone) {
          Log::Warning("component " + std::string(c->TypeName()) + " of '" + src.name() + "' cannot be copied");
          continue;
        }
        Component& attached = dst.Attach(std::move(clone));
        map[c->Id()] = attached.Id();
        copies.push_back(&attached);
      }
      for (SceneObject* ch : src.children()) Copy(*ch, &dst, false);
      return dst;
    }
  } copier{*this, map, copies};
  SceneObject& root = copier.Copy(original, parent, true);
  const ObjectId root_id = root.Id();
  RemapVisitor visitor(map);
  for (Component* c : copies) {
    c->VisitFieldRefs(visitor);
    c->VisitRefs(visitor);
  }
  // Active flags as copied; the build pass at the end applies them.
  std::vector<SceneObject*> stack{&root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    // Parents are popped before their children are pushed, so the parent's flag is already final.
    // An object with active_self_ true under an inactive parent ends up false.
    o->active_in_hierarchy_ = o->active_self_ && (!o->parent_ || o->parent_->active_in_hierarchy_);
    for (auto* ch : o->children_) stack.push_back(ch);
  }
  built_objects_.push_back(root_id);
  EndBuild();
  return *static_cast<SceneObject*>(registry_.Resolve(root_id));
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent, bool world_position_stays) {
  SceneObject* copy = nullptr;
  if (original.prototype_) {
    // A template's prototype: build the template anew.
    const SceneObject* root = &original;
    while (root->parent_) root = root->parent_;
    for (auto& [path, entry] : templates_) {
      // Only the prototype's root can be rebuilt by its builder. A child of a prototype, or a
      // prototype its entry no longer holds, falls through to CopyLive.
      if (entry.prototype == root && root == &original) {
        // The outer build holds creation back until the name and active flag are set, although
        // BuildFromTemplate opens and closes a build of its own.
        BeginBuild();
        copy = BuildFromTemplate(path, entry, false, parent);
        copy->SetName(original.name() + " (Copy)");
        copy->active_self_ = original.active_self_;
        EndBuild();
        break;
      }
    }
  }
  if (!copy) copy = &CopyLive(original, parent);
  // Copied local values would be read against the new parent: an original at world x 5 would land
  // at 15 under an unrotated, unscaled parent at 10. Setting the world pose brings it back to 5;
  // scale is not adjusted.
  if (parent && world_position_stays) {
    copy->transform().SetPosition(original.transform().position());
    copy->transform().SetRotation(original.transform().rotation());
  }
  // The copy keeps the original's own active flag.
  if (copy->active_self_ != original.active_self_) copy->SetActive(original.active_self_);
  return *copy;
}

SceneObject& World::Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                SceneObject* parent) {
  // Place before creation runs, as a copy placed by the engine would be.
  BeginBuild();
  // Passes false because the world pose is overwritten right after, with or without a parent.
  SceneObject& copy = Instantiate(original, parent, false);
  copy.transform().SetPosition(position);
  copy.transform().SetRotation(rotation);
  built_objects_.push_back(copy.Id());
  EndBuild();
  return copy;
}

}  // namespace eng
