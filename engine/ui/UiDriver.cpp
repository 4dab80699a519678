/*
 * Plays a user's part on a UI: it finds objects by path, checks that a press would really reach
 * them, and queues input events for them. Path lookups go through Resolve, and the checked presses
 * go through CheckPress, WhyNotAt and Reachable, which yield an empty string for yes and a reason
 * for no. Gestures are queued rather than applied to the widget, and last_point_ remembers where
 * the pointer was left for a later Release. Failed operations are reported through Fail, while
 * Find, CenterOf and the pressable queries stay silent.
 */
#include "engine/ui/UiDriver.h"

#include "engine/audio/AudioSystem.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectPath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string PointText(Vector2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", p.x, p.y);
  return buf;
}

bool InSubtree(const SceneObject* o, const SceneObject& root) {
  return o && (o == &root || o->IsDescendantOf(root));
}

// A disabled canvas on the object itself hides it and everything under it.
bool DisabledCanvasOn(const SceneObject& o) {
  for (const auto& component : o.components())
    if (const auto* c = dynamic_cast<const Canvas*>(component.get()); c && !c->enabled()) return true;
  return false;
}

// The raycast walk of one canvas read backwards: the children last to first, then the object's own
// graphics last to first, so the first hit met is the one drawn on top. Rects are brought in line
// parents first, as the forward walk does.
const SceneObject* TopIn(const SceneObject& o, Vector2 point, RectPath& path) {
  // An inactive or dying object takes its whole subtree out of the search, and so does a disabled
  // canvas just below.
  if (!o.activeInHierarchy() || o.IsDestroying()) return nullptr;
  const RectTransform* rt = RectTransform::Find(o);
  const auto& components = o.components();
  if (rt) {
    // The kinds run parallel to the components, index for index, which spares a type test per
    // component.
    const auto& kinds = rt->ComponentKinds();
    for (size_t i = 0; i < kinds.size(); ++i)
      if (kinds[i] == RectTransform::UiKind::kCanvas && !components[i]->enabled()) return nullptr;
  } else {
    for (const auto& c : components)
      if (IsExactly<Canvas>(*c) && !c->enabled()) return nullptr;
  }
  // Sync comes before the recursion because the children's rects build on this one.
  if (rt) rt->Sync();
  path.Push(o, rt);
  const SceneObject* hit = nullptr;
  const auto& children = o.children();
  for (auto it = children.rbegin(); it != children.rend() && !hit; ++it) hit = TopIn(**it, point, path);
  // Without a rect no graphic of the object covers a point.
  for (size_t i = components.size(); i-- > 0 && !hit && rt;) {
    // Just graphics pass this test, which is what makes the static cast below valid.
    if (rt->ComponentKinds()[i] != RectTransform::UiKind::kGraphic) continue;
    const auto* g = static_cast<const Graphic*>(components[i].get());
    if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
    path.BringInLine();
    if (!path.TopContainsPoint()) continue;
    // A graphic whose groups let raycasts through is not a hit, so the search goes on to what lies
    // beneath it.
    if (CanvasGroup::Evaluate(o).blocksRaycasts) hit = &o;
  }
  // Every Push needs its Pop, also after a hit; the early returns above all come before the Push.
  path.Pop();
  return hit;
}

// Why no graphic of the element's subtree was hit at the point: a canvas group under it that lets no
// raycasts through, looked for in the order a depth-first stack meets it (the last child first).
std::string WhyNoneHit(const SceneObject& o, Vector2 point) {
  // An empty result means that no group was to blame, and the caller then words its own reason.
  if (!o.activeInHierarchy()) return {};
  for (const auto& component : o.components()) {
    const auto* g = dynamic_cast<const Graphic*>(component.get());
    // Graphics that could not be hit at this point anyway are passed over, so a group is blamed
    // just where it made the difference.
    if (!g || !g->isActiveAndEnabled() || !g->raycastTarget() || !UiSystem::Covers(*g, point)) continue;
    const auto groups = CanvasGroup::Evaluate(o);
    if (!groups.blocksRaycasts)
      return "blocked: canvas group on " + Quoted(groups.raycastsOffBy->gameObject().Path()) +
             " does not let raycasts through";
  }
  const auto& children = o.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (std::string why = WhyNoneHit(**it, point); !why.empty()) return why;
  return {};
}
}  // namespace

