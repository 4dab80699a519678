/*
 * Turns the input system's world taps into pointer handler calls on scene objects: OnTap finds the
 * target with HitAt and Deliver calls its handlers, while pressed_ carries the object from a down
 * to its release.
 */
#include "engine/physics/WorldTaps.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"

namespace eng {

WorldTaps::WorldTaps(World& world) : world_(world) {
  world.System<InputSystem>().SetWorldTapHandler(
      [this](const PointerEventData& data, PointerAction action) { OnTap(data, action); });
}

SceneObject* WorldTaps::HitAt(Vector2 screen_point) const {
  Camera* camera = Camera::Main(world_);
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay({screen_point.x, screen_point.y, 0});
  return PhysicsSystem::Of(world_).RaycastNearest(ray, camera->farClipPlane());
}

namespace {
template <class Handler, class Call>
void Deliver(World& world, SceneObject& target, const char* step, Call call) {
  // Receivers are gathered before the first call, because a handler may add or remove components
  // and upset a walk over them; each is checked again just before its turn.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target.components())
    if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) receivers.emplace_back(c.get());
  for (const auto& r : receivers) {
    Component* c = r.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    world.RunContained([&] { return target.name() + " " + step; }, [&] { call(*dynamic_cast<Handler*>(c)); });
  }
}
}  // namespace

void WorldTaps::OnTap(const PointerEventData& data, PointerAction action) {
  if (action == PointerAction::Down) {
    SceneObject* hit = HitAt(data.position);
    // A miss stores null, so the release that follows reaches nothing.
    pressed_ = hit;
    if (hit) Deliver<IPointerDownHandler>(world_, *hit, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    return;
  }
  // Any action other than Down counts as the release.
  SceneObject* pressed = pressed_.Get();
  // Cleared before the handlers run, so one press serves one release at most.
  pressed_.Reset();
  if (!pressed || !pressed->activeInHierarchy() || pressed->IsDestroying()) return;
  Deliver<IPointerUpHandler>(world_, *pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // The up handlers may have unregistered the object, so this is checked before the new ray.
  if (pressed->IsRegistered() && HitAt(data.position) == pressed)
    Deliver<IPointerClickHandler>(world_, *pressed, "OnPointerClick",
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace eng
