#pragma once
// Identity of everything the world owns. Each object takes a slot in its world's registry; the
// slot's generation changes when the object is freed, so handles to it (Ref<T>) read empty after,
// also once the slot is reused.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class World;

struct ObjectId {
  uint32_t world = 0;  // serial of the owning world; 0 = none
  uint32_t index = 0;
  uint32_t generation = 0;
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
  friend auto operator<=>(const ObjectId&, const ObjectId&) = default;
  bool IsNone() const { return world == 0; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&);             // a copy gets an identity of its own when registered
  Object& operator=(const Object&);  // identity is never copied

  const ObjectId& Id() const { return id_; }
  // Creation order within the world; never reused.
  uint64_t Serial() const { return serial_; }
  // True from registration until the world frees the object.
  bool IsRegistered() const { return !id_.IsNone(); }
  // Marked to be freed at the end of the frame: a scene object, a component, or the transform of
  // such an object. Lets a handle to any object be checked without asking for its type.
  virtual bool MarkedForDestruction() const { return false; }

  static int64_t LiveInstances();

 private:
  friend class ObjectRegistry;
  ObjectId id_;
  uint64_t serial_ = 0;
};

// Slot table of one world.
class ObjectRegistry {
 public:
  explicit ObjectRegistry(uint32_t world_serial);
  ~ObjectRegistry();

  void Register(Object* object);
  void Unregister(Object* object);
  Object* Resolve(const ObjectId& id) const;
  size_t LiveCount() const { return live_; }
  uint32_t WorldSerial() const { return world_serial_; }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  uint32_t world_serial_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  size_t live_ = 0;
  uint64_t next_serial_ = 1;
};

}  // namespace eng
