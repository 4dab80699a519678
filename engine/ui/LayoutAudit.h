#pragma once
// LayoutAudit: checks what the shown screen-space canvases of a world show, the way a player would
// see and tap them, against three rules:
//  - "overlap": no two shown texts overlap (each text taken as the box its lines fill in its rect, by
//    TextMeasure's estimate and the text's alignment), unless an opaque graphic drawn between them
//    hides the place where they meet;
//  - "cut": every shown text fits its rect at the size it is drawn at, unless it is inside a scroll
//    view, lies on the screen, and no opaque graphic taking taps (a panel, a button) drawn later lies
//    over part of it, unless the text is behind a popup (a graphic taking taps drawn later holds it);
//  - "target" and "covered": every shown button is at least the minimum tap size, and a tap at its
//    centre reaches it: the centre is on the screen and the top-most hit there belongs to it (the
//    nearest object taking clicks from that graphic upward is the button's).
// Shown means active, enabled, on a shown canvas, not faded out by canvas groups, inside the scroll
// views around it, and not hidden under an opaque graphic (alpha at least kOpaque) drawn later. A
// button under a cover (a graphic drawn above it whose rect holds the button's whole rect: a modal
// sheet, a feature's dimmed lock, a popup) is covered on purpose and is not checked; one that another
// graphic covers only in part is a fault. Rects are screen pixels, origin bottom-left.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class World;

struct LayoutViolation {
  std::string rule;  // "overlap", "cut", "target", "covered"
  std::string first;
  Rect firstRect;
  std::string second;  // the other object, when there is one
  Rect secondRect;
  std::string note;
  // "<rule>: <first> [x,y w×h] / <second> [x,y w×h] (<note>)".
  std::string Describe() const;
};

struct LayoutAuditOptions {
  // The smallest tap target on each axis, in screen pixels (0: not checked).
  float minTapTarget = 88;
};

class LayoutAudit {
 public:
  static constexpr float kOpaque = 0.8f;
  static std::vector<LayoutViolation> Run(World& world, const LayoutAuditOptions& options = {});
  static std::string RectText(const Rect& r);
};

}  // namespace eng
