/*
 * Ties the squad together: it owns the data managers, publishes them to the data model, and runs
 * the members and the walk on each physics step. Awake builds what depends on the ability set and
 * subscribes the handlers; Init registers the savers and needs Awake to have run. Walking is a
 * loop of events: move steps measure the distance ahead and stop the squad near the rock, and an
 * advance of the mine sets it going again.
 */
#include "game/combat/PlayerController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/CharacterController.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerUnit.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/equipment/WeaponEnhanceManager.h"
#include "game/data/mine/IMineController.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/play/StatManager.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/DamageManager.h"
#include "game/data/units/UnitManager.h"
#include "game/managers/GameManager.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/managers/SaveManager.h"

namespace game {

// These four exist from construction, unlike Stat, Record and damageManager, which need the
// ability set and wait for Awake.
PlayerController::PlayerController()
    : CharacterManager(std::make_unique<game::CharacterManager>()),
      UnitManager(std::make_unique<game::UnitManager>()),
      EquipItemManager(std::make_unique<game::EquipItemManager>()),
      WeaponEnhanceManager(std::make_unique<game::WeaponEnhanceManager>()) {}

PlayerController::~PlayerController() = default;

std::unique_ptr<AbilitySet> PlayerController::CreateAbility() { return std::make_unique<PlayerAbilitySet>(); }

void PlayerController::Awake() {
  // Must come first: the base creates the health gauge, and through the CreateAbility override the
  // PlayerAbilitySet that the objects below are built on.
  JUnit::Awake();
  Stat = std::make_unique<StatManager>(Ability());
  Record = std::make_unique<RecordManager>();
  damageManager = std::make_unique<DamageManager>(Ability(), this);
  // The data model reads the squad's depth, abilities and equipment from now on.
  game::MovingController* moving = MovingController.Get();
  PlayerLinks::Set(moving ? &moving->MoveAmountController : nullptr, &Ability(),
                   eng::CallbackOwner::For(this));
  PlayerLinks::SetEquipment(EquipItemManager.get(), eng::CallbackOwner::For(this));
  PlayerUnit::Set(this, eng::CallbackOwner::For(this));
  if (IMineController* mine = Mine())
    mine->onCurrentTileChanged.Add(eng::Bind<&PlayerController::OnMineAdvanced>(this));
  // The index is the place in the squad; an empty place is skipped without renumbering the members
  // after it.
  for (size_t i = 0; i < trCharacters.size(); ++i)
    if (CharacterController* member = trCharacters[i].Get()) member->Init(static_cast<int32_t>(i));
  if (moving) moving->onMoveCharacter.Add(eng::Bind<&PlayerController::OnMoveStep>(this));
  if (game::Ability* move_speed = Ability().GetAbility(kMoveSpeedCode)) {
    move_speed->onChanged.Add(eng::Bind<&PlayerController::OnMoveSpeedChanged>(this));
    // Called once by hand because the subscription reports only later changes; without it the walk
    // would keep its default speed until the ability next changed.
    OnMoveSpeedChanged();
  }
}

void PlayerController::Init() {
  // A second call would register the same savers and subscribe OnEquipChanged again.
  if (initialised_) return;
  initialised_ = true;
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  // Stat and Record are made in Awake; before that these calls would pass null pointers.
  registry.Register(Stat.get());
  registry.Register(Record.get());
  if (game::MovingController* moving = MovingController.Get()) registry.Register(moving);
  CharacterManager->Setup(*UnitManager);
  registry.Register(UnitManager.get());
  registry.Register(EquipItemManager.get());
  registry.Register(WeaponEnhanceManager.get());
  EquipItemManager->boxManager.Setup();
  EquipItemManager->onChanged.Add(SaveFileRegistry::Refresh<&PlayerController::OnEquipChanged>(this));
}

DamageData PlayerController::GetDamage(const std::string& text, double rate, int32_t kind) {
  // Until Awake has made damageManager, the plain attack × rate of the base stands in for the
  // roll.
  return damageManager ? damageManager->RollDamage(text, rate, kind) : JUnit::GetDamage(text, rate, kind);
}

void PlayerController::Reborn() {
  // Committed while the depth counter still holds this run's metres, which the Reborn call below
  // resets.
  Record->CommitRun();
  if (game::MovingController* moving = MovingController.Get()) moving->Reborn();
  onReborn.Invoke();
}

void PlayerController::ResetPlayer() {
  // The position has to be reset before the events below: onMoveCharacter leads to OnMoveStep,
  // which measures the distance ahead from this z and may stop the squad.
  transform().SetPosition({0, 0, 0});
  for (auto& ref : trCharacters)
    if (CharacterController* member = ref.Get()) member->ResetCharacter();
  if (game::MovingController* moving = MovingController.Get()) {
    moving->onMoveCharacter.Invoke();
    moving->MoveAmountController.RaiseDepthEvents();
  }
}

void PlayerController::FixedUpdate() {
  // This flag halts the members and the walk together. The flag of the same name on
  // MovingController halts only the walk, so a squad standing at the rock still gets UpdateState.
  if (IsStop) return;
  for (auto& ref : trCharacters)
    if (CharacterController* member = ref.Get()) member->UpdateState();
  if (game::MovingController* moving = MovingController.Get()) moving->Move();
}

IMineController* PlayerController::Mine() const {
  GameManager* manager = GameManager::Find();
  return manager ? manager->MineController.get() : nullptr;
}

bool PlayerController::DistanceAhead(float& distance) const {
  IMineController* mine = Mine();
  // Without a mine the distance stays unwritten, and both callers then leave the walking state as
  // it is.
  if (!mine) return false;
  distance = mine->GetDistanceAhead(transform().position().z);
  return true;
}

void PlayerController::OnMoveStep() {
  float d = 0;
  game::MovingController* moving = MovingController.Get();
  // Checked once per half unit of steps, not on every physics step. At moveRate 7 the squad covers
  // at least 3.5 units between checks, so kStopDistance has to leave room for that.
  if (!moving || !DistanceAhead(d) || d > kStopDistance) return;
  moving->IsStop = true;
  SetRun(false);
}

void PlayerController::OnMineAdvanced() {
  float d = 0;
  game::MovingController* moving = MovingController.Get();
  // The counterpart of OnMoveStep: a distance equal to kStopDistance stops the squad and does not
  // release it. Testing moving->IsStop first means an advance during a walk does not touch the
  // animators.
  if (!moving || !moving->IsStop || !DistanceAhead(d) || !(d > kStopDistance)) return;
  moving->IsStop = false;
  SetRun(true);
}

void PlayerController::SetRun(bool run) {
  for (auto& ref : trCharacters)
    if (CharacterController* member = ref.Get())
      if (eng::Animator* animator = member->Animator.Get())
        animator->SetBool(CharacterController::kRunParameter, run);
}

void PlayerController::OnMoveSpeedChanged() {
  game::MovingController* moving = MovingController.Get();
  game::Ability* move_speed = Ability().GetAbility(kMoveSpeedCode);
  // SetSpeed splits the value at its cap: an ability value of 6 walks at 5 and digs with
  // extraSpeed 1.2.
  if (moving && move_speed) moving->SetSpeed(static_cast<float>(move_speed->Value()));
}

void PlayerController::OnEquipChanged() {
  // Equipment is shared by the squad, so one change is passed on to every character present.
  for (Character* character : CharacterManager->GetCharacters())
    if (character) character->unitChanged.Invoke();
}

}  // namespace game
