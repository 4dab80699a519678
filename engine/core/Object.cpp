/*
 * Counts live objects and hands out the ids by which a registry finds them again. Register fills a
 * slot and stamps the object, Resolve compares an id with its slot, and Unregister empties the
 * slot for reuse. The instance count spans all worlds and includes unregistered objects.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace eng {
namespace {
std::atomic<int64_t> g_live_instances{0};
}

Object::Object() { ++g_live_instances; }
Object::~Object() { --g_live_instances; }
Object::Object(const Object&) { ++g_live_instances; }
// Assigning leaves the target's id and serial alone, so existing handles to it stay valid.
Object& Object::operator=(const Object&) { return *this; }
int64_t Object::LiveInstances() { return g_live_instances.load(); }

ObjectRegistry::ObjectRegistry(uint32_t world_serial) : world_serial_(world_serial) {}
ObjectRegistry::~ObjectRegistry() = default;

void ObjectRegistry::Register(Object* object) {
  uint32_t index;
  // Freed slots are reused first, the latest one foremost; their generation was already raised on
  // release.
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& slot = slots_[index];
  slot.object = object;
  object->id_ = ObjectId{world_serial_, index, slot.generation};
  object->serial_ = next_serial_++;
  ++live_;
}

void ObjectRegistry::Unregister(Object* object) {
  const ObjectId id = object->id_;
  if (id.world != world_serial_ || id.index >= slots_.size()) return;
  Slot& slot = slots_[id.index];
  // Together with the id reset below, this makes a repeated Unregister do nothing, so a slot
  // cannot enter the free list twice.
  if (slot.object != object) return;
  slot.object = nullptr;
  // Outdates old ids: after slot 3 at generation 1 is freed, it holds 2 and an id with 1 resolves
  // to null. On wrap-around 0 is skipped, as it is the generation of an empty id.
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  free_.push_back(id.index);
  object->id_ = ObjectId{};
  --live_;
}

Object* ObjectRegistry::Resolve(const ObjectId& id) const {
  if (id.world != world_serial_ || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace eng
