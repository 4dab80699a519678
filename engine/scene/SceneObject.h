#pragma once
// SceneObject: a named node of a scene with an own active flag, a parent, ordered children, a
// transform, a tag, a layer and components. The world owns it; hold it through Ref<SceneObject>.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

class World;
struct Scene;

class SceneObject : public Object {
 public:
  SceneObject(World* world, std::string name);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  // Runs enable or disable steps on every component whose effective state changes, parent first,
  // children in order. Setting the current value again does nothing.
  void SetActive(bool active);

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  void SetParent(SceneObject* parent, bool world_position_stays = true);
  SceneObject* FindChild(std::string_view name) const;
  bool IsDescendantOf(const SceneObject& other) const;
  SceneObject& Root();
  // Full path of names from the root, joined with '/'.
  std::string Path() const;
  // The same path written over out, which keeps its storage.
  void WritePath(std::string& out) const;

  Scene* scene() const;
  // Marked for destruction at the end of the frame (or already torn down).
  bool IsDestroying() const { return destroying_; }
  bool MarkedForDestruction() const override { return destroying_; }
  // An object of a template's prototype tree: never active, never stepped.
  bool IsPrototype() const { return prototype_; }

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
  template <class T>
  T* GetComponentInParent(bool include_inactive = false) const;
  // Component by declared type name.
  Component* GetComponentByName(std::string_view type_name) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  Component& Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool include_inactive, bool first_only) const;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool destroying_ = false;
  bool prototype_ = false;
  bool persistent_ = false;
  bool detached_ = false;  // in no parent's children and no scene's roots (set while torn down)
  int scene_handle_ = 0;
  size_t owner_slot_ = 0;  // index in the world's list of owned objects
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  Attach(std::move(owned));
  return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool include_inactive, bool first_only) const {
  if (!include_inactive && !active_in_hierarchy_ && !prototype_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (first_only) return;
    }
  }
  for (SceneObject* child : children_) {
    child->CollectInChildren(out, include_inactive, first_only);
    if (first_only && !out.empty()) return;
  }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool include_inactive) const {
  std::vector<T*> out;
  CollectInChildren(out, include_inactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool include_inactive) const {
  std::vector<T*> out;
  CollectInChildren(out, include_inactive, false);
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool include_inactive) const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (!include_inactive && !o->active_in_hierarchy_ && !o->prototype_) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

// Text form of objects for logs: the name, or "null".
inline std::string ToString(const SceneObject* o) { return o ? o->name() : std::string("null"); }
inline std::string ToString(const Component* c) { return c ? c->name() : std::string("null"); }

}  // namespace eng