namespace {
// One handler serves all drivers in the process; as a function-local static it is built on first
// use.
UiDriver::FailureHandler& Handler() {
  static UiDriver::FailureHandler handler;
  return handler;
}
}  // namespace

UiDriver::UiDriver(World& world) : world_(world), input_(world.System<InputSystem>()) {}

void UiDriver::SetFailureHandler(FailureHandler handler) { Handler() = std::move(handler); }

void UiDriver::Fail(std::string_view op, std::string_view path, const std::string& reason) const {
  const std::string text = "UiDriver " + std::string(op) + "(" + Quoted(path) + "): " + reason;
  // An empty handler sends the failure to the log, so setting an empty one restores logging.
  if (Handler()) {
    Handler()(text);
  } else {
    Log::Error(text);
  }
}

// ---------------------------------------------------------------- finding

UiDriver::Resolved UiDriver::Resolve(std::string_view path, const SceneObject* from) const {
  // Walks the path one segment at a time, "Menu/Play" being the root "Menu" and then its child
  // "Play". Inactive objects are found too; among equal names the first one not being destroyed
  // wins, with no turning back if the rest of the path fails under it.
  Resolved out;
  if (path.empty()) {
    out.error = "empty path";
    return out;
  }
  const SceneObject* current = from;
  SceneObject* found = nullptr;
  size_t start = 0;
  // Equality is let in so that a trailing slash is caught: "Menu/" has start 5 and size 5, giving
  // an empty segment and an error.
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view name =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // The segments found so far, for the failure texts.
    const std::string_view done = path.substr(0, start == 0 ? 0 : start - 1);
    if (name.empty()) {
      out.error = "empty segment after " + Quoted(done);
      return out;
    }
    SceneObject* next = nullptr;
    // Without a starting object the first segment names a root, looked for in the loaded scenes in
    // turn.
    if (!current) {
      for (Scene* s : world_.LoadedScenes()) {
        for (SceneObject* r : s->roots)
          if (!r->IsDestroying() && r->name() == name) {
            next = r;
            break;
          }
        if (next) break;
      }
      if (!next) {
        out.error = "no root object " + Quoted(name);
        return out;
      }
    } else {
      for (SceneObject* c : current->children())
        if (!c->IsDestroying() && c->name() == name) {
          next = c;
          break;
        }
      if (!next) {
        out.error = "no " + Quoted(name) + " under " + Quoted(done);
        return out;
      }
    }
    current = found = next;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  out.object = found;
  return out;
}

SceneObject* UiDriver::Find(std::string_view path) const { return Resolve(path).object; }

SceneObject* UiDriver::Find(const SceneObject& from, std::string_view path) const {
  return Resolve(path, &from).object;
}

// Unlike Find, a miss here is reported as a failure as well as returned as null.
SceneObject* UiDriver::Get(std::string_view path) const {
  Resolved r = Resolve(path);
  if (!r.object) Fail("Get", path, r.error);
  return r.object;
}

Vector2 UiDriver::CenterOf(std::string_view path) const {
  const SceneObject* o = Find(path);
  // A missing object gives the zero vector, which cannot be told from a real centre at the origin.
  return o ? CenterOf(*o) : Vector2{};
}

Vector2 UiDriver::CenterOf(const SceneObject& element) const {
  const RectTransform* rt = RectTransform::Find(element);
  if (!rt) return {};
  const Vector3 c = rt->WorldCenter();
  return {c.x, c.y};
}

// ---------------------------------------------------------------- checks

