/*
 * Drives the UI by object paths, much as a player would. A checked press resolves its path, makes
 * sure a pointer at the chosen point would reach the object, and only then queues events on the
 * input system; nothing here steps the world. Refusals go through one handler shared by all
 * drivers, and the method then returns false, null or an empty text. The last pointer position is
 * remembered, so a release without a path lands where the pointer was left.
 */
#include "engine/testing/UiDriver.h"

#include "engine/audio/AudioSystem.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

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
}  // namespace

namespace {
UiDriver::FailureHandler& Handler() {
  // A function-local static is built on first use, so a handler can be installed from the static
  // initialiser of another source file, whatever order those run in.
  static UiDriver::FailureHandler handler;
  return handler;
}
}  // namespace

UiDriver::UiDriver(World& world) : world_(world), input_(world.System<InputSystem>()) {}

void UiDriver::SetFailureHandler(FailureHandler handler) { Handler() = std::move(handler); }

void UiDriver::Fail(std::string_view op, std::string_view path, const std::string& reason) const {
  const std::string text = "UiDriver " + std::string(op) + "(" + Quoted(path) + "): " + reason;
  if (Handler()) {
    Handler()(text);
  } else {
    Log::Error(text);
  }
}

// ---------------------------------------------------------------- finding

UiDriver::Resolved UiDriver::Resolve(std::string_view path) const {
  // Walks the path one segment at a time: "A/B" looks for a root A in the loaded scenes, then for
  // a child B of it. Objects being destroyed are skipped. The first match is final: if the first
  // of two roots named A has no B, the path fails even when the second has one.
  Resolved out;
  if (path.empty()) {
    out.error = "empty path";
    return out;
  }
  std::string done;
  SceneObject* current = nullptr;
  size_t start = 0;
  // The bound includes the size so that a trailing slash yields one more, empty segment: for "A/"
  // start becomes 2, equal to the size, and the path is refused instead of being read as "A".
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view name =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (name.empty()) {
      out.error = "empty segment after " + Quoted(done);
      return out;
    }
    SceneObject* next = nullptr;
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
    current = next;
    done = done.empty() ? std::string(name) : done + "/" + std::string(name);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  out.object = current;
  return out;
}

// Silent when nothing is found, where Get reports the failure.
SceneObject* UiDriver::Find(std::string_view path) const { return Resolve(path).object; }

SceneObject* UiDriver::Get(std::string_view path) const {
  Resolved r = Resolve(path);
  if (!r.object) Fail("Get", path, r.error);
  return r.object;
}

// Gives a default point, without reporting anything, when the object is missing or has no rect
// transform.
Vector2 UiDriver::CenterOf(std::string_view path) const {
  SceneObject* o = Find(path);
  const RectTransform* rt = o ? RectTransform::Find(*o) : nullptr;
  if (!rt) return {};
  const Vector3 c = rt->WorldCenter();
  return {c.x, c.y};
}

// ---------------------------------------------------------------- checks

