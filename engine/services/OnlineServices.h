#pragma once
// OnlineServices: the engine's online services (analytics, remote settings), started once per run
// for one environment. The start answers exactly once, in a later frame, through the world's
// completion queue; the game may go on without waiting for it.
#include <string>

#include "engine/event/Callback.h"
#include "engine/services/ServiceAnswers.h"

namespace eng {

class World;

struct OnlineServicesOptions {
  std::string environmentName;
};

enum class OnlineServicesState { Uninitialized, Initializing, Initialized, Failed };

class OnlineServices {
 public:
  explicit OnlineServices(World& world) : answers_(world) {}
  virtual ~OnlineServices() = default;

  // Starts the services; done(ok, error) answers once, in a later frame. A start while one is
  // running or after success answers with the current outcome and starts nothing.
  void Initialize(const OnlineServicesOptions& options, Callback<bool, std::string> done = nullptr);

  OnlineServicesState State() const { return state_; }
  const std::string& Environment() const { return environment_; }
  int Starts() const { return starts_; }

 protected:
  // The outcome of one start: an empty text is success, anything else the error.
  virtual std::string Start(const OnlineServicesOptions& options) = 0;

 private:
  OnlineServicesState state_ = OnlineServicesState::Uninitialized;
  std::string environment_;
  int starts_ = 0;
  ServiceAnswers answers_;
};

// The app's services: there is no server behind them, so every start succeeds.
class LocalOnlineServices : public OnlineServices {
 public:
  explicit LocalOnlineServices(World& world) : OnlineServices(world) {}

 protected:
  std::string Start(const OnlineServicesOptions&) override { return {}; }
};

// A test double whose starts fail with the given error while it is set.
class ScriptedOnlineServices : public OnlineServices {
 public:
  explicit ScriptedOnlineServices(World& world) : OnlineServices(world) {}
  void FailWith(std::string error) { error_ = std::move(error); }

 protected:
  std::string Start(const OnlineServicesOptions&) override { return error_; }

 private:
  std::string error_;
};

}  // namespace eng
