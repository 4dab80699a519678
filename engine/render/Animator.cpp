/*
 * Stores animator parameters, the current state's name and the speed, and keeps a bounded record
 * of the calls that set them; it advances no animation. Each setter records its call first and
 * then changes the value, so a call refused for its type still shows in Calls(). Recorded calls
 * point at names held in names_, which lets the record grow without copying a string per call.
 */
#include "engine/render/Animator.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace eng {

namespace {
const char* TypeWord(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::kFloat:
      return "float";
    case AnimatorParameterType::kInt:
      return "int";
    case AnimatorParameterType::kBool:
      return "bool";
    case AnimatorParameterType::kTrigger:
      return "trigger";
  }
  // Reached only by a value outside the enum.
  return "?";
}

std::string Number(float value) {
  char text[32];
  // Six significant digits without trailing zeros: 0.5 gives "0.5", 1234567 gives "1.23457e+06".
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}
}  // namespace

// Copies values but not the record: recorded calls point into the other animator's names_, so the
// copy starts with none.
Animator::Animator(const Animator& other)
    : Component(other), params_(other.params_), state_(other.state_), speed_(other.speed_) {}

// Returns one lasting copy per distinct name. Entries must stay in place and not be erased while
// calls_ refers to them. The lookup comes first so that a known name builds no new string.
const std::string* Animator::Named(std::string_view name) {
  auto it = names_.find(name);
  if (it == names_.end()) it = names_.emplace(name).first;
  return &*it;
}

void Animator::Log(Call call) {
  // Past the cap the older half goes; the vector keeps its storage.
  if (calls_.size() >= 2 * kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls);
  calls_.push_back(call);
}

std::vector<std::string> Animator::Calls() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const Call& c : calls_) {
    // SetSpeed records no name, so the pointer may be null.
    const std::string name = c.name ? *c.name : std::string();
    switch (c.kind) {
      case CallKind::kSetBool:
        out.push_back("SetBool " + name + (c.flag ? " true" : " false"));
        break;
      case CallKind::kSetFloat:
        out.push_back("SetFloat " + name + " " + Number(c.number));
        break;
      case CallKind::kSetInteger:
        out.push_back("SetInteger " + name + " " + std::to_string(c.integer));
        break;
      case CallKind::kSetTrigger:
        out.push_back("SetTrigger " + name);
        break;
      case CallKind::kResetTrigger:
        out.push_back("ResetTrigger " + name);
        break;
      case CallKind::kPlay:
        out.push_back("Play " + name);
        break;
      case CallKind::kSetSpeed:
        out.push_back("SetSpeed " + Number(c.number));
        break;
    }
  }
  return out;
}

// The first write to an unknown name creates the parameter and fixes its type. A later write of
// another type leaves the value alone, logs a warning and returns null, which the setters skip.
Animator::Parameter* Animator::Writable(std::string_view name, AnimatorParameterType type) {
  auto it = params_.find(name);
  if (it == params_.end()) it = params_.emplace(std::string(name), Parameter{type}).first;
  if (it->second.type == type) return &it->second;
  // Before :: only types and namespaces are looked up, so this is the logger and not the member
  // function Log.
  Log::Warning("Animator on " + gameObject().Path() + ": parameter " + std::string(name) + " is a " +
               TypeWord(it->second.type) + ", not a " + TypeWord(type));
  return nullptr;
}

// Never creates a parameter and never warns: an unknown name or another type gives null, which the
// getters turn into false or zero.
const Animator::Parameter* Animator::Readable(std::string_view name, AnimatorParameterType type) const {
  auto it = params_.find(name);
  return it != params_.end() && it->second.type == type ? &it->second : nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
  // The fields are kind, flag, integer, number and name; those a call does not use stay false or
  // zero.
  Log({CallKind::kSetBool, value, 0, 0, Named(name)});
  if (Parameter* p = Writable(name, AnimatorParameterType::kBool)) p->flag = value;
}

bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::kBool);
  return p && p->flag;
}

void Animator::SetFloat(std::string_view name, float value) {
  Log({CallKind::kSetFloat, false, 0, value, Named(name)});
  if (Parameter* p = Writable(name, AnimatorParameterType::kFloat)) p->number = value;
}

float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::kFloat);
  return p ? p->number : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  Log({CallKind::kSetInteger, false, value, 0, Named(name)});
  if (Parameter* p = Writable(name, AnimatorParameterType::kInt)) p->integer = value;
}

int Animator::GetInteger(std::string_view name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::kInt);
  return p ? p->integer : 0;
}

void Animator::SetTrigger(std::string_view name) {
  Log({CallKind::kSetTrigger, false, 0, 0, Named(name)});
  // A trigger uses the same flag as a bool, but its separate type keeps SetBool and GetBool away
  // from it. It stays set until ResetTrigger.
  if (Parameter* p = Writable(name, AnimatorParameterType::kTrigger)) p->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
  Log({CallKind::kResetTrigger, false, 0, 0, Named(name)});
  if (Parameter* p = Writable(name, AnimatorParameterType::kTrigger)) p->flag = false;
}

// Reading does not use up the trigger.
bool Animator::IsTriggerSet(std::string_view name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::kTrigger);
  return p && p->flag;
}

// The name is taken as given, with no check that such a state exists.
void Animator::Play(std::string_view state) {
  Log({CallKind::kPlay, false, 0, 0, Named(state)});
  state_.assign(state);
}

void Animator::SetSpeed(float speed) {
  Log({CallKind::kSetSpeed, false, 0, speed, nullptr});
  // Stored without limits, so zero and negative speeds are kept as they are.
  speed_ = speed;
}

}  // namespace eng