std::string UiDriver::Reachable(SceneObject& target, Vector2 point, bool needs_interactable,
                                bool with_reason) const {
  // Without a reason asked for, a refusal is a one-letter mark: nothing is composed.
  const auto refuse = [with_reason](auto&& reason) -> std::string {
    // The reason arrives as a callable and runs just when asked for, so a plain yes-or-no query
    // builds no paths or messages.
    return with_reason ? std::string(reason()) : std::string(1, '-');
  };
  if (!target.activeInHierarchy()) {
    return refuse([&] {
      const SceneObject* hidden = &target;
      // The loop keeps overwriting on its way up, so the outermost switched-off ancestor is named:
      // the one to activate first.
      for (const SceneObject* o = &target; o; o = o->parent())
        if (!o->activeSelf()) hidden = o;
      return hidden == &target ? std::string("is inactive") : Quoted(hidden->Path()) + " is inactive";
    });
  }
  const Canvas* canvas = Canvas::Of(target);
  if (!canvas) return refuse([] { return "is not on a canvas"; });
  // Canvases on ancestors count too, since a disabled one hides everything below it.
  for (const SceneObject* o = &target; o; o = o->parent())
    if (DisabledCanvasOn(*o)) return refuse([o] { return "canvas " + Quoted(o->Path()) + " is disabled"; });
  if (canvas->rootCanvas().renderMode() == RenderMode::WorldSpace)
    return refuse([] { return "is on a world-space canvas"; });
  if (needs_interactable) {
    // Only the target's own components are looked at; an element without a selectable passes and
    // just has to be hit.
    for (const auto& component : target.components()) {
      const auto* s = dynamic_cast<const Selectable*>(component.get());
      if (!s) continue;
      if (!s->enabled()) return refuse([s] { return "its " + std::string(s->TypeName()) + " is disabled"; });
      if (!s->interactable()) return refuse([] { return "is not interactable"; });
      const auto groups = CanvasGroup::Evaluate(target);
      if (!groups.interactable)
        return refuse([&groups] {
          return "is not interactable: canvas group on " +
                 Quoted(groups.notInteractableBy->gameObject().Path());
        });
    }
  }
  // The usual answer, a press that lands on the element, needs only the top-most hit; so does a refusal
  // without its reason.
  if (InSubtree(TopHit(point), target)) return {};
  if (!with_reason) return "-";
  // The slow path starts here: the full hit list is needed to tell a covered element from one that
  // was not hit at all.
  const auto hits = input_.RaycastAll(point);
  const SceneObject* top = hits.empty() ? nullptr : hits.front().object();
  if (InSubtree(top, target)) return {};
  // The target is in the list but not at its front, so whatever is at the front covers it.
  for (const auto& h : hits)
    if (InSubtree(h.object(), target)) return "covered by " + Quoted(top->Path());
  // Nothing of it was hit: find out why.
  std::string why = WhyNoneHit(target, point);
  // A blocking group is the more exact cause, so it goes before the general message that there is
  // no raycast target.
  if (!why.empty()) return why;
  if (top) return "no raycast target of it at " + PointText(point) + "; covered by " + Quoted(top->Path());
  return "no raycast target at " + PointText(point);
}

const SceneObject* UiDriver::TopHit(Vector2 point) const {
  UiSystem& ui = world_.System<UiSystem>();
  ui.OnInput();  // the layout a raycast would refresh after a change of screen size
  const std::vector<Canvas*> order = ui.DrawOrder();
  // The draw order is walked from its end, so the canvas drawn last is asked first and the first
  // hit settles it.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    RectPath path((*it)->gameObject(), point);
    if (const SceneObject* hit = TopIn((*it)->gameObject(), point, path)) return hit;
  }
  return nullptr;
}

std::string UiDriver::WhyNotAt(SceneObject& element, const Vector2* at, Vector2* point,
                               bool with_reason) const {
  // The ancestors are checked as well, since an element goes down with a parent that is being
  // destroyed.
  for (const SceneObject* o = &element; o; o = o->parent())
    if (o->IsDestroying()) {
      if (!with_reason) return "-";
      return o == &element ? "is destroyed" : Quoted(o->Path()) + " is destroyed";
    }
  const RectTransform* rt = RectTransform::Find(element);
  if (!rt) return "has no rect transform";
  Vector2 p;
  // A given point replaces the centre; SetSlider uses this to press at the place of a value.
  if (at) {
    p = *at;
  } else {
    const Vector3 c = rt->WorldCenter();
    p = {c.x, c.y};
  }
  std::string why = Reachable(element, p, true, with_reason);
  // The point is written on success alone, so callers must not use theirs after a refusal.
  if (why.empty()) *point = p;
  return why;
}

std::string UiDriver::WhyNotPressable(std::string_view path) const {
  Resolved r = Resolve(path);
  if (!r.object) return r.error;
  return WhyNotPressable(*r.object);
}

std::string UiDriver::WhyNotPressable(SceneObject& element) const {
  // The point is required by WhyNotAt but dropped here; nothing is queued.
  Vector2 p;
  return WhyNotAt(element, nullptr, &p, true);
}

bool UiDriver::IsPressable(SceneObject& element) const {
  // Leaving out the reason lets Reachable stop at the top-most hit, which makes this the cheaper
  // query for frequent use.
  Vector2 p;
  return WhyNotAt(element, nullptr, &p, false).empty();
}

