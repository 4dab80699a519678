#pragma once
// UiDriver: presses and reads the UI by path, the way a player would, for tests and the app.
//
// Paths are object names joined by '/', from a root object of a loaded scene (the persistent
// scene last); at each step the first child with that name wins. Presses go through the input
// system's queue and routing, so they take effect at the next Step, exactly like a finger.
// Before queueing a press the driver checks that a player could do it; when not, it reports a failure
// naming the path and the reason (a missing segment, inactive, canvas disabled, not interactable,
// blocked by a canvas group, or covered by another object) and queues nothing. Reads of missing paths
// fail the same way. The checks and presses also take the element itself (a handle the caller keeps),
// which skips the walk down the path; the path forms resolve and then do the same. A failure is a non-fatal
// test failure in the tests (the testing library installs that handler) and an error log line elsewhere. The
// driver itself needs no test framework.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/World.h"

namespace eng {

class TestWorld;

class UiDriver {
 public:
  explicit UiDriver(World& world);
  // Defined with the test world, in the testing library.
  explicit UiDriver(TestWorld& world);

  // What a refused press or a missing path reports to, for every driver of the process; empty: the
  // error log.
  using FailureHandler = std::function<void(const std::string&)>;
  static void SetFailureHandler(FailureHandler handler);

  // ---- finding ----
  // The object at the path, or null; never fails.
  SceneObject* Find(std::string_view path) const;
  // The object at the path below the element ("Btn_Skill0/btn_Lock"), or null; never fails.
  SceneObject* Find(const SceneObject& from, std::string_view path) const;
  bool Exists(std::string_view path) const { return Find(path) != nullptr; }
  // The object at the path; fails (and returns null) when missing.
  SceneObject* Get(std::string_view path) const;
  // Why a player could not press the element now, or empty when they could. An element marked for
  // destruction (or under one) cannot be pressed, as its path no longer finds it.
  std::string WhyNotPressable(std::string_view path) const;
  std::string WhyNotPressable(SceneObject& element) const;
  // WhyNotPressable(element).empty(), without composing a reason (nor the full raycast one may need).
  bool IsPressable(SceneObject& element) const;
  // The middle of the element's rect on the screen.
  Vector2 CenterOf(std::string_view path) const;
  Vector2 CenterOf(const SceneObject& element) const;

  // ---- pointer ----
  // Press and release at the element's middle (one frame).
  bool Click(std::string_view path);
  bool Click(SceneObject& element);
  bool Press(std::string_view path);
  // Releases the pointer where it is (over the element of the path when one is given; the release
  // itself is not checked, it goes to whatever took the press).
  void Release();
  bool Release(std::string_view path);
  // Press at the element's middle, move to the screen point, release there.
  bool Drag(std::string_view path, Vector2 to);
  bool Drag(SceneObject& element, Vector2 to);
  // Press and release at a screen point, checking nothing (a tap on the world or anywhere).
  void Tap(Vector2 point);

  // ---- widgets, as a player sets them ----
  // Clicks the toggle when it is not already in that state.
  bool SetToggle(std::string_view path, bool on);
  // Presses the slider at the point of that value and releases.
  bool SetSlider(std::string_view path, float value);
  // Presses the field, types the text (it replaces the text) and ends the edit.
  bool SetInput(std::string_view path, std::string text);

  // ---- reading ----
  // What a player reads (colour tags left out); RawText is the text as set.
  std::string Text(std::string_view path) const;
  std::string RawText(std::string_view path) const;
  // Active in the hierarchy and every canvas around it enabled.
  bool IsShown(std::string_view path) const;
  bool IsShown(const SceneObject& element) const;
  bool IsInteractable(std::string_view path) const;

  // ---- keys and stick ----
  // Down and up in the same frame.
  void PressKey(KeyCode key);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  void SetStick(Vector2 direction);

  // ---- what was heard ----
  // One line per recorded play, one-shot, stop, pause and unpause ("12 OneShot Sound/SFX gem vol=1 ..."),
  // optionally only those of the source object at this path.
  std::vector<std::string> AudioLog(std::string_view source_path = {}) const;
  // How many one-shots of the clip were played.
  int OneShots(std::string_view clip) const;

  InputSystem& input() { return input_; }

 private:
  struct Resolved {
    SceneObject* object = nullptr;
    std::string error;
  };
  // From a root of a loaded scene, or from below the element when one is given.
  Resolved Resolve(std::string_view path, const SceneObject* from = nullptr) const;
  // Why the target cannot be pressed at the point, or empty; without the reason asked for, a refusal
  // is any non-empty text.
  std::string Reachable(SceneObject& target, Vector2 point, bool needs_interactable, bool with_reason) const;
  // The top-most raycast hit at the point, as the first of a full raycast's hits, found by walking the
  // draw order backwards and stopping there.
  const SceneObject* TopHit(Vector2 point) const;
  void Fail(std::string_view op, std::string_view path, const std::string& reason) const;
  // Why the element cannot be pressed at its middle (or at the point given), else empty with the point
  // to press set.
  std::string WhyNotAt(SceneObject& element, const Vector2* at, Vector2* point, bool with_reason) const;
  bool CheckPress(std::string_view op, std::string_view path, Vector2* point, SceneObject** target,
                  const Vector2* at = nullptr);
  // The element form: a failure names the element's path.
  bool CheckPress(std::string_view op, SceneObject& element, Vector2* point);

  World& world_;
  InputSystem& input_;
  Vector2 last_point_;
};

}  // namespace eng
