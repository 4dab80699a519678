#pragma once
// Containment of failures: a throwing step, callback, task or queued action is reported and the
// caller goes on with the next one.
//   Contained(fn, on_failure)  runs fn; if it throws, on_failure gets the failure (what() of a
//                              standard exception, "unknown error" for anything else);
//   Contained(what, fn)        the same, logging at error level "<what>: <text>" for a standard
//                              exception and "<what>" alone for anything else.
// Both return whether fn completed. World::RunContained also counts the failure for the tests.
#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

struct ContainedFailure {
  std::string_view text;  // what() of a standard exception, else "unknown error"
  bool standard = true;   // thrown as a std::exception
};

template <class Fn, class OnFailure>
requires std::invocable<Fn&> && std::invocable<OnFailure&, const ContainedFailure&>
bool Contained(Fn&& fn, OnFailure&& on_failure) {
  try {
    std::forward<Fn>(fn)();
    return true;
  } catch (const std::exception& e) {
    on_failure(ContainedFailure{e.what(), true});
  } catch (...) {
    on_failure(ContainedFailure{"unknown error", false});
  }
  return false;
}

template <class Fn>
requires std::invocable<Fn&>
bool Contained(std::string_view what, Fn&& fn) {
  return Contained(std::forward<Fn>(fn), [what](const ContainedFailure& failure) {
    Log::Error(failure.standard ? std::string(what) + ": " + std::string(failure.text) : std::string(what));
  });
}

}  // namespace eng
