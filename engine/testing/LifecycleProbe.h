#pragma once
// A component that writes each step it receives into a log, optionally prefixed with a label.
// Update-like steps can be left out so that long runs stay readable.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

struct LifecycleProbeOptions {
  bool fixed = false;
  bool update = true;
  bool late = false;
  bool app = true;
};

class LifecycleProbe : public Component {
  ENG_COMPONENT(LifecycleProbe)

 public:
  using Options = LifecycleProbeOptions;
  explicit LifecycleProbe(std::vector<std::string>* log, std::string label = {}, Options options = {})
      : log_(log), label_(std::move(label)), options_(options) {}

  // Extra work to run inside a step (by step name, e.g. "Update").
  std::function<void(LifecycleProbe&, const std::string& step)> onStep;

  void Awake() override { Record("Create"); }
  void OnEnable() override { Record("Enable"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override {
    if (options_.fixed) Record("FixedUpdate");
  }
  void Update() override {
    if (options_.update) Record("Update");
  }
  void LateUpdate() override {
    if (options_.late) Record("LateUpdate");
  }
  void OnDisable() override { Record("Disable"); }
  void OnDestroy() override { Record("Destroy"); }
  void OnApplicationPause(bool paused) override {
    if (options_.app) Record(paused ? "Pause" : "Resume");
  }
  void OnApplicationQuit() override {
    if (options_.app) Record("Quit");
  }

 private:
  void Record(const std::string& step) {
    if (log_) log_->push_back(label_.empty() ? step : label_ + ":" + step);
    if (onStep) onStep(*this, step);
  }
  std::vector<std::string>* log_;
  std::string label_;
  Options options_;
};

}  // namespace eng
