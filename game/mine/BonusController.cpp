/*
 * Runs the supply plane as a loop driven by its object's active state, which is also the sole
 * record of whether a plane is flying. ScheduleNext starts a wait, ActiveBonus launches or puts
 * the launch off, and Update reads taps and moves the plane. OpenReward or the flight's end hides
 * the object, and OnDisable then decides whether to wait, relaunch or leave the next step to
 * onGetBonuse. Subscriptions are dropped one frame late because their handlers run inside the
 * notice they listen to.
 */
#include "game/mine/BonusController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/task/Task.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSceneManager.h"
#include "game/core/WaitCache.h"
#include "game/data/core/RandomUtil.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/managers/GameManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/modes/UI_BonusBox.h"

namespace game {

namespace {

struct BonusEvents {
  ActionList onGetBonuse;
};

TutorialManager* Tutorial() {
  GameManager* game = GameManager::Find();
  return game ? game->TutorialManager.get() : nullptr;
}

// Without a tutorial manager every guide step counts as reached.
bool IsGuideReached() {
  const TutorialManager* tutorial = Tutorial();
  return !tutorial || tutorial->IsCompletedOrCurrent(BonusController::kGuideStep);
}

UI_BonusBox* BonusBox() {
  UI_Manager* manager = UI_Manager::Find();
  return manager ? manager->UI_BonusBox.As<UI_BonusBox>().Get() : nullptr;
}

// Without a coroutine manager the action is dropped, not run at once.
void AfterFrame(eng::Action action) {
  if (JCoroutineManager* routines = JCoroutineManager::Find())
    routines->AddOnEventAfterFrame(std::move(action));
}

// On the task manager: a plane that is gone when the wait ends launches nothing.
eng::Task<> WaitAndActivate(eng::Ref<BonusController> controller, float seconds) {
  const eng::Wait& wait = WaitCache::Instance().WaitSeconds(seconds);
  co_await wait;
  if (controller) controller->ActiveBonus();
}

}  // namespace

ActionList& BonusController::onGetBonuse() { return Singleton<BonusEvents>::Instance().onGetBonuse; }

// Starts no wait itself: the first comes from a tutorial change that finds the guide step reached,
// or from an outside call.
void BonusController::Init() {
  onGetBonuse().Add(eng::Bind<&BonusController::ScheduleNext>(this));
  if (TutorialManager* tutorial = Tutorial())
    guide_ += tutorial->onChanged.Subscribe(eng::Bind<&BonusController::OnGuideProgress>(this));
}

void BonusController::OnGuideProgress() {
  if (!IsGuideReached()) return;
  // Clearing guide_ here would change the subscriptions of onChanged while it is being raised. A
  // further change in the same frame merely restarts the wait.
  AfterFrame(eng::Bind<&BonusController::StopWatchingTutorial>(this));
  ScheduleNext();
}

void BonusController::StopWatchingTutorial() { guide_.Clear(); }

void BonusController::ScheduleNext() {
  const int32_t seconds = RandomUtil::Range(kMinWaitSeconds, kMaxWaitSeconds);
  // A taken reward and OnDisable can both ask for a wait; the shared key keeps that from becoming
  // two launches.
  if (JCoroutineManager* routines = JCoroutineManager::Find())
    routines->StartCoroutineMono(kWaitRoutine, WaitAndActivate(this, static_cast<float>(seconds)));
}

bool BonusController::IsShown() const { return gameObject().activeInHierarchy(); }

bool BonusController::IsAutoBonus() {
  const GameManager* game = GameManager::Find();
  return game && game->ShopDataManager && game->ShopDataManager->IsProductBought(kAutoBonusProduct);
}

// Each deferral leads back here, so every condition is tested afresh. The product check comes
// last, which makes an automatic reward wait for the tutorial box and the scene as well.
void BonusController::ActiveBonus() {
  if (IsShown()) return;
  if (const ITutorialBox* box = TutorialViews::Box(); box && box->Forced()) {
    if (TutorialManager* tutorial = Tutorial())
      retry_ += tutorial->onChanged.Subscribe(eng::Bind<&BonusController::RetryWhenUnforced>(this));
    return;
  }
  JSceneManager* scenes = JSceneManager::Instance();
  const bool in_scene = scenes ? scenes->IsSceneNow(kBonusScene) : world().ActiveSceneName() == kBonusScene;
  if (!in_scene) {
    if (scenes) {
      scenes->AddListOnScene(kBonusScene, eng::Bind<&BonusController::ActiveBonus>(this));
    } else {
      eng::Log::Error("BonusController: no scene manager to wait for the mine scene");
    }
    return;
  }
  if (IsAutoBonus()) {
    OpenReward();
    return;
  }
  gameObject().SetActive(true);
  // Both start values, -10 and -19, lie inside kLeaveX; a start at 20 or beyond would be hidden by
  // the first Move. Without a parent offset the crossing takes about 30 or 39 s at speed 1.
  transform().SetLocalPosition({IsGuideReached() ? kStartX : kStartXEarly, kStartY, kStartZ});
  speedX = 1;
  speedYLimit = world().Random().Range(kMinBob, kMaxBob);
  isRising = true;
  speedY = 0;
}

void BonusController::RetryWhenUnforced() {
  // Tested before ActiveBonus, which would otherwise add another subscription to retry_ on each
  // tutorial change while the box is still forced.
  if (const ITutorialBox* box = TutorialViews::Box(); box && box->Forced()) return;
  ActiveBonus();
  AfterFrame(eng::Bind<&BonusController::StopRetry>(this));
}

void BonusController::StopRetry() { retry_.Clear(); }

void BonusController::OpenReward() {
  const TutorialManager* tutorial = Tutorial();
  int32_t code = kWeaponBoxCode;
  int32_t amount = kWeaponBoxAmount;
  // The running guide step gives diamonds without a roll. Otherwise the second roll covers only
  // the remaining 90%, so the odds are 10% diamonds, 27% timers and 63% weapon boxes.
  if ((tutorial && tutorial->GetStepCounter(kGuideStep) == kGuideRunning) || RandomUtil::RollPercent(10)) {
    code = kDiamondCode;
    amount = kDiamondAmount;
  } else if (RandomUtil::RollPercent(30)) {
    code = kTimerCode;
    amount = kTimerAmount;
  }
  if (UI_BonusBox* box = BonusBox()) {
    box->OpenBonus(code, amount);
  } else {
    eng::Log::Error("BonusController: no bonus box");
  }
  // Has to follow OpenBonus: hiding the plane leads to OnDisable, which holds back the next wait
  // only if it finds the box already open.
  gameObject().SetActive(false);
}

void BonusController::Update() {
  CheckTouch();
  // Asked after CheckTouch, since a tap may just have hidden the plane.
  if (IsShown()) Move(world().Clock().deltaTime());
}

void BonusController::CheckTouch() {
  const eng::InputSystem& input = world().System<eng::InputSystem>();
  const bool pressed = input.GetMouseButtonDown(0) ||
                       (input.touchCount() > 0 && input.GetTouch(0).phase == eng::TouchPhase::Began);
  if (!pressed) return;
  const eng::Camera* camera = eng::Camera::Main(world());
  if (!camera) return;
  const eng::Ray ray = camera->ScreenPointToRay(input.mousePosition());
  const auto hit = eng::PhysicsSystem::Of(world()).Raycast(ray.origin, ray.direction, kTouchDistance,
                                                           eng::LayerBit(gameObject().layer()));
  // Other objects may share the plane's layer, so the hit must be on this very object.
  if (hit && hit->collider && &hit->collider->gameObject() == &gameObject()) OpenReward();
}

// The vertical speed changes by 1 per second between the limits. With a limit of 2 the plane
// climbs about 4 units in 4 s and sinks back in the next 4, so it bobs above its start height.
void BonusController::Move(float dt) {
  transform().Translate({speedX * dt, speedY * dt, 0});
  if (isRising) {
    speedY += dt;
    if (speedY >= speedYLimit) isRising = false;
  } else {
    speedY -= dt;
    if (speedY <= -speedYLimit) isRising = true;
  }
  if (std::fabs(transform().position().x) >= kLeaveX) gameObject().SetActive(false);
}

void BonusController::ActiveBonusAfterFrame() { AfterFrame(eng::Bind<&BonusController::ActiveBonus>(this)); }

void BonusController::OnDisable() {
  if (gameObject().IsDestroying()) return;
  if (const UI_BonusBox* box = BonusBox(); box && box->gameObject().activeInHierarchy()) return;
  const TutorialManager* tutorial = Tutorial();
  if (tutorial && tutorial->IsCurrentStep(kGuideStep)) {
    // Put off by a frame because the object is still being deactivated here, and ActiveBonus would
    // activate it again.
    ActiveBonusAfterFrame();
    return;
  }
  ScheduleNext();
}

}  // namespace game
