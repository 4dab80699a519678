#pragma once
// Callback<Args...>: a callable with an identity, so that "the same function on the same object"
// can be recognised (listeners refused twice, removed later, queued once).
//   Bind<&T::Method>(owner)  equals every binding of that method to that object;
//   Callback(&FreeFunction)  equals another callback of the same function;
//   Callback(lambda)         equals nothing, unless made with an explicit key.
// A bound owner must be one whose death can be seen: a world object (a component, a scene object)
// or a Lifetime; binding to anything else does not compile. Once the owner is destroyed the
// callback reads as empty and is never called. Free functions and lambdas have no owner.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng {

// Base for plain (non-world) objects whose bound callbacks must read empty after they die.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  virtual ~Lifetime() = default;
  std::weak_ptr<void> LifetimeToken() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

// Identity of a callback: who it is bound to and which function.
struct CallbackKey {
  const void* owner = nullptr;     // address of the bound object (or of the key's owner)
  const void* function = nullptr;  // unique per bound method / free function / explicit tag
  uintptr_t extra = 0;
  bool IsSet() const { return function != nullptr; }
  friend bool operator==(const CallbackKey&, const CallbackKey&) = default;
};

namespace detail {
template <auto M>
const void* MethodTag() {
  static const char tag = 0;
  return &tag;
}
}  // namespace detail

template <class T>
inline constexpr bool kIsCheckableOwner = std::is_base_of_v<Object, T> || std::is_base_of_v<Lifetime, T>;

// Liveness of whatever a callback or a slot is bound to. A default owner is nobody and reads as
// dead, as does the owner of a null pointer; Static() is the one way to say "never dies".
class CallbackOwner {
 public:
  CallbackOwner() = default;
  // Never dies: for free functions and for owners that live as long as the program.
  static CallbackOwner Static() {
    CallbackOwner w;
    w.kind_ = Kind::kStatic;
    return w;
  }
  static CallbackOwner For(const Object* o) {
    CallbackOwner w;
    if (o) {
      w.kind_ = Kind::kObject;
      w.id_ = o->Id();
    }
    return w;
  }
  static CallbackOwner For(const Lifetime* l) {
    CallbackOwner w;
    if (l) {
      w.kind_ = Kind::kLifetime;
      w.token_ = l->LifetimeToken();
    }
    return w;
  }
  // A world object or a Lifetime, whichever T is (both: the world object).
  template <class T>
  static CallbackOwner Of(const T* p) {
    static_assert(kIsCheckableOwner<T>,
                  "a callback owner must be a world object (a component, a scene object) or derive from "
                  "eng::Lifetime, so that its death can be seen; use CallbackOwner::Static() for one "
                  "that lives as long as the program");
    if constexpr (std::is_base_of_v<Object, T>) return For(static_cast<const Object*>(p));
    else
      return For(static_cast<const Lifetime*>(p));
  }
  bool Alive() const {
    switch (kind_) {
      case Kind::kNobody:
        return false;
      case Kind::kStatic:
        return true;
      case Kind::kObject: return detail::ResolveObject(id_) != nullptr;
      case Kind::kLifetime: return !token_.expired();
    }
    return false;
  }

 private:
  enum class Kind { kNobody, kStatic, kObject, kLifetime };
  Kind kind_ = Kind::kNobody;
  ObjectId id_;
  std::weak_ptr<void> token_;
};

