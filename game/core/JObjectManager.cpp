/*
 * Lends out copies of registered templates and takes them back for reuse, and hands out numbers to
 * JObject components. A name must be registered, directly or by a resource path, before GetObject
 * can serve it. A copy then moves between two tables under its name: from the front of its queue
 * in wait_queues_ to rentals_, and through ReturnObject to the back of the queue. The object's own
 * name is the key on the way back, so renaming a lent copy breaks its return.
 */
#include "game/core/JObjectManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/JObject.h"

namespace game {

void JObjectManager::Awake() {
  // The base call keeps this object across scene loads; the holder is made as its child, so the
  // idle copies stay with it.
  JSingletonBehaviour::Awake();
  wait_list_ = &world().CreateObject("WaitList", &gameObject());
}

void JObjectManager::RegistObject(const std::string& name, eng::SceneObject& templateObject, int32_t count) {
  if (wait_queues_.count(name)) {
    eng::Log::Error("(등록실패) 이미 등록된 오브젝트 입니다 Name : " + name);
    return;
  }
  templates_[name] = &templateObject;
  // Creates an empty queue. Its mere presence marks the name as registered, even while no copy
  // exists.
  wait_queues_[name];
  if (count > 0) AddObject(name, count);
}

void JObjectManager::RegistObject(eng::SceneObject& templateObject, int32_t count) {
  RegistObject(templateObject.name(), templateObject, count);
}

void JObjectManager::RegistObject(eng::SceneObject& templateObject) { RegistObject(templateObject, 0); }

void JObjectManager::RegistObject(const std::vector<eng::SceneObject*>& templates) {
  for (eng::SceneObject* t : templates)
    if (t) RegistObject(*t, 0);
}

void JObjectManager::RegistObjectPathOnResources(const std::string& name, const std::string& path) {
  if (resource_paths_.count(name)) {
    eng::Log::Error("(등록실패) 이미 등록된 Resources 경로 입니다 Name : " + name + " Path : " + path);
    return;
  }
  resource_paths_[name] = path;
}

void JObjectManager::AddObject(const std::string& name, int32_t count) {
  auto queue = wait_queues_.find(name);
  if (queue == wait_queues_.end()) return;
  // Template and holder are weak handles; if either object is gone, no copies are made and
  // GetObject ends up returning null.
  eng::SceneObject* source = templates_[name].Get();
  eng::SceneObject* holder = wait_list_.Get();
  if (!source || !holder) return;
  for (int32_t i = 0; i < count; ++i) {
    eng::SceneObject& copy = world().Instantiate(*source, holder, true);
    // ReturnObject looks the queue up by object name, so the copy must bear the pool name and not
    // the template's.
    copy.SetName(name);
    copy.SetActive(false);
    queue->second.push_back(&copy);
  }
}

void JObjectManager::AddObjectToSize(const std::string& name, int32_t size) {
  auto queue = wait_queues_.find(name);
  if (queue == wait_queues_.end()) {
    eng::Log::Error("등록되지 않은 오브젝트입니다 " + name);
    return;
  }
  const auto idle = static_cast<int32_t>(queue->second.size());
  // With 3 idle and size 5, two copies are added; with 5 or more idle, none.
  if (idle < size) AddObject(name, size - idle);
}

void JObjectManager::RegistFromResources(const std::string& name, const std::string& path) {
  eng::SceneObject* asset = world().LoadTemplate(path);
  if (!asset) {
    eng::Log::Error("Resources에서 " + name + " 을 찾을 수 없습니다");
    return;
  }
  // The template kept is a copy placed in the world, not the loaded asset. The count of 0 leaves
  // the making of idle copies to GetObject.
  RegistObject(name, world().Instantiate(*asset), 0);
}

eng::SceneObject* JObjectManager::GetObject(const std::string& name) {
  if (auto path = resource_paths_.find(name); path != resource_paths_.end()) {
    // Copied first, because the erase destroys the stored string. Erasing before the load means
    // the path is tried once; after a failed load, later takes report the name as unregistered.
    const std::string where = path->second;
    resource_paths_.erase(path);
    RegistFromResources(name, where);
  }
  auto queue = wait_queues_.find(name);
  if (queue == wait_queues_.end()) {
    eng::Log::Error("등록되지 않은 오브젝트입니다 " + name);
    return nullptr;
  }
  auto& idle = queue->second;
  // Copies destroyed while they waited are dropped on the way.
  while (!idle.empty() && !idle.front()) idle.pop_front();
  if (idle.empty()) AddObject(name, 5);
  // Still empty when AddObject could make nothing, for example because the template has been
  // destroyed.
  if (idle.empty()) return nullptr;
  eng::SceneObject* copy = idle.front().Get();
  idle.pop_front();
  // Recorded as lent so that ReturnRentals can call it back later.
  rentals_[name].push_back(copy);
  return copy;
}

eng::SceneObject* JObjectManager::GetObjectToTransform(const std::string& name, const eng::Transform& transform) {
  eng::SceneObject* copy = GetObject(name);
  if (copy) copy->transform().SetPositionAndRotation(transform.position(), transform.rotation());
  return copy;
}

eng::SceneObject* JObjectManager::GetObjectToChild(const std::string& name, eng::Transform& parent) {
  eng::SceneObject* copy = GetObjectToTransform(name, parent);
  if (copy) copy->SetParent(&parent.gameObject(), true);
  return copy;
}

eng::SceneObject* JObjectManager::GetObjectToPosition(const std::string& name, eng::Vector3 position) {
  eng::SceneObject* copy = GetObject(name);
  if (copy) copy->transform().SetPosition(position);
  return copy;
}

bool JObjectManager::IsIdle(const std::string& name, const eng::SceneObject& object) const {
  auto queue = wait_queues_.find(name);
  if (queue == wait_queues_.end()) return false;
  return std::any_of(queue->second.begin(), queue->second.end(),
                     [&](const eng::Ref<eng::SceneObject>& r) { return r.Get() == &object; });
}

void JObjectManager::ReturnObject(eng::SceneObject* object) {
  if (!object || object->IsDestroying()) return;
  const std::string name = object->name();
  auto queue = wait_queues_.find(name);
  if (queue == wait_queues_.end()) {
    eng::Log::Error("Destroy : " + name);
    world().Destroy(object);
    return;
  }
  // Queuing a waiting copy again would let two later takes receive the same object.
  if (IsIdle(name, *object)) {
    eng::Log::Error("(반환실패) 이미 대기 중인 오브젝트 입니다 Name : " + name);
    return;
  }
  object->SetActive(false);
  object->SetParent(wait_list_.Get(), true);
  if (auto list = rentals_.find(name); list != rentals_.end()) {
    auto& out = list->second;
    // Compares the live pointers behind the handles; an object missing from the list is still
    // queued below.
    auto it = std::find_if(out.begin(), out.end(), [&](const eng::Ref<eng::SceneObject>& r) { return r.Get() == object; });
    if (it != out.end()) out.erase(it);
  }
  queue->second.push_back(object);
}

void JObjectManager::ReturnRentals(const std::string& name) {
  auto list = rentals_.find(name);
  if (list == rentals_.end()) return;
  // Works on a copy of the list, since ReturnObject erases from the original while this loop runs.
  // Copies lent as a, b, c come back as c, b, a, so c is the first of them to be taken again.
  ObjectList out = list->second;
  for (auto it = out.rbegin(); it != out.rend(); ++it) ReturnObject(it->Get());
  // Copies destroyed while out leave nothing to give back.
  list->second.clear();
}

const JObjectManager::ObjectList* JObjectManager::GetRentalList(const std::string& name) const {
  auto list = rentals_.find(name);
  return list == rentals_.end() ? nullptr : &list->second;
}

size_t JObjectManager::IdleCount(const std::string& name) const {
  auto queue = wait_queues_.find(name);
  return queue == wait_queues_.end() ? 0 : queue->second.size();
}

int32_t JObjectManager::GetInstanceJID(JObject& object) {
  // Raised before use, so the first number is 1 and -1 stays free to mean unnumbered.
  ++last_jid_;
  if (object.JID != -1) {
    // An object that already holds an entry is reported, yet still receives the new number below.
    auto known = objects_by_jid_.find(object.JID);
    if (known != objects_by_jid_.end() && known->second.Get() == &object)
      eng::Log::Error("중복 등록 Error " + std::to_string(last_jid_) + " , " + object.name());
  }
  objects_by_jid_[last_jid_] = &object;
  object.JID = last_jid_;
  return last_jid_;
}

JObject* JObjectManager::FindByJID(int32_t jid) const {
  auto it = objects_by_jid_.find(jid);
  return it == objects_by_jid_.end() ? nullptr : it->second.Get();
}

void JObjectManager::ForgetJID(const JObject& object) {
  // An older entry of an object numbered twice is a weak handle and reads empty once it is gone.
  auto it = objects_by_jid_.find(object.JID);
  // The entry is erased only if it points to this very object, so a number held by another object
  // is left alone.
  if (it != objects_by_jid_.end() && it->second.Get() == &object) objects_by_jid_.erase(it);
}

}  // namespace game
