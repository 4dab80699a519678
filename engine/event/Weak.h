#pragma once
// Weak<T>: a pointer to a plain object that reads as null once the object is gone. The object is a
// Lifetime, or lives exactly as long as one (a member of it: pass that Lifetime as the witness).
// World objects (components, scene objects) have Ref<T> for this.
#include <memory>
#include <type_traits>

#include "engine/event/Callback.h"

namespace eng {

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}  // NOLINT
  // T is a Lifetime.
  Weak(T* object) : object_(object) {  // NOLINT
    static_assert(std::is_base_of_v<Lifetime, T>,
                  "Weak<T> needs a T deriving from eng::Lifetime, or a witness that dies with it");
    if (object) token_ = static_cast<const Lifetime*>(object)->LifetimeToken();
  }
  // The object dies with `witness` (it is a member of it, or holds it as one).
  Weak(T* object, const Lifetime& witness) : object_(object) {
    if (object) token_ = witness.LifetimeToken();
  }

  // The object, or null once it has died.
  T* Get() const { return token_.expired() ? nullptr : object_; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // Names an object, living or not.
  bool IsSet() const { return object_ != nullptr; }
  void Reset() {
    object_ = nullptr;
    token_.reset();
  }

  // Whether this names `object` and it still lives (a null `object` matches an empty or dead one).
  friend bool operator==(const Weak& w, const T* object) { return w.Get() == object; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace eng
