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
  return "?";
}

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}
}  // namespace

Animator::Animator(const Animator& other)
    : Component(other), params_(other.params_), state_(other.state_), speed_(other.speed_) {}

Animator::Parameter* Animator::Writable(std::string_view name, AnimatorParameterType type) {
  auto it = params_.find(name);
  if (it == params_.end()) it = params_.emplace(std::string(name), Parameter{type}).first;
  if (it->second.type == type) return &it->second;
  Log::Warning("Animator on " + gameObject().Path() + ": parameter " + std::string(name) + " is a " +
               TypeWord(it->second.type) + ", not a " + TypeWord(type));
  return nullptr;
}

const Animator::Parameter* Animator::Readable(std::string_view name, AnimatorParameterType type) const {
  auto it = params_.find(name);
  return it != params_.end() && it->second.type == type ? &it->second : nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
  calls_.push_back("SetBool " + std::string(name) + (value ? " true" : " false"));
  if (Parameter* p = Writable(name, AnimatorParameterType::kBool)) p->flag = value;
}

bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::kBool);
  return p && p->flag;
}

void Animator::SetFloat(std::string_view name, float value) {
  calls_.push_back("SetFloat " + std::string(name) + " " + Number(value));
  if (Parameter* p = Writable(name, AnimatorParameterType::kFloat)) p->number = value;
}

float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::kFloat);
  return p ? p->number : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  calls_.push_back("SetInteger " + std::string(name) + " " + std::to_string(value));
  if (Parameter* p = Writable(name, AnimatorParameterType::kInt)) p->integer = value;
}

int Animator::GetInteger(std::string_view name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::kInt);
  return p ? p->integer : 0;
}

void Animator::SetTrigger(std::string_view name) {
  calls_.push_back("SetTrigger " + std::string(name));
  if (Parameter* p = Writable(name, AnimatorParameterType::kTrigger)) p->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
  calls_.push_back("ResetTrigger " + std::string(name));
  if (Parameter* p = Writable(name, AnimatorParameterType::kTrigger)) p->flag = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::kTrigger);
  return p && p->flag;
}

void Animator::Play(std::string_view state) {
  calls_.push_back("Play " + std::string(state));
  state_ = std::string(state);
}

void Animator::SetSpeed(float speed) {
  calls_.push_back("SetSpeed " + Number(speed));
  speed_ = speed;
}

}  // namespace eng