std::string UiDriver::Reachable(SceneObject& target, Vector2 point, bool needs_interactable) const {
  // The result is empty when a pointer at the point would reach the target, otherwise the reason
  // why not. The state checks come before the raycast because they name the cause more directly
  // than a missed hit could.
  if (!target.activeInHierarchy()) {
    const SceneObject* hidden = &target;
    // The last match on the way up is kept, so with both a panel and its parent switched off it is
    // the parent that gets named.
    for (const SceneObject* o = &target; o; o = o->parent())
      if (!o->activeSelf()) hidden = o;
    return hidden == &target ? "is inactive" : Quoted(hidden->Path()) + " is inactive";
  }
  const Canvas* canvas = Canvas::Of(target);
  if (!canvas) return "is not on a canvas";
  // Canvases can be nested, so those of every ancestor are checked, not just the one the target
  // belongs to.
  for (const SceneObject* o = &target; o; o = o->parent())
    for (const Canvas* c : o->GetComponents<Canvas>())
      if (!c->enabled()) return "canvas " + Quoted(o->Path()) + " is disabled";
  if (canvas->rootCanvas().renderMode() == RenderMode::WorldSpace) return "is on a world-space canvas";
  if (needs_interactable) {
    // An object without a selectable passes this loop untouched, so a plain raycast target can be
    // pressed too.
    for (const Selectable* s : target.GetComponents<Selectable>()) {
      if (!s->enabled()) return "its " + std::string(s->TypeName()) + " is disabled";
      if (!s->interactable()) return "is not interactable";
      const auto groups = CanvasGroup::Evaluate(target);
      if (!groups.interactable)
        return "is not interactable: canvas group on " +
               Quoted(groups.notInteractableBy->gameObject().Path());
    }
  }
  const auto hits = input_.RaycastAll(point);
  const SceneObject* top = hits.empty() ? nullptr : hits.front().object();
  // A hit on a descendant counts as well, since a label often lies over the button it belongs to.
  if (InSubtree(top, target)) return {};
  for (const auto& h : hits)
    if (InSubtree(h.object(), target)) return "covered by " + Quoted(top->Path());
  // Nothing of it was hit: find out why.
  std::vector<const SceneObject*> stack{&target};
  // Searches the active part of the subtree for a graphic that covers the point and was kept from
  // being hit by a canvas group. An inactive object is dropped together with everything below it.
  while (!stack.empty()) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy()) continue;
    for (const Graphic* g : o->GetComponents<Graphic>()) {
      if (!g->isActiveAndEnabled() || !g->raycastTarget() || !UiSystem::Covers(*g, point)) continue;
      const auto groups = CanvasGroup::Evaluate(*o);
      if (!groups.blocksRaycasts)
        return "blocked: canvas group on " + Quoted(groups.raycastsOffBy->gameObject().Path()) +
               " does not let raycasts through";
    }
    for (const SceneObject* c : o->children()) stack.push_back(c);
  }
  if (top) return "no raycast target of it at " + PointText(point) + "; covered by " + Quoted(top->Path());
  return "no raycast target at " + PointText(point);
}

// Makes the checks of a press at the object's centre, but hands the reason back instead of
// reporting it, and queues nothing.
std::string UiDriver::WhyNotPressable(std::string_view path) const {
  Resolved r = Resolve(path);
  if (!r.object) return r.error;
  const RectTransform* rt = RectTransform::Find(*r.object);
  if (!rt) return "has no rect transform";
  const Vector3 c = rt->WorldCenter();
  return Reachable(*r.object, {c.x, c.y}, true);
}

// The gate in front of the checked pointer actions. It reports a refusal under the name of the
// calling operation, and writes point and target only on success, so callers must not use them
// after false. A given position replaces the centre of the rect.
bool UiDriver::CheckPress(std::string_view op, std::string_view path, Vector2* point, SceneObject** target,
                          const Vector2* at) {
  Resolved r = Resolve(path);
  if (!r.object) {
    Fail(op, path, r.error);
    return false;
  }
  const RectTransform* rt = RectTransform::Find(*r.object);
  if (!rt) {
    Fail(op, path, "has no rect transform");
    return false;
  }
  Vector2 p;
  if (at) {
    p = *at;
  } else {
    const Vector3 c = rt->WorldCenter();
    p = {c.x, c.y};
  }
  const std::string why = Reachable(*r.object, p, true);
  if (!why.empty()) {
    Fail(op, path, why);
    return false;
  }
  *point = p;
  if (target) *target = r.object;
  return true;
}

// ---------------------------------------------------------------- pointer

bool UiDriver::Click(std::string_view path) {
  Vector2 p;
  if (!CheckPress("Click", path, &p, nullptr)) return false;
  input_.QueuePointerDown(p);
  input_.QueuePointerUp(p);
  last_point_ = p;
  return true;
}

bool UiDriver::Press(std::string_view path) {
  Vector2 p;
  if (!CheckPress("Press", path, &p, nullptr)) return false;
  input_.QueuePointerDown(p);
  last_point_ = p;
  return true;
}