// The gate before a gesture by path: a false return has already been reported under the caller's
// operation name, so callers just return. The target is written on success alone and may be null
// when not wanted.
bool UiDriver::CheckPress(std::string_view op, std::string_view path, Vector2* point, SceneObject** target,
                          const Vector2* at) {
  Resolved r = Resolve(path);
  if (!r.object) {
    Fail(op, path, r.error);
    return false;
  }
  const std::string why = WhyNotAt(*r.object, at, point, true);
  if (!why.empty()) {
    Fail(op, path, why);
    return false;
  }
  if (target) *target = r.object;
  return true;
}

bool UiDriver::CheckPress(std::string_view op, SceneObject& element, Vector2* point) {
  const std::string why = WhyNotAt(element, nullptr, point, true);
  if (!why.empty()) {
    Fail(op, element.Path(), why);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- pointer

bool UiDriver::Click(std::string_view path) {
  Vector2 p;
  if (!CheckPress("Click", path, &p, nullptr)) return false;
  // Down and up share one point, so the pair has no movement between them.
  input_.QueuePointerDown(p);
  input_.QueuePointerUp(p);
  last_point_ = p;
  return true;
}

bool UiDriver::Click(SceneObject& element) {
  Vector2 p;
  if (!CheckPress("Click", element, &p)) return false;
  input_.QueuePointerDown(p);
  input_.QueuePointerUp(p);
  last_point_ = p;
  return true;
}

bool UiDriver::Press(std::string_view path) {
  Vector2 p;
  if (!CheckPress("Press", path, &p, nullptr)) return false;
  // No release is queued, so the pointer stays down until the caller releases it.
  input_.QueuePointerDown(p);
  last_point_ = p;
  return true;
}

// Releases where the driver last left the pointer, without checking what lies there.
void UiDriver::Release() { input_.QueuePointerUp(last_point_); }

bool UiDriver::Release(std::string_view path) {
  Resolved r = Resolve(path);
  if (!r.object) {
    Fail("Release", path, r.error);
    return false;
  }
  // A release needs only a rect, not reachability: the pointer may be let go over something
  // covered or not interactable.
  const RectTransform* rt = RectTransform::Find(*r.object);
  if (!rt) {
    Fail("Release", path, "has no rect transform");
    return false;
  }
  const Vector3 c = rt->WorldCenter();
  last_point_ = {c.x, c.y};
  input_.QueuePointerUp(last_point_);
  return true;
}

bool UiDriver::Drag(std::string_view path, Vector2 to) {
  Vector2 p;
  if (!CheckPress("Drag", path, &p, nullptr)) return false;
  // Only the start is checked; the end point is used as given and may lie off the element. The
  // move must stand between down and up to be part of the drag.
  input_.QueuePointerDown(p);
  input_.QueuePointerMove(to);
  input_.QueuePointerUp(to);
  last_point_ = to;
  return true;
}

bool UiDriver::Drag(SceneObject& element, Vector2 to) {
  Vector2 p;
  if (!CheckPress("Drag", element, &p)) return false;
  input_.QueuePointerDown(p);
  input_.QueuePointerMove(to);
  input_.QueuePointerUp(to);
  last_point_ = to;
  return true;
}

// Queues a press at a bare point with no element and no check, so it cannot report a miss.
void UiDriver::Tap(Vector2 point) {
  input_.QueuePointerDown(point);
  input_.QueuePointerUp(point);
  last_point_ = point;
}

// ---------------------------------------------------------------- widgets

bool UiDriver::SetToggle(std::string_view path, bool on) {
  SceneObject* o = Find(path);
  Toggle* toggle = o ? o->GetComponent<Toggle>() : nullptr;
  // A missing object is let through here, because CheckPress resolves the path again and reports
  // the exact segment that failed.
  if (o && !toggle) {
    Fail("SetToggle", path, "has no toggle");
    return false;
  }
  // The state is already right and a click would flip it away, so none is queued; the toggle must
  // still be pressable for the call to succeed.
  if (toggle && toggle->isOn() == on) {
    const std::string why = WhyNotPressable(path);
    if (!why.empty()) Fail("SetToggle", path, why);
    return why.empty();
  }
  Vector2 p;
  if (!CheckPress("SetToggle", path, &p, nullptr)) return false;
  input_.QueuePointerDown(p);
  input_.QueuePointerUp(p);
  last_point_ = p;
  return true;
}

bool UiDriver::SetSlider(std::string_view path, float value) {
  SceneObject* o = Find(path);
  Slider* slider = o ? o->GetComponent<Slider>() : nullptr;
  if (o && !slider) {
    Fail("SetSlider", path, "has no slider");
    return false;
  }
  // The value becomes a screen point and is set by a press there, so the result passes through the
  // slider's own clamping and rounding.
  Vector2 at = slider ? slider->ScreenPointForValue(value) : Vector2{};
  Vector2 p;
  if (!CheckPress("SetSlider", path, &p, nullptr, slider ? &at : nullptr)) return false;
  input_.QueuePointerDown(p);
  input_.QueuePointerUp(p);
  last_point_ = p;
  return true;
}

bool UiDriver::SetInput(std::string_view path, std::string text) {
  SceneObject* o = Find(path);
  if (o && !o->GetComponent<InputField>()) {
    Fail("SetInput", path, "has no input field");
    return false;
  }
  Vector2 p;
  if (!CheckPress("SetInput", path, &p, nullptr)) return false;
  // The click is queued ahead of the text, so that the field has been pressed before the text
  // arrives.
  input_.QueuePointerDown(p);
  input_.QueuePointerUp(p);
  input_.QueueText(std::move(text));
  last_point_ = p;
  return true;
}

// ---------------------------------------------------------------- reading

std::string UiDriver::Text(std::string_view path) const {
  Resolved r = Resolve(path);
  if (!r.object) {
    Fail("Text", path, r.error);
    return {};
  }
  // A text component takes precedence over an input field on the same object.
  if (const TextBase* t = r.object->GetComponent<TextBase>()) return t->visibleText();
  if (const InputField* f = r.object->GetComponent<InputField>()) return f->text();
  Fail("Text", path, "has no text");
  return {};
}

std::string UiDriver::RawText(std::string_view path) const {
  Resolved r = Resolve(path);
  if (!r.object) {
    Fail("RawText", path, r.error);
    return {};
  }
  // Differs from Text for text components, where colour tags are kept; an input field gives the
  // same string in both.
  if (const TextBase* t = r.object->GetComponent<TextBase>()) return t->text();
  if (const InputField* f = r.object->GetComponent<InputField>()) return f->text();
  Fail("RawText", path, "has no text");
  return {};
}

bool UiDriver::IsShown(std::string_view path) const {
  Resolved r = Resolve(path);
  if (!r.object) {
    Fail("IsShown", path, r.error);
    return false;
  }
  return IsShown(*r.object);
}

// Looks at activity and canvases alone, so an element that is covered or off the screen still
// counts as shown.
bool UiDriver::IsShown(const SceneObject& element) const {
  if (!element.activeInHierarchy()) return false;
  for (const SceneObject* o = &element; o; o = o->parent())
    if (DisabledCanvasOn(*o)) return false;
  return true;
}

bool UiDriver::IsInteractable(std::string_view path) const {
  Resolved r = Resolve(path);
  if (!r.object) {
    Fail("IsInteractable", path, r.error);
    return false;
  }
  const Selectable* s = r.object->GetComponent<Selectable>();
  if (!s) {
    Fail("IsInteractable", path, "has no selectable widget");
    return false;
  }
  // Covers the widget's flag and its canvas groups, not whether a press would land;
  // WhyNotPressable answers that.
  return s->IsInteractable();
}

// ---------------------------------------------------------------- keys

void UiDriver::PressKey(KeyCode key) {
  // Both events are queued at once; use KeyDown and KeyUp to hold a key in between.
  input_.QueueKeyDown(key);
  input_.QueueKeyUp(key);
}

void UiDriver::KeyDown(KeyCode key) { input_.QueueKeyDown(key); }
void UiDriver::KeyUp(KeyCode key) { input_.QueueKeyUp(key); }
void UiDriver::SetStick(Vector2 direction) { input_.QueueStick(direction); }

std::vector<std::string> UiDriver::AudioLog(std::string_view source_path) const {
  return world_.System<AudioSystem>().EventLines(source_path);
}

int UiDriver::OneShots(std::string_view clip) const {
  return world_.System<AudioSystem>().Count(AudioEventKind::kOneShot, clip);
}

}  // namespace eng
