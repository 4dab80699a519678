#pragma once
// Animator: an animation controller with no animations. It keeps the parameters the game sets, the
// state it was told to play, its speed, and a log of every call, so tests can read both the current
// values and the order in which they were set.
//
// Rules:
// - Parameters come into being on their first set; reading one never set gives false / 0. A name
//   keeps the kind of its first set: setting it as another kind is logged as a call, warned about and
//   ignored; reading it as another kind gives false / 0.
// - A trigger stays set until ResetTrigger (nothing here consumes it).
// - Play(state) makes state the current one at once; the starting state is given at construction.
// - The call log holds one line per call: "SetBool IsRun true", "SetFloat speed 0.5",
//   "SetInteger orientation 4", "SetTrigger Attack", "ResetTrigger IDLE", "Play Idle", "SetSpeed 2".
//   It keeps the latest calls (at least kKeptCalls); each is kept as a small record and written as a
//   line only when the log is read, so a call allocates nothing once its name was seen.
// A copy takes the parameters, state and speed, with an empty log.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

enum class AnimatorParameterType { kFloat, kInt, kBool, kTrigger };

class Animator : public Component {
  ENG_COMPONENT(Animator)

 public:
  explicit Animator(std::string start_state = {}) : state_(std::move(start_state)) {}
  Animator(const Animator& other);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  bool HasParameter(std::string_view name) const { return params_.find(name) != params_.end(); }

  void Play(std::string_view state);
  const std::string& CurrentState() const { return state_; }
  bool IsInState(std::string_view state) const { return state_ == state; }
  float speed() const { return speed_; }
  void SetSpeed(float speed);

  static constexpr size_t kKeptCalls = 2048;
  std::vector<std::string> Calls() const;
  void ClearCalls() { calls_.clear(); }

 private:
  struct Parameter {
    AnimatorParameterType type;
    float number = 0;
    int integer = 0;
    bool flag = false;  // bools and triggers
  };
  // The parameter to write, or null (warned) when the name holds another kind.
  Parameter* Writable(std::string_view name, AnimatorParameterType type);
  const Parameter* Readable(std::string_view name, AnimatorParameterType type) const;

  enum class CallKind : uint8_t { kSetBool, kSetFloat, kSetInteger, kSetTrigger, kResetTrigger, kPlay, kSetSpeed };
  struct Call {
    CallKind kind;
    bool flag = false;
    int integer = 0;
    float number = 0;
    const std::string* name = nullptr;  // in names_
  };
  void Log(Call call);
  const std::string* Named(std::string_view name);

  std::map<std::string, Parameter, std::less<>> params_;
  std::string state_;
  float speed_ = 1.0f;
  std::set<std::string, std::less<>> names_;  // every name the log has held
  std::vector<Call> calls_;
};

}  // namespace eng
