#pragma once
// Ref<T>: a weak handle to an object the world owns. It reads empty once the object is freed (at
// the end of the frame in which it was destroyed), also after its slot is reused. Dereferencing an
// empty Ref is a contract failure that stops the program with a message.
#include <cstddef>
#include <functional>
#include <typeinfo>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

namespace detail {
Object* ResolveObject(const ObjectId& id);
[[noreturn]] void EmptyRefFailure(const char* type_hint);
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* target) {        // NOLINT: implicit, so a pointer can be stored or compared as a Ref
    if (target) id_ = static_cast<const Object*>(target)->Id();
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : id_(other.Id()) {}  // NOLINT

  T* Get() const {
    Object* o = detail::ResolveObject(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  bool IsEmpty() const { return Get() == nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* p = Get();
    if (!p) detail::EmptyRefFailure(typeid(T).name());
    return *p;
  }
  // Checked downcast: empty when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  const ObjectId& Id() const { return id_; }
  void Reset() { id_ = {}; }
  // Points this handle at another object id (used when remapping copies).
  void SetId(const ObjectId& id) { id_ = id; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.IsEmpty(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator<(const Ref& a, const Ref& b) { return a.id_ < b.id_; }

 private:
  ObjectId id_;
};

}  // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
  size_t operator()(const eng::Ref<T>& r) const noexcept {
    const auto& id = r.Id();
    return std::hash<uint64_t>{}((uint64_t(id.world) << 48) ^ (uint64_t(id.index) << 20) ^ id.generation);
  }
};
