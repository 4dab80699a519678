#pragma once
// Field lists. A component names, once, the members that a copy of it takes; the copy and the
// remapping of its Refs into the copied tree both follow that list:
//
//   class Panel : public eng::Component {
//     ENG_COMPONENT(Panel)
//    public:
//     static void Fields(eng::FieldList<Self> f) { f(&Self::title, &Self::buttons, &Self::speed); }
//     ...
//   };
//
// A copy starts from the default-constructed component and takes each listed member by assignment;
// a member left out (runtime state) keeps its default. Every Ref in a listed member is remapped, also
// inside vectors, arrays, optionals, pairs and structs that have a list of their own. A listed struct
// with a list of its own is copied through that list, so it need not be assignable and its runtime
// members stay behind too (inside a container it is copied whole). A class that derives from a class
// with a list starts its own with the base's: `Base::Fields(f);`. Components without a list are copied
// by their copy constructor and list their Refs in VisitRefs.
#include <array>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

// Walks Refs so that a copy can point them into the copied subtree.
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  template <class T>
  void operator()(Ref<T>& ref) {
    ObjectId id = ref.Id();
    if (Visit(id)) ref.SetId(id);
  }
  template <class T>
  void operator()(std::vector<Ref<T>>& refs) {
    for (auto& r : refs) (*this)(r);
  }

 protected:
  // Returns true and rewrites the id when it must change.
  virtual bool Visit(ObjectId& id) = 0;
};

template <class T>
class FieldList;

namespace detail {
template <class M>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {};
template <class M>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <class M>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

// The type's own list, not one it inherits.
template <class T>
concept ListsOwnFields = requires {
  static_cast<void (*)(FieldList<T>)>(&T::Fields);
};

template <class M>
void VisitRefsIn(M& value, RefVisitor& v);
}  // namespace detail

// The members of T that a copy takes. Passed by value: it is three pointers, and converts to the
// list of a base so that a class can begin with its base's members.
template <class T>
class FieldList {
 public:
  // Copies the listed members of from into to.
  static FieldList Copy(T& to, const T& from) { return FieldList(&to, &from, nullptr); }
  // Walks every Ref in the listed members of of.
  static FieldList Refs(T& of, RefVisitor& v) { return FieldList(&of, nullptr, &v); }

  template <class B>
  requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) operator FieldList<B>()
      const {  // NOLINT: implicit, for Base::Fields(f)
    return FieldList<B>(to_, from_, refs_);
  }

  // Lists members of T or of its bases, as member pointers (&Self::name).
  template <class... Members>
  void operator()(Members... members) const {
    (Visit(members), ...);
  }

 private:
  template <class>
  friend class FieldList;
  FieldList(T* to, const T* from, RefVisitor* refs) : to_(to), from_(from), refs_(refs) {}

  template <class C, class M>
  void Visit(M C::*member) const {
    static_assert(std::is_base_of_v<C, T>, "a field of another class");
    static_assert(!std::is_function_v<M>, "a member function is no field");
    if (refs_) {
      detail::VisitRefsIn(to_->*member, *refs_);
    } else if constexpr (detail::ListsOwnFields<M>) {
      M::Fields(FieldList<M>::Copy(to_->*member, from_->*member));
    } else {
      to_->*member = from_->*member;
    }
  }

  T* to_;
  const T* from_;
  RefVisitor* refs_;
};

namespace detail {
template <class M>
void VisitRefsIn(M& value, RefVisitor& v) {
  if constexpr (IsRef<M>::value) {
    v(value);
  } else if constexpr (IsOptional<M>::value) {
    if (value) VisitRefsIn(*value, v);
  } else if constexpr (IsPair<M>::value) {
    VisitRefsIn(value.second, v);
  } else if constexpr (ListsOwnFields<M>) {
    M::Fields(FieldList<M>::Refs(value, v));
  } else if constexpr (std::ranges::range<M>) {
    using Element = std::ranges::range_reference_t<M>;
    if constexpr (std::is_lvalue_reference_v<Element> && !std::is_const_v<std::remove_reference_t<Element>>)
      for (auto& element : value) VisitRefsIn(element, v);
  }
  // Anything else holds no Ref.
}
}  // namespace detail

}  // namespace eng
