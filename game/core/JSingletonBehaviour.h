#pragma once
// Scene-level singletons. The accessor finds an active object named after the class, or makes one
// (JSingletonBehaviour) or copies the template "Corvane/<class>" (JSingletonTemplate). The object
// survives scene loads. Once any object of the class has been destroyed the accessor yields nothing;
// so does an active object of the class's name that lacks the component (until it gets one).
// Find() is the same lookup without making anything.
// The cache lives in the world, so every world (and every test) starts clean.
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace game {

template <class T>
struct SingletonState {
  eng::Ref<T> instance;
  bool isDestroyed = false;
};

namespace detail {
// The lookup both share: nothing once destroyed; else the cached object; else the T of an active
// object named after the class (which is then cached). `named` tells whether such an object stands
// there, with or without a T.
template <class T>
T* SingletonLookup(eng::World& w, bool& named) {
  named = false;
  auto& state = w.template Statics<SingletonState<T>>();
  if (state.isDestroyed) return nullptr;
  if (T* t = state.instance.Get()) return t;
  eng::SceneObject* found = w.Find(std::string(T::StaticTypeName()));
  if (!found) return nullptr;
  named = true;
  state.instance = found->GetComponent<T>();
  return state.instance.Get();
}

// The query: what the lookup finds. Never makes one.
template <class T>
T* SingletonFind(eng::World& w) {
  bool named = false;
  return SingletonLookup<T>(w, named);
}

// The accessor: what the lookup finds, else what make() gives. An object of the class's name
// without a T makes it yield nothing (nothing is made or cached: the next access looks again), so
// a T attached to that object later becomes the instance.
template <class T, class Make>
T* SingletonInstance(Make make) {
  eng::World* w = eng::World::CurrentOrNull();
  if (!w) return nullptr;
  bool named = false;
  if (T* t = SingletonLookup<T>(*w, named)) return t;
  auto& state = w->template Statics<SingletonState<T>>();
  if (state.isDestroyed || named) return nullptr;
  state.instance = make(*w, std::string(T::StaticTypeName()));
  return state.instance.Get();
}
}  // namespace detail

template <class T>
class JSingletonBehaviour : public eng::Component {
 public:
  static T* Instance() {
    return detail::SingletonInstance<T>([](eng::World& w, const std::string& name) -> T* {
      return &w.CreateObject(name).AddComponent<T>();
    });
  }
  // The instance if there is one; never makes one (for code that only wants to use it if present).
  static T* Find() {
    eng::World* w = eng::World::CurrentOrNull();
    return w ? detail::SingletonFind<T>(*w) : nullptr;
  }
  // Whether this object is the one the accessor hands out. A second object of the class (one made by
  // an early access beside one placed in a scene) stays alive but leaves the timed and per-frame work
  // to the accessor's instance, so that work runs once.
  bool IsInstance() const { return detail::SingletonFind<T>(world()) == this; }

 protected:
  void Awake() override { world().DontDestroyOnLoad(&gameObject()); }
  void OnDestroy() override { world().template Statics<SingletonState<T>>().isDestroyed = true; }
};

template <class T>
class JSingletonTemplate : public eng::Component {
 public:
  static T* Instance() {
    return detail::SingletonInstance<T>([](eng::World& w, const std::string& name) -> T* {
      if (eng::SceneObject* prototype = w.LoadTemplate("Corvane/" + name))
        return w.Instantiate(*prototype).GetComponent<T>();
      eng::Log::Error("template not found: Corvane/" + name);
      return nullptr;
    });
  }
  // The instance if there is one; never copies the template.
  static T* Find() {
    eng::World* w = eng::World::CurrentOrNull();
    return w ? detail::SingletonFind<T>(*w) : nullptr;
  }
  bool IsInstance() const { return detail::SingletonFind<T>(world()) == this; }

 protected:
  void Awake() override { world().DontDestroyOnLoad(&gameObject()); }
  void OnDestroy() override { world().template Statics<SingletonState<T>>().isDestroyed = true; }
};

// The world the game's singletons live in: the current world, which the app (or a test) sets on the
// main thread. Code that has a world of its own (a component) uses that one.
inline eng::World& SingletonWorld() { return eng::World::Current(); }

// Plain (non-scene) singleton: made with T's default constructor on first use, one per world. Also
// the one way to per-world state of any type: Singleton<State>::Instance().
template <class T>
class Singleton {
 public:
  static T& Instance() { return SingletonWorld().template Statics<T>(); }
  // Null when no world exists (calls that may come during teardown).
  static T* InstanceOrNull() {
    eng::World* w = eng::World::CurrentOrNull();
    return w ? &w->template Statics<T>() : nullptr;
  }
};

}  // namespace game
