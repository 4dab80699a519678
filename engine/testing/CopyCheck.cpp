/*
 * Pairs the Refs that two components list, by index, and works out for each source Ref where the
 * copy's should point. A target inside the source tree is reduced to a Place relative to the
 * source root and looked up again under the copy root; a target outside it is expected as it is.
 * Resolved objects are compared, so both trees must still be alive, and the first mismatch ends
 * the check.
 */
#include "engine/testing/CopyCheck.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
namespace {

class CollectRefs : public RefVisitor {
 public:
  std::vector<ObjectId> ids;

 protected:
  bool Visit(ObjectId& id) override {
    ids.push_back(id);
    return false;
  }
};

// Where an object sits in a tree: child indices from the root, then the component slot (-1 for the
// scene object itself, -2 for its transform).
struct Place {
  std::vector<std::size_t> path;
  int slot = -1;
};

const SceneObject* OwnerOf(const Object& o, int& slot) {
  if (const auto* so = dynamic_cast<const SceneObject*>(&o)) {
    slot = -1;
    return so;
  }
  if (const auto* t = dynamic_cast<const Transform*>(&o)) {
    slot = -2;
    return &t->gameObject();
  }
  if (const auto* c = dynamic_cast<const Component*>(&o)) {
    const auto& all = c->gameObject().components();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].get() == c) slot = static_cast<int>(i);
    return &c->gameObject();
  }
  return nullptr;
}

// Climbs from the owner to the root and puts each child index at the front, so the path reads from
// the root down: the first child of the root's third child gives {0}, then {2, 0}. The root itself
// has an empty path.
std::optional<Place> PlaceIn(const SceneObject& root, const Object& o) {
  Place place;
  const SceneObject* owner = OwnerOf(o, place.slot);
  if (!owner || (owner != &root && !owner->IsDescendantOf(root))) return std::nullopt;
  for (const SceneObject* at = owner; at != &root; at = at->parent()) {
    const auto& siblings = at->parent()->children();
    for (std::size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i] == at) place.path.insert(place.path.begin(), i);
  }
  return place;
}

const Object* At(const SceneObject& root, const Place& place) {
  const SceneObject* at = &root;
  for (std::size_t i : place.path) {
    if (i >= at->children().size()) return nullptr;
    at = at->children()[i];
  }
  // The negative markers are handled before the cast below: -1 or -2 as size_t would be a huge
  // index and read as a missing component.
  if (place.slot == -1) return at;
  if (place.slot == -2) return &at->transform();
  if (static_cast<std::size_t>(place.slot) >= at->components().size()) return nullptr;
  return at->components()[place.slot].get();
}

std::string Describe(const ObjectId& id) {
  const Object* o = detail::ResolveObject(id);
  if (!o) return "nothing";
  int slot = 0;
  const SceneObject* owner = OwnerOf(*o, slot);
  return owner ? owner->Path() + (slot >= 0 ? " component " + std::to_string(slot) : "") : "an object";
}

}  // namespace

testing::AssertionResult ListedRefsFollowCopy(const SceneObject& source_root, const SceneObject& copy_root,
                                              Component& source, Component& copy, std::size_t* into_tree) {
  CollectRefs from, to;
  source.VisitFieldRefs(from);
  copy.VisitFieldRefs(to);
  if (from.ids.size() != to.ids.size())
    return testing::AssertionFailure()
           << "the source lists " << from.ids.size() << " Refs, the copy " << to.ids.size();
  std::size_t inside = 0;
  for (std::size_t i = 0; i < from.ids.size(); ++i) {
    const Object* target = detail::ResolveObject(from.ids[i]);
    std::optional<Place> place;
    // A source Ref that resolves to nothing gets no place, so want is null and the copy's Ref must
    // resolve to nothing too.
    if (target) place = PlaceIn(source_root, *target);
    const Object* want = place ? At(copy_root, *place) : target;
    if (place) ++inside;
    if (detail::ResolveObject(to.ids[i]) != want)
      return testing::AssertionFailure()
             << "listed Ref " << i << " of " << source.TypeName() << " points at " << Describe(to.ids[i])
             << " instead of " << (want ? Describe(want->Id()) : "nothing");
  }
  // Written on success only; after a failure the caller's variable keeps its old value.
  if (into_tree) *into_tree = inside;
  return testing::AssertionSuccess();
}

}  // namespace eng
