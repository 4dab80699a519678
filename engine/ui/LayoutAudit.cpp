/*
 * Checks the laid-out UI for texts that are cut or overlap and for buttons that are covered or too
 * small. Collect walks the canvases in draw order and records opaque graphics, tap-taking rects,
 * texts and buttons, with rects in screen pixels and one draw counter shared by all canvases. Run
 * then compares those lists, and raycasts at each remaining button's centre to see what a tap
 * reaches. The lists hold plain pointers into the scene, so the scene must not change during a
 * run; the violations themselves carry paths and text as strings.
 */
#include "engine/ui/LayoutAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/input/PointerEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// The upright box around the four corners, so a rotated element yields its bounding box, which is
// larger than the element.
Rect ScreenRect(const RectTransform& rt) {
  const auto corners = rt.GetWorldCorners();
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vector3& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
  const float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
  // An overlap of half a pixel or less in either direction counts as none, so neighbours that
  // touch or round into each other are not reported: spans 0 to 100 and 99.6 to 200 share only
  // 0.4.
  if (x1 - x0 <= 0.5f || y1 - y0 <= 0.5f) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The inner rect may stick out by up to half a pixel on each side and still count as held.
bool Holds(const Rect& outer, const Rect& inner) {
  constexpr float kSlack = 0.5f;
  return inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
         inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

struct Shown {
  int order = 0;  // draw order over every canvas: higher is above
  const Graphic* graphic = nullptr;
  Rect rect;     // the graphic's rect
  Rect visible;  // what of it is drawn (inside the scroll views around it)
  bool inScroll = false;
  float alpha = 1;
};

// A drawn text with its measured box; need is filled only when fits is false.
struct TextBox {
  Shown shown;
  const TextBase* text = nullptr;
  Rect ink;  // the box its lines fill
  bool fits = true;
  std::string need;
};

// A button's full rect and the part its scroll views leave visible, which has zero size when
// nothing is left.
struct ButtonSeen {
  const Button* button = nullptr;
  Rect rect;
  Rect visible;
  int order = 0;
};

// Gathers everything in one pass over all canvases. clips_ and clipped_ grow and shrink together
// as a stack: Enter pushes for a scroll view and Leave pops for the same object.
class Collect : public UiWalkVisitor {
 public:
  bool Enter(SceneObject& o) override {
    const ScrollView* view = o.GetComponent<ScrollView>();
    if (view && view->enabled()) {
      const Rect r = ScreenRect(view->viewRect());
      // Nested views clip to their common area. When they share none, a zero-size rect is pushed,
      // and Intersect then rejects whatever lies inside.
      Rect clip = clips_.empty() ? r : Intersect(clips_.back(), r).value_or(Rect{r.x, r.y, 0, 0});
      clips_.push_back(clip);
      clipped_.push_back(&o);
    }
    for (const Button* b : o.GetComponents<Button>()) {
      if (!b->enabled()) continue;
      const RectTransform* rt = RectTransform::Find(o);
      if (!rt) continue;
      const Rect r = ScreenRect(*rt);
      buttons.push_back({b, r, Clip(r).value_or(Rect{r.x, r.y, 0, 0}), order_});
    }
    return true;
  }
  void Leave(SceneObject& o) override {
    // Only objects that pushed a clip may pop one, hence the comparison with the top of the stack.
    if (!clipped_.empty() && clipped_.back() == &o) {
      clipped_.pop_back();
      clips_.pop_back();
    }
  }
  void Visit(Graphic& g, int) override {
    // Counted before any early return, so skipped graphics use up a number as well and the order
    // stays comparable between the lists.
    ++order_;
    if (!g.enabled()) return;
    const RectTransform* rt = RectTransform::Find(g.gameObject());
    if (!rt) return;
    const auto group = CanvasGroup::Evaluate(g.gameObject());
    // Recorded before the alpha test below, because a fully transparent graphic can still take
    // taps.
    if (g.raycastTarget() && group.blocksRaycasts)
      if (const auto r = Clip(ScreenRect(*rt))) covers.push_back({order_, *r});
    const float alpha = g.color().a * group.alpha;
    // Colour and group alpha multiply, so 0.1 in a group of 0.1 gives 0.01 and the graphic counts
    // as unseen.
    if (alpha <= 0.02f) return;
    Shown s;
    s.order = order_;
    s.graphic = &g;
    s.rect = ScreenRect(*rt);
    const auto visible = Clip(s.rect);
    if (!visible) return;
    s.visible = *visible;
    s.inScroll = !clips_.empty();
    s.alpha = alpha;
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
      // A partly filled image leaves some of its rect undrawn, so it cannot be relied on to hide
      // what is behind it.
      const bool filled_part = image->type() == ImageType::Filled && image->fillAmount() < 1;
      if (alpha >= LayoutAudit::kOpaque && !filled_part) occluders.push_back(s);
    } else if (const auto* text = dynamic_cast<const TextBase*>(&g)) {
      if (!text->visibleText().empty()) texts.push_back(Box(s, *text, *rt));
    }
  }

  std::vector<Shown> occluders;
  // Every graphic taking taps, seen or not (a popup's veil): what is drawn under one holding it is
  // behind that popup.
  struct Cover {
    int order;
    Rect rect;
  };
  std::vector<Cover> covers;
  std::vector<TextBox> texts;
  std::vector<ButtonSeen> buttons;
  int order_ = 0;

 private:
  std::optional<Rect> Clip(const Rect& r) const {
    if (clips_.empty()) return r;
    return Intersect(clips_.back(), r);
  }

  // Measures the text in the rect's local units, then scales and aligns the result to get its box
  // on screen. For a 200×50 rect drawn at 400×100, a text of 120×30 becomes 240×60; centred both
  // ways, it starts 80 from the left and 20 from the bottom.
  static TextBox Box(const Shown& s, const TextBase& text, const RectTransform& rt) {
    TextBox box;
    box.shown = s;
    box.text = &text;
    const Vector2 local{rt.width(), rt.height()};
    const int px = std::max(1, TextMeasure::DrawnFontSize(text, local));
    const TextExtent e = TextMeasure::Measure(text.visibleText(), static_cast<float>(px), local.x);
    // The small tolerance keeps float rounding from reporting a text that exactly fills its rect.
    box.fits = e.width <= local.x + 0.01f && e.height <= local.y + 0.01f;
    if (!box.fits) {
      char need[96];
      std::snprintf(need, sizeof need, "needs %.0f×%.0f at %d px", e.width, e.height, px);
      box.need = need;
    }
    // To screen pixels (the canvas may be scaled).
    const float sx = local.x > 0 ? s.rect.width / local.x : 1, sy = local.y > 0 ? s.rect.height / local.y : 1;
    // Ink is capped at the rect's size, so overflow is reported through fits and does not also
    // create overlaps with neighbours.
    const float w = std::min(e.width, local.x) * sx, h = std::min(e.height, local.y) * sy;
    // Starts at the left and top, which is why those cases below change nothing; y grows upward,
    // so the top line is yMax minus the height.
    float x = s.rect.x, y = s.rect.yMax() - h;
    switch (text.alignment().horizontal) {
      case HorizontalAlignment::Left:
        break;
      case HorizontalAlignment::Center:
        x += (s.rect.width - w) / 2;
        break;
      case HorizontalAlignment::Right:
        x = s.rect.xMax() - w;
        break;
    }
    switch (text.alignment().vertical) {
      case VerticalAlignment::Top:
        break;
      case VerticalAlignment::Middle:
        y = s.rect.y + (s.rect.height - h) / 2;
        break;
      case VerticalAlignment::Bottom:
        y = s.rect.y;
        break;
    }
    box.ink = Rect{x, y, w, h};
    return box;
  }

  std::vector<Rect> clips_;
  std::vector<const SceneObject*> clipped_;
};

// An opaque graphic drawn after `after` and before `before` that holds the whole rect.
bool HiddenBetween(const std::vector<Shown>& occluders, const Rect& r, int after, int before) {
  // One graphic has to hold the rect alone; several that cover it only together do not count.
  for (const Shown& o : occluders)
    if (o.order > after && o.order < before && Holds(o.visible, r)) return true;
  return false;
}

// The object that takes a click on the graphic's object: the nearest one upward with an enabled
// click handler.
const SceneObject* ClickReceiver(const SceneObject* o) {
  for (; o; o = o->parent())
    for (const auto& c : o->components())
      if (c->enabled() && dynamic_cast<const IPointerClickHandler*>(c.get())) return o;
  return nullptr;
}

}  // namespace