template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;
  Callback(std::nullptr_t) {}  // NOLINT
  // A free function: identity is its address.
  Callback(void (*fn)(Args...)) : fn_(fn) {  // NOLINT
    if (fn) key_.function = reinterpret_cast<const void*>(fn);
  }
  // Any callable without identity.
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_pointer_v<std::decay_t<F>> &&
                                              !std::is_function_v<std::remove_reference_t<F>> &&
                                              !std::is_same_v<std::decay_t<F>, Callback>>>
  Callback(F&& f) {  // NOLINT
    Hold(std::forward<F>(f));
  }
  // A callable with an explicit identity and no owner.
  Callback(CallbackKey key, Function fn) : fn_(std::move(fn)), key_(key) {}
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_pointer_v<std::decay_t<F>> &&
                                              !std::is_same_v<std::decay_t<F>, Function>>>
  Callback(CallbackKey key, F&& f) : key_(key) {
    Hold(std::forward<F>(f));
  }
  // A callable with an explicit identity that dies with its owner.
  Callback(CallbackKey key, Function fn, CallbackOwner owner)
      : fn_(std::move(fn)), key_(key), owner_(std::move(owner)) {}
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_pointer_v<std::decay_t<F>> &&
                                              !std::is_same_v<std::decay_t<F>, Function>>>
  Callback(CallbackKey key, F&& f, CallbackOwner owner) : key_(key), owner_(std::move(owner)) {
    Hold(std::forward<F>(f));
  }

  // Member function bound to an object, which must be a world object or a Lifetime.
  template <auto Method, class T>
  static Callback Bind(T* object) {
    static_assert(kIsCheckableOwner<T>,
                  "Bind needs an owner whose death can be seen: a world object (a component, a scene "
                  "object) or a class deriving from eng::Lifetime");
    Callback cb;
    cb.fn_ = [object](Args... args) { (object->*Method)(std::forward<Args>(args)...); };
    cb.key_ = CallbackKey{static_cast<const void*>(object), detail::MethodTag<Method>(), 0};
    cb.owner_ = CallbackOwner::Of(object);
    return cb;
  }

  // No function, or its owner is gone.
  bool IsEmpty() const { return (!fn_ && !shared_) || !owner_.Alive(); }
  explicit operator bool() const { return !IsEmpty(); }
  bool HasIdentity() const { return key_.IsSet(); }
  const CallbackKey& Key() const { return key_; }
  bool OwnerAlive() const { return owner_.Alive(); }

  // The same function and owner under another identity.
  Callback WithKey(CallbackKey key) const {
    Callback c = *this;
    c.key_ = key;
    return c;
  }

  // Same identity; callbacks without identity equal nothing, not even themselves.
  bool SameAs(const Callback& other) const { return key_.IsSet() && key_ == other.key_; }
  friend bool operator==(const Callback& a, const Callback& b) { return a.SameAs(b); }

  void operator()(Args... args) const {
    if (IsEmpty()) return;
    if (shared_)
      shared_->Call(std::forward<Args>(args)...);
    else
      fn_(std::forward<Args>(args)...);
  }

 private:
  // A callable too large for the function's own storage sits in one shared block instead, so that
  // copying the callback (an event walk copies each one it calls) never reaches the heap.
  struct Body {
    virtual ~Body() = default;
    virtual void Call(Args... args) = 0;
  };
  template <class F>
  struct BodyOf final : Body {
    explicit BodyOf(F fn) : f(std::move(fn)) {}
    void Call(Args... args) override { f(std::forward<Args>(args)...); }
    F f;
  };
  template <class F>
  void Hold(F&& f) {
    using D = std::decay_t<F>;
    // std::function keeps a small trivially copyable callable inline and copies it without the heap.
    constexpr bool kInline = sizeof(D) <= 2 * sizeof(void*) && std::is_trivially_copyable_v<D>;
    if constexpr (kInline || std::is_same_v<D, Function>) {
      fn_ = std::forward<F>(f);
    } else {
      shared_ = std::make_shared<BodyOf<D>>(std::forward<F>(f));
    }
  }

  Function fn_;
  std::shared_ptr<Body> shared_;
  CallbackKey key_;
  CallbackOwner owner_ = CallbackOwner::Static();  // free functions and lambdas
};

using Action = Callback<>;

template <auto Method, class T>
Action Bind(T* object) {
  return Action::template Bind<Method>(object);
}

}  // namespace eng
