#pragma once
// Component: behaviour attached to a scene object. The world calls its steps in a fixed order of
// frame phases (see World.h). Steps run only while the component is enabled and its object is
// active in the hierarchy; creation runs once, when the object is first active.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

namespace eng {

class SceneObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);  // copies the enabled flag only
  Component& operator=(const Component&) = delete;
  ~Component() override;

  // Declared type name; a singleton's object is named after it.
  virtual std::string_view TypeName() const = 0;
  // A copy for live-object copies; components that cannot be copied return null.
  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  // Lists the Refs a copy must remap when they point into the copied subtree (components without a
  // field list).
  virtual void VisitRefs(RefVisitor&) {}
  // Walks the Refs in the members of the class's field list (see Fields.h).
  virtual void VisitFieldRefs(RefVisitor&) {}
  // The root of every field list. A copy made from a list also takes the enabled flag.
  static void Fields(FieldList<Component>) {}

  // Steps. A class that leaves one of the three per-frame steps as it is here is left out of that
  // step's walk after the step first runs for it, so a frame walks only the components that do
  // something in it.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { idle_steps_ |= kIdleFixedUpdate; }
  virtual void Update() { idle_steps_ |= kIdleUpdate; }
  virtual void LateUpdate() { idle_steps_ |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  SceneObject& gameObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool IsStarted() const { return started_; }
  bool IsAwake() const { return awake_; }
  // Destroyed or marked for destruction: receives no further steps.
  bool IsDestroying() const { return destroying_; }
  bool MarkedForDestruction() const override { return destroying_; }

  template <class T>
  T* GetComponent() const;

 private:
  friend class SceneObject;
  friend class World;
  static constexpr uint8_t kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
  SceneObject* object_ = nullptr;
  uint8_t idle_steps_ = 0;  // the per-frame steps this class leaves as they are here
  uint8_t in_walks_ = 0;    // the per-frame steps whose walk lists it
  uint64_t walk_order_ = 0;  // creation order within the world, the order of the walks
  bool enabled_ = true;
  bool awake_ = false;
  bool effective_enabled_ = false;  // last state reported through OnEnable/OnDisable
  bool started_ = false;
  bool start_pending_ = false;
  bool destroying_ = false;
  bool destroy_called_ = false;
};

namespace detail {
// A component whose copies are refused says so beside its list: `static constexpr bool kRefusesCopy =
// true;`. A copy of its object goes without it, as for a component that cannot be copy-constructed.
template <class T>
concept RefusesCopy = requires { requires T::kRefusesCopy; };

// The nearest field list T inherits is one of a class above Component.
template <class T>
concept InheritsFieldList = !std::is_same_v<decltype(&T::Fields), void (*)(FieldList<Component>)>;

template <class T>
std::unique_ptr<Component> CloneAs(const T& source) {
  if constexpr (RefusesCopy<T>) {
    return nullptr;
  } else if constexpr (ListsOwnFields<T>) {
    auto copy = std::make_unique<T>();
    copy->SetEnabled(source.enabled());
    T::Fields(FieldList<T>::Copy(*copy, source));
    return copy;
  } else {
    static_assert(!InheritsFieldList<T>, "a component whose base has a field list needs one of its own");
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_unique<T>(source);
    } else {
      return nullptr;
    }
  }
}

template <class T>
void VisitFieldRefs(T& self, RefVisitor& v) {
  T::Fields(FieldList<T>::Refs(self, v));
}
}  // namespace detail

}  // namespace eng

// Put at the top of every concrete component class body.
#define ENG_COMPONENT(Type)                                                                             \
 public:                                                                                                \
  using Self [[maybe_unused]] = Type;                                                                                \
  static constexpr std::string_view StaticTypeName() { return #Type; }                                  \
  std::string_view TypeName() const override { return StaticTypeName(); }                               \
  std::unique_ptr<::eng::Component> CloneComponent() const override {                                   \
    return ::eng::detail::CloneAs<Type>(*this);                                                         \
  }                                                                                                     \
  void VisitFieldRefs(::eng::RefVisitor& v) override { ::eng::detail::VisitFieldRefs<Type>(*this, v); } \
                                                                                                        \
 private:
