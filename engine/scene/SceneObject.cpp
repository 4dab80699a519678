/*
 * Holds a node's own state and passes changes on to the world, which edits the hierarchy and runs
 * the component steps. SetActive and SetEnabled store their flag before calling the world, because
 * the world reads it back to work out the new state. Attach links a component to its node before
 * the world hears of it. The searches and paths walk the parent and child pointers directly.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/World.h"

namespace eng {

SceneObject::SceneObject(World* world, std::string name)
    : world_(world), name_(std::move(name)), transform_(std::make_unique<Transform>(this)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  // A node being torn down or in a prototype tree keeps the new flag but runs no steps.
  if (destroying_ || prototype_) return;
  world_->OnActiveChanged(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool world_position_stays) {
  world_->Reparent(*this, parent, world_position_stays);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (SceneObject* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

bool SceneObject::IsDescendantOf(const SceneObject& other) const {
  for (const SceneObject* p = parent_; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

SceneObject& SceneObject::Root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

std::string SceneObject::Path() const {
  std::string path;
  WritePath(path);
  return path;
}

// Measures the path first, then fills it from the end while climbing to the root. For b under a
// the size is 1 + 1 + 1 = 3: b goes to index 2, the slash to 1 and a to 0.
void SceneObject::WritePath(std::string& out) const {
  size_t size = name_.size();
  for (const SceneObject* p = parent_; p; p = p->parent_) size += p->name_.size() + 1;
  out.resize(size);
  size_t end = size;
  for (const SceneObject* o = this; o; o = o->parent_) {
    end -= o->name_.size();
    o->name_.copy(out.data() + end, o->name_.size());
    if (end > 0) out[--end] = '/';
  }
}

Scene* SceneObject::scene() const { return world_->SceneOf(*this); }

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Must come before the world is told, as that can run Awake at once.
  c.object_ = this;
  components_.push_back(std::move(component));
  world_->OnComponentAttached(*this, c);
  return c;
}

Component* SceneObject::GetComponentByName(std::string_view type_name) const {
  for (const auto& c : components_)
    if (c->TypeName() == type_name) return c.get();
  return nullptr;
}

// ---------------------------------------------------------------- Component

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
const std::string& Component::name() const { return object_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_ && IsRegistered() && !destroying_) object_->world().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy() && !destroying_;
}

}  // namespace eng
