#pragma once
// Scene-level singletons. The accessor finds an active object named after the class, or makes one
// (JSingletonBehaviour) or copies the template "Corvane/<class>" (JSingletonTemplate). The object
// survives scene loads. Once any object of the class has been destroyed the accessor yields nothing.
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
// The accessor: nothing once destroyed; else the cached object; else an active object named after
// the class; else what make() gives.
template <class T, class Make>
T* SingletonInstance(Make make) {
  eng::World* w = eng::World::CurrentOrNull();
  if (!w) return nullptr;
  auto& state = w->Statics<SingletonState<T>>();
  if (state.isDestroyed) return nullptr;
  if (T* t = state.instance.Get()) return t;
  const std::string name(T::StaticTypeName());
  if (eng::SceneObject* found = w->Find(name)) {
    state.instance = found->GetComponent<T>();
  } else {
    state.instance = make(*w, name);
  }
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

 protected:
  void Awake() override { world().DontDestroyOnLoad(&gameObject()); }
  void OnDestroy() override { world().Statics<SingletonState<T>>().isDestroyed = true; }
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

 protected:
  void Awake() override { world().DontDestroyOnLoad(&gameObject()); }
  void OnDestroy() override { world().Statics<SingletonState<T>>().isDestroyed = true; }
};

// Plain (non-scene) singleton: made with T's default constructor on first use, one per world.
template <class T>
class Singleton {
 public:
  static T& Instance() { return eng::World::Current().Statics<T>(); }
};

}  // namespace game
