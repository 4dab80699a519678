#pragma once
// The pool of reusable scene objects (map tiles, item pop-ups and the like). Each kind is registered
// under a pool name with a template; idle copies wait hidden under the holder "WaitList" in a
// first-in first-out queue, handed-out copies are listed per name. Every copy bears its pool name as
// its object name, which is how a give-back finds its queue. A copy already waiting is not queued a
// second time, so two takers never share one object.
//
// The manager also numbers the JObject components. Its tables hold weak handles: a destroyed object
// reads as gone and is skipped.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

class JObject;

class JObjectManager : public JSingletonBehaviour<JObjectManager> {
  ENG_COMPONENT(JObjectManager)

 public:
  using ObjectList = std::vector<eng::Ref<eng::SceneObject>>;

  void Awake() override;

  // A name registered before is refused with an error; count copies are made at once.
  void RegistObject(const std::string& name, eng::SceneObject& templateObject, int32_t count);
  void RegistObject(eng::SceneObject& templateObject, int32_t count);
  void RegistObject(eng::SceneObject& templateObject);
  void RegistObject(const std::vector<eng::SceneObject*>& templates);
  // The name's template is copied from the resources on its first take.
  void RegistObjectPathOnResources(const std::string& name, const std::string& path);

  void AddObject(const std::string& name, int32_t count);
  // Idle copies until the queue holds at least size; handed-out copies do not count.
  void AddObjectToSize(const std::string& name, int32_t size);

  // The idle copy that waited longest (five more are made when none waits), still hidden and under
  // WaitList; null for a name that is not registered.
  eng::SceneObject* GetObject(const std::string& name);
  eng::SceneObject* GetObjectToTransform(const std::string& name, const eng::Transform& transform);
  eng::SceneObject* GetObjectToChild(const std::string& name, eng::Transform& parent);
  eng::SceneObject* GetObjectToPosition(const std::string& name, eng::Vector3 position);

  // Hidden and queued again; an object of no registered name is destroyed.
  void ReturnObject(eng::SceneObject* object);
  // Every copy of the name still handed out, last first.
  void ReturnRentals(const std::string& name);
  // The name's handed-out copies; null when the name never handed one out.
  const ObjectList* GetRentalList(const std::string& name) const;

  bool ContainsObject(const std::string& name) const { return templates_.count(name) != 0; }
  eng::SceneObject* WaitList() const { return wait_list_.Get(); }
  // Idle copies of the name (0 for an unknown name).
  size_t IdleCount(const std::string& name) const;

  // The next number (the first is 1), set on the object and kept under it.
  int32_t GetInstanceJID(JObject& object);
  // The object under its number, while it lives.
  JObject* FindByJID(int32_t jid) const;
  // Drops the entry of a destroyed object.
  void ForgetJID(const JObject& object);

 private:
  void RegistFromResources(const std::string& name, const std::string& path);
  bool IsIdle(const std::string& name, const eng::SceneObject& object) const;

  eng::Ref<eng::SceneObject> wait_list_;
  std::map<std::string, eng::Ref<eng::SceneObject>> templates_;
  std::map<std::string, std::deque<eng::Ref<eng::SceneObject>>> wait_queues_;
  std::map<std::string, std::string> resource_paths_;
  std::map<std::string, ObjectList> rentals_;
  std::map<int32_t, eng::Ref<JObject>> objects_by_jid_;
  int32_t last_jid_ = 0;
};

}  // namespace game
