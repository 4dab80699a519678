#pragma once
// Watched state without polling. ObservableValue<T> announces every assignment, also one that repeats
// the current value; ObservableFlag announces only real changes. The change event is made when somebody
// first asks for it, so a holder nobody watches only stores its value.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/event/Callback.h"
#include "engine/text/Format.h"
#include "game/core/ActionList.h"

namespace game {

template <class T>
class ObservableValue : public eng::Lifetime {
 public:
  explicit ObservableValue(T initial) : default_value_(initial), value_(initial) {
    Reset();  // no event exists yet, so nobody hears this
  }
  ObservableValue(const ObservableValue&) = delete;
  ObservableValue& operator=(const ObservableValue&) = delete;

  ListenerEvent<T>& OnChanged() {
    if (!on_changed_) on_changed_ = std::make_unique<ListenerEvent<T>>();
    return *on_changed_;
  }

  const T& Value() const { return value_; }
  operator const T&() const { return value_; }  // NOLINT: read where a T is expected
  // No comparison with the old value: every write notifies.
  void SetValue(T v) {
    value_ = v;
    if (on_changed_) on_changed_->Invoke(value_);
  }

  const T& DefaultValue() const { return default_value_; }
  // Changes what the next Reset restores, nothing else.
  void SetDefaultValue(T v) { default_value_ = v; }
  void Reset() { SetValue(default_value_); }

  std::string ToString() const {
    if constexpr (std::is_constructible_v<eng::FormatArg, const T&>)
      return eng::Format("{0}", value_);  // enumerator name, decimal digits, or the default text
    else
      return value_.ToString();
  }

 private:
  std::unique_ptr<ListenerEvent<T>> on_changed_;
  T default_value_;
  T value_;
};

class ObservableFlag : public eng::Lifetime {
 public:
  ObservableFlag() = default;
  ObservableFlag(const ObservableFlag&) = delete;
  ObservableFlag& operator=(const ObservableFlag&) = delete;

  ListenerEvent<bool>& OnChanged() {
    if (!on_changed_) on_changed_ = std::make_unique<ListenerEvent<bool>>();
    return *on_changed_;
  }

  bool Value() const { return value_; }
  operator bool() const { return value_; }  // NOLINT: read where a bool is expected
  void SetValue(bool v) {
    if (v == value_) return;
    value_ = v;
    if (on_changed_) on_changed_->Invoke(v);
  }
  // Buttons bind to these three directly.
  void SetOn() { SetValue(true); }
  void SetOff() { SetValue(false); }
  void Toggle() { SetValue(!value_); }

 private:
  bool value_ = false;
  std::unique_ptr<ListenerEvent<bool>> on_changed_;
};

}  // namespace game
