/*
 * Turns the contact callbacks of the 3D and the 2D world into text lines that a test can compare
 * in order. The overrides all end in one private step, which writes the line and then runs the
 * test's callback, so a test can hide, destroy or throw in the middle of contact delivery. Probes
 * may share one log, which then shows the order of calls between them.
 */
#pragma once
// A component that writes every contact it receives into a log as "Label:Step(Other)" and keeps the
// reports, for the physics tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneObject.h"

namespace eng::testing_physics {

class ContactProbe : public Component, public ContactHandler, public ContactHandler2D {
  ENG_COMPONENT(ContactProbe)

 public:
  ContactProbe(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}

  // Runs after each record, with the step name.
  std::function<void(ContactProbe&, const std::string& step)> onContact;
  std::vector<Collision> collisions;
  std::vector<Collision2D> collisions2D;

  void OnTriggerEnter(Collider& other) override { Record("TriggerEnter", other.gameObject().name()); }
  void OnTriggerExit(Collider& other) override { Record("TriggerExit", other.gameObject().name()); }
  // The report is stored before Record runs, so the callback already finds it in collisions. Exits
  // are logged but not stored.
  void OnCollisionEnter(const Collision& c) override {
    collisions.push_back(c);
    Record("CollisionEnter", c.collider->gameObject().name());
  }
  void OnCollisionExit(const Collision& c) override {
    Record("CollisionExit", c.collider->gameObject().name());
  }
  void OnTriggerEnter2D(Collider2D& other) override { Record("TriggerEnter2D", other.gameObject().name()); }
  void OnTriggerExit2D(Collider2D& other) override { Record("TriggerExit2D", other.gameObject().name()); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    collisions2D.push_back(c);
    Record("CollisionEnter2D", c.collider->gameObject().name());
  }
  void OnCollisionExit2D(const Collision2D& c) override {
    Record("CollisionExit2D", c.collider->gameObject().name());
  }

 private:
  // With a null log the callback still runs. The line is written first, so it stays even when the
  // callback throws.
  void Record(const std::string& step, const std::string& other) {
    if (log_) log_->push_back(label_ + ":" + step + "(" + other + ")");
    if (onContact) onContact(*this, step);
  }
  // Not owned; it must outlive the probe's last contact.
  std::vector<std::string>* log_;
  std::string label_;
};

// One fixed step per frame.
constexpr double kStep = 0.02;

}  // namespace eng::testing_physics
