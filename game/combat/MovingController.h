#pragma once
// Walks the player forward through the mine: moveRate × step along its own forward axis per step
// (the step is speed × the fixed step time), announcing each half unit of steps on onMoveCharacter.
// It owns the run's depth counter and saves it under keys 7 ("{metres}_{bestDepth}") and 8 (the floor).
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/ActionList.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class MovingController : public eng::Component, public ISaveFile {
  ENG_COMPONENT(MovingController)

 public:
  static constexpr float kMaxSpeed = 5;
  // runDistance at which onMoveCharacter is raised.
  static constexpr float kMoveStepDistance = 0.5f;

  MovingController() = default;

  // When not stopped: one step of speed × the fixed step time.
  void Move();
  // Nothing for a step of 0 or less.
  void Move(float step);
  // speed = min(v, 5); extraSpeed = v / 5 from 5 up, else 1.
  void SetSpeed(float v);
  // The depth counter digs on by extraSpeed metres (once per mine advance).
  void AddMoveAmount();
  void Reborn();

  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "MovingController"; }

  float moveRate = 7;
  float speed = 1;
  bool IsStop = false;
  ActionList onMoveCharacter;
  game::MoveAmountController MoveAmountController;
  float extraSpeed = 1;
  float runDistance = 0;
};

}  // namespace game