std::string LayoutAudit::RectText(const Rect& r) {
  char text[96];
  // Values are rounded to whole pixels for the message; the checks use the unrounded ones.
  std::snprintf(text, sizeof text, "[%.0f,%.0f %.0f×%.0f]", r.x, r.y, r.width, r.height);
  return text;
}

std::string LayoutViolation::Describe() const {
  // Reads like "overlap: A [0,0 10×10] / B [5,5 10×10] (note)"; without a second object, its rect
  // is left out as well.
  std::string out = rule + ": " + first + " " + LayoutAudit::RectText(firstRect);
  if (!second.empty()) out += " / " + second + " " + LayoutAudit::RectText(secondRect);
  if (!note.empty()) out += " (" + note + ")";
  return out;
}

// Reports text problems first (past the screen, partly covered, too big for the rect,
// overlapping), then buttons. One text can appear under several of these checks.
std::vector<LayoutViolation> LayoutAudit::Run(World& world, const LayoutAuditOptions& options) {
  UiSystem& ui = world.System<UiSystem>();
  Collect seen;
  for (Canvas* canvas : ui.DrawOrder()) UiSystem::WalkCanvas(*canvas, seen);
  // Higher than any recorded order, so HiddenBetween considers everything drawn after the text.
  const int top_order = seen.order_ + 1;
  std::vector<LayoutViolation> out;

  // Texts under an opaque graphic drawn later are not seen at all.
  std::vector<const TextBox*> texts;
  for (const TextBox& t : seen.texts) {
    const auto ink = Intersect(t.ink, t.shown.visible);
    if (!ink) continue;
    // Only the visible part of the ink has to be covered for the text to be dropped.
    if (HiddenBetween(seen.occluders, *ink, t.shown.order, top_order)) continue;
    texts.push_back(&t);
  }
  // A text or a button's centre past the screen's edges cannot be read or tapped, whatever its rect.
  const Rect screen{0, 0, static_cast<float>(world.Screen().width), static_cast<float>(world.Screen().height)};
  for (const TextBox* t : texts)
    if (const auto ink = Intersect(t->ink, t->shown.visible); ink && !Holds(screen, *ink))
      out.push_back({"cut", t->text->gameObject().Path(), t->shown.rect, {}, {},
                     "\"" + t->text->visibleText() + "\" reaches past the screen's edge"});
  // A text that an opaque panel or button drawn later covers in part is cut where it lies, unless the
  // text is behind a popup (something taking taps drawn later holds it whole). Marks that take no
  // taps (a lock, a pointing hand) lie over their slot on purpose.
  for (const TextBox* t : texts) {
    // Dereferenced without a test because texts holds only entries for which this same
    // intersection exists.
    const Rect ink = *Intersect(t->ink, t->shown.visible);
    const bool behind = std::any_of(seen.covers.begin(), seen.covers.end(), [&](const Collect::Cover& c) {
      return c.order > t->shown.order && Holds(c.rect, ink);
    });
    if (behind) continue;
    for (const Shown& o : seen.occluders) {
      // Occluders that hold the whole ink already removed the text above, so what remains here
      // covers it in part. Graphics drawn earlier lie behind the text and cannot cut it.
      if (o.order <= t->shown.order || !o.graphic->raycastTarget() || !Intersect(o.visible, ink)) continue;
      out.push_back({"cut", t->text->gameObject().Path(), t->shown.rect, o.graphic->gameObject().Path(), o.visible,
                     "\"" + t->text->visibleText() + "\" lies in part under the other"});
      // One report per text is enough: the earliest-drawn graphic that covers it is named.
      break;
    }
  }
  // Texts inside a scroll view are exempt from the size check.
  for (const TextBox* t : texts)
    if (!t->fits && !t->shown.inScroll)
      out.push_back({"cut",
                     t->text->gameObject().Path(),
                     t->shown.rect,
                     {},
                     {},
                     "\"" + t->text->visibleText() + "\" " + t->need});
  for (size_t i = 0; i < texts.size(); ++i) {
    // Texts are in draw order, so a is always drawn before b and each pair is compared once.
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const TextBox& a = *texts[i];
      const TextBox& b = *texts[j];
      const auto ink_a = Intersect(a.ink, a.shown.visible);
      const auto ink_b = Intersect(b.ink, b.shown.visible);
      if (!ink_a || !ink_b) continue;
      const auto meet = Intersect(*ink_a, *ink_b);
      if (!meet) continue;
      // An opaque panel between the two hides the lower text where they meet: with texts at orders
      // 3 and 8 and a panel at 5 holding the shared area, nothing is reported.
      if (HiddenBetween(seen.occluders, *meet, a.shown.order, b.shown.order)) continue;
      out.push_back({"overlap", a.text->gameObject().Path(), a.ink, b.text->gameObject().Path(), b.ink,
                     "\"" + a.text->visibleText() + "\" / \"" + b.text->visibleText() + "\""});
    }
  }

  for (const ButtonSeen& b : seen.buttons) {
    const SceneObject& object = b.button->gameObject();
    // A button whose groups switch raycasts off is not meant to take taps now, so nothing covering
    // it matters.
    if (!CanvasGroup::Evaluate(object).blocksRaycasts) continue;
    if (!(b.visible.width > 0.5f && b.visible.height > 0.5f)) continue;
    // The centre of the full rect, not of its visible part.
    const Vector2 centre = b.rect.center();
    if (!b.visible.Contains(centre)) continue;  // scrolled out of its view
    if (!screen.Contains(centre)) {
      out.push_back({"covered", object.Path(), b.rect, {}, {}, "its centre lies past the screen's edge"});
      continue;
    }
    const auto hits = ui.RaycastAll(centre);
    if (hits.empty()) {
      out.push_back({"covered", object.Path(), b.rect, {}, {}, "nothing takes a tap at its centre"});
      continue;
    }
    const RaycastResult& top = hits.front();
    // Receivers are compared instead of the hit objects, since a tap on a button's label climbs to
    // the button and counts as reaching it.
    if (ClickReceiver(top.object()) != &object) {
      // Covered on purpose when something drawn above it holds its whole rect.
      bool on_purpose = false;
      // Looks at the hits ahead of the first one that leads to this button. A veil over the whole
      // button makes the cover deliberate; a graphic over just its centre is reported.
      for (const RaycastResult& hit : hits) {
        if (ClickReceiver(hit.object()) == &object) break;
        const RectTransform* rt = RectTransform::Find(*hit.object());
        if (rt && Holds(ScreenRect(*rt), b.rect)) {
          on_purpose = true;
          break;
        }
      }
      if (on_purpose) continue;
      const RectTransform* rt = RectTransform::Find(*top.object());
      out.push_back({"covered", object.Path(), b.rect, top.object()->Path(), rt ? ScreenRect(*rt) : Rect{},
                     "a tap at its centre reaches the other"});
      continue;
    }
    // A minimum of zero or less turns this check off. Only buttons that receive their own tap get
    // here; with a minimum of 44, a side of 43.9 is reported and one of 43.995 passes.
    if (options.minTapTarget > 0 &&
        (b.rect.width < options.minTapTarget - 0.01f || b.rect.height < options.minTapTarget - 0.01f))
      out.push_back({"target", object.Path(), b.rect, {}, {}, "smaller than the tap minimum"});
  }
  return out;
}

}  // namespace eng