// Queues the release without any check, at the point of the last pointer action.
void UiDriver::Release() { input_.QueuePointerUp(last_point_); }

// Needs a rect transform but not a reachable point, so a held pointer can also be let go over
// something covered or disabled.
bool UiDriver::Release(std::string_view path) {
  Resolved r = Resolve(path);
  if (!r.object) {
    Fail("Release", path, r.error);
    return false;
  }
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
  // Only the start of the drag is checked; the end may lie anywhere, also outside every widget.
  if (!CheckPress("Drag", path, &p, nullptr)) return false;
  input_.QueuePointerDown(p);
  input_.QueuePointerMove(to);
  input_.QueuePointerUp(to);
  last_point_ = to;
  return true;
}

// Takes a raw point with no path and no check, so a press can be aimed at empty space or at a
// covered widget.
void UiDriver::Tap(Vector2 point) {
  input_.QueuePointerDown(point);
  input_.QueuePointerUp(point);
  last_point_ = point;
}

// ---------------------------------------------------------------- widgets

bool UiDriver::SetToggle(std::string_view path, bool on) {
  SceneObject* o = Find(path);
  Toggle* toggle = o ? o->GetComponent<Toggle>() : nullptr;
  // A missing object is not reported here: it falls through to CheckPress, which resolves the path
  // again and reports it once.
  if (o && !toggle) {
    Fail("SetToggle", path, "has no toggle");
    return false;
  }
  // A click would flip a toggle that is already in the wanted state, so none is queued. It must
  // still be pressable, or a test could pass on a toggle the player cannot reach.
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
  // The press goes to the point the slider gives for the value, not to its centre. The default
  // point is never used: without a slider the object is missing too, and CheckPress refuses.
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
  // The click is queued ahead of the text, as a player selects the field before typing.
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
  // A text component wins over an input field on the same object.
  if (const TextBase* t = r.object->GetComponent<TextBase>()) return t->visibleText();
  if (const InputField* f = r.object->GetComponent<InputField>()) return f->text();
  Fail("Text", path, "has no text");
  return {};
}

// Differs from Text only for text components, where it reads text() instead of visibleText().
std::string UiDriver::RawText(std::string_view path) const {
  Resolved r = Resolve(path);
  if (!r.object) {
    Fail("RawText", path, r.error);
    return {};
  }
  if (const TextBase* t = r.object->GetComponent<TextBase>()) return t->text();
  if (const InputField* f = r.object->GetComponent<InputField>()) return f->text();
  Fail("RawText", path, "has no text");
  return {};
}

bool UiDriver::IsShown(std::string_view path) const {
  // A missing object is reported and not just taken as hidden, so a mistyped path cannot satisfy a
  // test that expects false.
  Resolved r = Resolve(path);
  if (!r.object) {
    Fail("IsShown", path, r.error);
    return false;
  }
  if (!r.object->activeInHierarchy()) return false;
  // Only the active state and the canvases decide: an object that is covered or lies off the
  // screen still counts as shown.
  for (const SceneObject* o = r.object; o; o = o->parent())
    for (const Canvas* c : o->GetComponents<Canvas>())
      if (!c->enabled()) return false;
  return true;
}

bool UiDriver::IsInteractable(std::string_view path) const {
  Resolved r = Resolve(path);
  if (!r.object) {
    Fail("IsInteractable", path, r.error);
    return false;
  }
  const Selectable* s = r.object->GetComponent<Selectable>();
  // Reported as well, so false without a failure means there is a widget and it refuses
  // interaction.
  if (!s) {
    Fail("IsInteractable", path, "has no selectable widget");
    return false;
  }
  return s->IsInteractable();
}

// ---------------------------------------------------------------- keys

void UiDriver::PressKey(KeyCode key) {
  input_.QueueKeyDown(key);
  input_.QueueKeyUp(key);
}

// Separate from PressKey so that a key can be held while frames run in between.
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
