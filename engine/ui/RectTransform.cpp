/*
 * Works out the size and place of a UI rect from its anchors, pivot and parent, and keeps the
 * object's Transform in step with them. Data flows both ways: layout writes go out to the
 * Transform, while Sync compares the Transform with the last written local position and takes a
 * direct move back into anchored_. Setters therefore sync before they change a field, then write
 * the new position or sync the subtree. Sizes are kept under a stamp that includes one layout
 * epoch shared by all rects. World and screen queries bring the whole chain of ancestors in line
 * first.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 Xy(Vector3 v) { return {v.x, v.y}; }

Vector2 ScreenSize(const World& world) {
  auto& w = const_cast<World&>(world);
  return {static_cast<float>(w.Screen().width), static_cast<float>(w.Screen().height)};
}
}  // namespace

// The size comes through sizeDelta(), so a copy of a screen-driven canvas holds that canvas's
// current size as a plain value and is not driven itself.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchor_min_(other.anchor_min_),
      anchor_max_(other.anchor_max_),
      pivot_(other.pivot_),
      size_delta_(other.sizeDelta()),
      driven_by_screen_(false) {
  // Takes in a direct move of the source before its anchored position is copied.
  other.Sync();
  anchored_ = other.anchored_;
  written_local_ = other.written_local_;  // the copy's Transform starts with the same local position
  written_ref_ = other.written_ref_;
  initialized_ = true;
  // The copy has no synced parent yet, so its first sync would look like a change of parent and
  // derive the position from the Transform again. This flag holds that off once.
  keep_layout_ = true;
}

RectTransform& RectTransform::Of(SceneObject& object) {
  if (auto* r = object.GetComponent<RectTransform>()) return *r;
  return object.AddComponent<RectTransform>();
}

// ---------------------------------------------------------------- geometry

// The factor a root canvas's scaler scales it by (1 without one).
float RectTransform::ScreenScale() const {
  const CanvasScaler* scaler = Links().scaler;
  const float s = scaler && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
  // Sizes are divided by this factor, so zero, negative and non-finite values become 1.
  return s > 0 && std::isfinite(s) ? s : 1.0f;
}

Vector2 RectTransform::Size() const {
  World& w = world();
  const ScreenState& screen = w.Screen();
  KeptSize& k = kept_size_;
  const uint64_t structure = w.StructureVersion();
  // The epoch is static: a size write on one rect outdates the kept sizes of all, which is needed
  // because a stretched descendant may depend on it.
  if (k.valid && k.structure == structure && k.epoch == layout_epoch_ && k.width == screen.width &&
      k.height == screen.height)
    return k.size;
  const Vector2 size = ComputeSize();
  // Taken after the computation: a parent's size it asked for keeps the same stamp.
  k = {true, structure, layout_epoch_, screen.width, screen.height, size};
  return size;
}

Vector2 RectTransform::ComputeSize() const {
  if (driven_by_screen_) return ScreenSize(world()) / ScreenScale();
  // With a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of -20, the width is 800 *
  // 0.5 - 20 = 380.
  return Mul(ParentSize(), anchor_max_ - anchor_min_) + size_delta_;
}

const RectTransform::KeptLinks& RectTransform::Links() const {
  const uint64_t version = world().StructureVersion();
  if (!links_.valid || links_.version != version) {
    const SceneObject* p = gameObject().parent();
    links_.parent = p ? Find(*p) : nullptr;
    links_.scaler = nullptr;
    for (const auto& c : gameObject().components())
      if (IsExactly<CanvasScaler>(*c)) {
        // Taken even when disabled: ScreenScale asks enabled() at each call, so switching the
        // scaler on or off needs no new lookup.
        links_.scaler = static_cast<const CanvasScaler*>(c.get());
        break;
      }
    links_.version = version;
    links_.valid = true;
  }
  return links_;
}

const std::vector<RectTransform::UiKind>& RectTransform::ComponentKinds() const {
  const auto& list = gameObject().components();
  // The address alone is not enough, since a new component can land where a destroyed one was; the
  // serial tells them apart. A serial of 0 never matches and forces a rebuild.
  bool same = kinds_of_.size() == list.size();
  for (size_t i = 0; same && i < list.size(); ++i)
    same = kinds_of_[i].first == list[i].get() && kinds_of_[i].second == list[i]->Serial() &&
           kinds_of_[i].second != 0;
  if (same) return kinds_;
  kinds_of_.clear();
  kinds_.clear();
  for (const auto& c : list) {
    UiKind kind = UiKind::kOther;
    if (IsExactly<Canvas>(*c)) {
      kind = UiKind::kCanvas;
    } else if (IsExactly<RectTransform>(*c)) {
      kind = UiKind::kRect;
    } else if (dynamic_cast<const Graphic*>(c.get())) {
      kind = UiKind::kGraphic;
    }
    kinds_of_.emplace_back(c.get(), c->Serial());
    kinds_.push_back(kind);
  }
  return kinds_;
}

Vector2 RectTransform::ParentSize() const {
  // Only the direct parent counts. A plain object in between gives a parent size of zero, even
  // with a rect further up.
  const RectTransform* pr = Links().parent;
  return pr ? pr->Size() : Vector2{};
}

Vector2 RectTransform::AnchorReference() const {
  const Vector2 anchor = anchor_min_ + Mul(anchor_max_ - anchor_min_, pivot_);
  // The parent's rect min plus its size times the anchor, from one walk up the chain of sizes; without
  // a parent rect both are zero.
  const RectTransform* pr = Links().parent;
  if (!pr) return Vector2{} + Mul(Vector2{}, anchor);
  // For a parent 200 wide with pivot 0.5, anchors 0 and 1 and an own pivot of 0.25, the anchor is
  // 0.25 and the reference x is -100 + 50 = -50.
  const Vector2 parent_size = pr->Size();
  return -Mul(pr->pivot_, parent_size) + Mul(parent_size, anchor);
}

Rect RectTransform::rect() const {
  const Vector2 s = Size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

bool RectTransform::IsStretched() const { return (anchor_max_ - anchor_min_).SqrMagnitude() >= 1e-10f; }

// ---------------------------------------------------------------- keeping the Transform in line

void RectTransform::Sync() const { SyncTo(AnchorReference()); }

// `ref` is AnchorReference(), which Sync's own writes leave as it is.
void RectTransform::SyncTo(Vector2 ref) const {
  Transform& t = transform();
  if (driven_by_screen_) {
    // A root canvas covers the screen: its middle at the screen's middle, unrotated, scaled by its
    // scaler's factor (1 unless it scales with the screen size).
    const Vector2 s = ScreenSize(world());
    const Vector3 want{s.x / 2, s.y / 2, t.position().z};
    if (!(t.position() == want)) t.SetPosition(want);
    if (!(t.localRotation() == Quaternion::Identity())) t.SetLocalRotation(Quaternion::Identity());
    const float k = ScreenScale();
    const Vector3 scale{k, k, 1};
    if (!(t.localScale() == scale)) t.SetLocalScale(scale);
    // Read back after the writes above, because SetPosition works in world space and the stored
    // values are local to the parent.
    const Vector2 local = Xy(t.localPosition());
    anchored_ = local - ref;
    written_local_ = local;
    written_ref_ = ref;
    SceneObject* p = gameObject().parent();
    synced_parent_ = p ? p->Id() : ObjectId{};
    initialized_ = true;
    return;
  }

  SceneObject* p = gameObject().parent();
  const ObjectId parent_id = p ? p->Id() : ObjectId{};
  const Vector2 local = Xy(t.localPosition());

  bool from_local = false;  // the Transform holds the truth this time
  Vector2 derived_ref = ref;
  const bool parent_changed = parent_id != synced_parent_ && !keep_layout_;
  // On the first sync the Transform's present position is taken as the layout, so adding a rect
  // does not move the object.
  if (!initialized_) {
    anchored_ = local - ref;
    from_local = true;
  } else if (!(local == written_local_)) {
    // Moved directly: relative to the layout it was moved in (or to the new parent's).
    derived_ref = parent_changed ? ref : written_ref_;
    // Say the reference was -50 and the written local x -40. Code moves x to -30 while the parent
    // grows and the reference becomes -100: anchored x is -30 + 50 = 20, and the new local x is
    // -100 + 20 = -80.
    anchored_ = local - derived_ref;
    from_local = true;
  } else if (parent_changed) {
    // A new parent without a move: the local position stays and the anchored position is restated
    // against the new parent.
    anchored_ = local - ref;
    from_local = true;
  }
  initialized_ = true;
  keep_layout_ = false;
  synced_parent_ = parent_id;

  Vector2 want = ref + anchored_;
  // In floats, ref + (local - ref) can miss local by a rounding step, which would nudge the
  // object.
  if (from_local && derived_ref == ref) want = local;  // keep the exact value that was written
  // Without a direct move this differs when the reference changed: with anchored x 10, a reference
  // going from -50 to -100 takes local x from -40 to -90.
  if (!(want == local)) {
    const Vector3 lp = t.localPosition();
    t.SetLocalPosition({want.x, want.y, lp.z});
  }
  written_local_ = want;
  written_ref_ = ref;
}

void RectTransform::SyncChain() const {
  std::vector<const RectTransform*> chain;
  // The walk goes on past objects without a rect, so rects above a plain object are synced too.
  for (const SceneObject* o = &gameObject(); o; o = o->parent())
    if (const RectTransform* r = Find(*o)) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

void RectTransform::SyncSubtree() const {
  Sync();
  std::vector<const SceneObject*> stack;
  // Children are stacked in reverse so that siblings come off in their own order, each parent
  // before its children.
  for (auto it = gameObject().children().rbegin(); it != gameObject().children().rend(); ++it)
    stack.push_back(*it);
  while (!stack.empty()) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    if (const RectTransform* r = Find(*o)) r->Sync();
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
  }
}

// Unlike Sync, this does not look for a direct move and overwrites one that was not taken in.
// Callers must sync first.
void RectTransform::Push() { PushTo(AnchorReference()); }

void RectTransform::PushTo(Vector2 ref) {
  // anchored_ is already the new truth; write the Transform and remember it.
  Transform& t = transform();
  const Vector2 want = ref + anchored_;
  const Vector3 lp = t.localPosition();
  if (!(Xy(lp) == want)) t.SetLocalPosition({want.x, want.y, lp.z});
  written_local_ = want;
  written_ref_ = ref;
  initialized_ = true;
}

void RectTransform::SetDrivenByScreen(bool driven) {
  if (driven == driven_by_screen_) return;
  // Done while the old mode still holds, so the anchored position is settled under the old rules.
  Sync();
  LayoutChanged();
  driven_by_screen_ = driven;
  if (driven) {
    anchor_min_ = anchor_max_ = Vector2{0, 0};
    pivot_ = Vector2{0.5f, 0.5f};
  } else {
    // Solves ComputeSize for the screen's size: the anchors' share of the parent cancels out and
    // the rect keeps covering the screen's extent.
    size_delta_ = Mul(-ParentSize(), anchor_max_ - anchor_min_) + ScreenSize(world());
  }
  SyncSubtree();
}

// ---------------------------------------------------------------- fields

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_;
}

Vector2 RectTransform::sizeDelta() const {
  // The stored size is not used while driven. A screen 1920 wide at scale 2 gives 960 canvas
  // units.
  if (driven_by_screen_) return ScreenSize(world()) / ScreenScale();
  return size_delta_;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta(), pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(sizeDelta(), Vector2{1, 1} - pivot_);
}

// A move keeps the anchors and the parent's size: one reference serves the sync and the write.
void RectTransform::SetAnchoredPosition(Vector2 v) {
  // While the screen drives the rect, layout setters return without any change.
  if (driven_by_screen_) return;
  const Vector2 ref = AnchorReference();
  // The anchored position is replaced next, but this also records the current parent. Otherwise a
  // later sync would still see a change of parent and derive the position from the Transform.
  SyncTo(ref);
  anchored_ = v;
  // No subtree sync: the children's local positions depend on this rect's size and pivot, not on
  // its place.
  PushTo(ref);
}

void RectTransform::SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
void RectTransform::SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

void RectTransform::SetSizeDelta(Vector2 v) {
  if (driven_by_screen_) return;
  Sync();
  // The rect's own reference does not use its size, so only the subtree needs new positions.
  size_delta_ = v;
  LayoutChanged();
  SyncSubtree();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (driven_by_screen_) return;
  Sync();
  anchor_min_ = v;
  LayoutChanged();
  // The anchored position is kept, so the object moves with its reference. In a parent 200 wide
  // with pivots 0.5, taking anchorMin x from 0.5 to 0 (anchorMax 0.5) shifts it by -50 and widens
  // it by 100.
  Push();
  SyncSubtree();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  if (driven_by_screen_) return;
  Sync();
  anchor_max_ = v;
  LayoutChanged();
  Push();
  SyncSubtree();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (driven_by_screen_) return;
  Sync();
  anchor_min_ = min;
  anchor_max_ = max;
  LayoutChanged();
  Push();
  SyncSubtree();
}

void RectTransform::SetPivot(Vector2 v) {
  if (driven_by_screen_) return;
  Sync();
  // Sizes do not depend on the pivot, so the epoch stays. Children are placed from this rect's min
  // corner, which does move.
  pivot_ = v;
  Push();
  SyncSubtree();
}

void RectTransform::SetOffsetMin(Vector2 v) {
  if (driven_by_screen_) return;
  // Must be read before the size changes; it also syncs. With offsets -50 and 50 and pivot 0.5,
  // setting the min to -70 gives size 120 and anchored x -70 + 60 = -10, so the max stays 50.
  const Vector2 max = offsetMax();
  size_delta_ = max - v;
  LayoutChanged();
  anchored_ = v + Mul(size_delta_, pivot_);
  Push();
  SyncSubtree();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  if (driven_by_screen_) return;
  const Vector2 min = offsetMin();
  size_delta_ = v - min;
  LayoutChanged();
  anchored_ = min + Mul(size_delta_, pivot_);
  Push();
  SyncSubtree();
}

// ---------------------------------------------------------------- world space

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // Ancestors' Transforms enter the world position, so syncing this rect alone would not do.
  SyncChain();
  const Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
          t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

Vector3 RectTransform::WorldCenter() const {
  SyncChain();
  return transform().TransformPoint(Vector3(rect().center()));
}

bool RectTransform::ScreenPointToLocal(Vector2 screen_point, Vector2* local) const {
  SyncChain();
  return LocalPointInLine(screen_point, local);
}

bool RectTransform::LocalPointInLine(Vector2 screen_point, Vector2* local) const {
  const Transform& t = transform();
  return RayToPlane(t.InverseTransformPoint({screen_point.x, screen_point.y, 0}),
                    t.InverseTransformVector({0, 0, 1}), local);
}

bool RectTransform::RayToPlane(Vector3 origin, Vector3 dir, Vector2* local) {
  // A plane seen edge-on has no single meeting point, and the division below would blow up.
  if (std::fabs(dir.z) < 1e-6f) return false;
  // May be negative, so a plane on either side of the origin is hit: origin z 4 and direction z 2
  // give -2.
  const float along = -origin.z / dir.z;
  const Vector3 p = origin + dir * along;
  if (local) *local = {p.x, p.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen_point) const {
  SyncChain();
  return ContainsScreenPointInLine(screen_point);
}

bool RectTransform::ContainsScreenPointInLine(Vector2 screen_point) const {
  const Transform& t = transform();
  return ContainsLocalRay(t.InverseTransformPoint({screen_point.x, screen_point.y, 0}),
                          t.InverseTransformVector({0, 0, 1}));
}

bool RectTransform::ContainsLocalRay(Vector3 origin, Vector3 dir) const {
  Vector2 p;
  if (!RayToPlane(origin, dir, &p)) return false;
  const Rect r = rect();
  // A small tolerance so that points computed from corners count as on the edge.
  const float eps = 1e-3f;
  // In local units: for a width of 100 and pivot 0.5, x = 50.0005 still counts and 50.002 does
  // not.
  return p.x >= r.xMin() - eps && p.x <= r.xMax() + eps && p.y >= r.yMin() - eps && p.y <= r.yMax() + eps;
}

}  // namespace eng
