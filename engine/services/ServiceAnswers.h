#pragma once
// How a platform service answers: never inside the call, always through the world's main-thread
// completion queue, in a later frame's completion phase. Main thread only.
//
// Each posted answer runs at most once. Answers still waiting when the poster dies (its service was
// replaced, or the world shut down and closed its queue) are dropped without being called.
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/CompletionQueue.h"

namespace eng {

class World;

class ServiceAnswers {
 public:
  explicit ServiceAnswers(World& world);
  explicit ServiceAnswers(std::shared_ptr<CompletionQueue> queue);
  ServiceAnswers(const ServiceAnswers&) = delete;
  ServiceAnswers& operator=(const ServiceAnswers&) = delete;

  // Runs fn in the completion phase of the frames-th Step from now; frames below 1 count as 1, so
  // an answer posted during a completion phase still waits for the next Step. Answers due in the
  // same Step run in posting order. False when the queue is closed (the answer is dropped).
  bool Post(std::function<void()> fn, int frames = 1);

  // Answers posted but not yet run (or dropped).
  int Waiting() const { return *waiting_; }

 private:
  std::weak_ptr<CompletionQueue> queue_;
  // Shared with every waiting answer: expires with the poster, and counts what is still waiting.
  std::shared_ptr<int> waiting_ = std::make_shared<int>(0);
};

// The answers of a test double: posted like ServiceAnswers, or, while holding, kept back until a
// release posts them in the order they were made (they then arrive at the next Step).
class HoldableAnswers {
 public:
  explicit HoldableAnswers(World& world) : answers_(world) {}

  void Answer(std::function<void()> deliver);
  void SetHold(bool hold) { hold_ = hold; }
  int Held() const { return static_cast<int>(held_.size()); }
  void ReleaseAll();
  // False when nothing is held.
  bool ReleaseNext();

 private:
  bool hold_ = false;
  std::deque<std::function<void()>> held_;
  ServiceAnswers answers_;
};

}  // namespace eng
