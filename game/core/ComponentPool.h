#pragma once
// The pool of one component type (effects, hits, units): samples registered under a name, idle copies
// of each name in a first-in first-out queue parked inactive under an object named after the type
// (itself under the object manager's "WaitList", made with the pool), handed-out copies listed per
// name. Every copy bears
// its name as its object name. One pool per type and world, reached through Instance().
//
// The tables hold weak handles: an instance destroyed while out (with its parent, say) is ignored when
// given back. A copy already waiting is not queued a second time, so two takers never share one.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/JObjectManager.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

template <class T>
class ComponentPool {
 public:
  using RentalList = std::vector<eng::Ref<T>>;

  // Made with its parking object at the first use (see Root()).
  ComponentPool() { Root(); }
  ComponentPool(const ComponentPool&) = delete;
  ComponentPool& operator=(const ComponentPool&) = delete;

  static ComponentPool& Instance() { return Singleton<ComponentPool<T>>::Instance(); }

  // A name registered before is refused with a warning; count copies are made at once.
  void RegistObject(const std::string& name, T& sample, int32_t count) {
    if (ContainsObject(name)) {
      eng::Log::Warning("(등록실패) 이미 등록된 오브젝트 입니다 Name : " + name);
      return;
    }
    samples_[name] = &sample;
    wait_queues_[name];
    if (count > 0) AddObject(name, count);
  }
  void RegistObject(T& sample) { RegistObject(sample.gameObject().name(), sample, 0); }

  bool ContainsObject(const std::string& name) const { return wait_queues_.count(name) != 0; }

  void AddObject(const std::string& name, int32_t count) {
    auto queue = wait_queues_.find(name);
    if (queue == wait_queues_.end()) return;
    T* sample = samples_[name].Get();
    eng::SceneObject* root = Root();
    if (!sample || !root) return;
    for (int32_t i = 0; i < count; ++i) {
      eng::SceneObject& copy = root->world().Instantiate(sample->gameObject(), root, true);
      copy.SetName(name);
      copy.SetActive(false);
      if (T* instance = copy.GetComponent<T>()) queue->second.push_back(instance);
    }
  }

  // Idle instances until the queue holds at least size; handed-out instances do not count.
  void AddObjectToSize(const std::string& name, int32_t size) {
    auto queue = wait_queues_.find(name);
    if (queue == wait_queues_.end()) {
      eng::Log::Error("등록되지 않은 오브젝트입니다 " + name);
      return;
    }
    const auto idle = static_cast<int32_t>(queue->second.size());
    if (idle < size) AddObject(name, size - idle);
  }

  // The instance idle longest (five more are made when none waits), inactive and under the root;
  // null for a name that is not registered.
  T* GetObject(const std::string& name) {
    auto queue = wait_queues_.find(name);
    if (queue == wait_queues_.end()) {
      eng::Log::Error("등록되지 않은 오브젝트입니다 " + name);
      return nullptr;
    }
    auto& idle = queue->second;
    while (!idle.empty() && !idle.front()) idle.pop_front();
    if (idle.empty()) AddObject(name, 5);
    if (idle.empty()) return nullptr;
    T* instance = idle.front().Get();
    idle.pop_front();
    auto list = rental_lists_.find(name);
    if (list == rental_lists_.end()) {
      list = rental_lists_.emplace(name, RentalList{}).first;
      rental_order_.push_back(name);
    }
    list->second.push_back(instance);
    return instance;
  }
  T* GetObjectToTransform(const std::string& name, const eng::Transform& transform) {
    T* instance = GetObject(name);
    if (instance) instance->transform().SetPositionAndRotation(transform.position(), transform.rotation());
    return instance;
  }
  T* GetObjectToPosition(const std::string& name, eng::Vector3 position) {
    T* instance = GetObject(name);
    if (instance) instance->transform().SetPosition(position);
    return instance;
  }
  T* GetObjectToChild(const std::string& name, eng::Transform& parent) {
    T* instance = GetObjectToTransform(name, parent);
    if (instance) instance->gameObject().SetParent(&parent.gameObject(), true);
    return instance;
  }

  // The name's handed-out instances; null when the name was never taken.
  const RentalList* GetRentalList(const std::string& name) const {
    auto list = rental_lists_.find(name);
    return list == rental_lists_.end() ? nullptr : &list->second;
  }

  // Inactive, under the root and queued at the tail; an instance of no registered name is destroyed.
  void ReturnObject(T* instance) {
    if (!instance || instance->IsDestroying() || instance->gameObject().IsDestroying()) return;
    eng::SceneObject& object = instance->gameObject();
    const std::string& name = object.name();  // a copy bears its pool name, which nothing renames
    auto queue = wait_queues_.find(name);
    if (queue == wait_queues_.end()) {
      eng::Log::Error("Destroy : " + name);
      object.world().Destroy(&object);
      return;
    }
    auto& idle = queue->second;
    if (std::any_of(idle.begin(), idle.end(), [&](const eng::Ref<T>& r) { return r.Get() == instance; })) {
      eng::Log::Error("(반환실패) 이미 대기 중인 오브젝트 입니다 Name : " + name);
      return;
    }
    object.SetActive(false);
    object.SetParent(Root(), true);
    if (auto list = rental_lists_.find(name); list != rental_lists_.end()) {
      auto& out = list->second;
      auto it = std::find_if(out.begin(), out.end(), [&](const eng::Ref<T>& r) { return r.Get() == instance; });
      if (it != out.end()) out.erase(it);
    }
    idle.push_back(instance);
  }

  // Every instance of the name still handed out, last first; the destroyed ones are dropped.
  void ReturnRentals(const std::string& name) {
    auto list = rental_lists_.find(name);
    if (list == rental_lists_.end()) return;
    RentalList out = list->second;
    for (auto it = out.rbegin(); it != out.rend(); ++it) ReturnObject(it->Get());
    list->second.clear();
  }
  // ReturnRentals of every name taken, in the order of the names' first takes.
  void ReturnAllRentals() {
    const std::vector<std::string> names = rental_order_;
    for (const std::string& name : names) ReturnRentals(name);
  }

  // Idle instances of the name (0 for an unknown name).
  size_t IdleCount(const std::string& name) const {
    auto queue = wait_queues_.find(name);
    return queue == wait_queues_.end() ? 0 : queue->second.size();
  }
  // The parking object, named after T, under the object manager's holder. Made with the pool; made
  // again on the next use if it is gone (or the object manager was not there yet).
  eng::SceneObject* Root() {
    if (eng::SceneObject* root = root_.Get()) return root;
    JObjectManager* manager = JObjectManager::Instance();
    eng::SceneObject* holder = manager ? manager->WaitList() : nullptr;
    if (!holder) return nullptr;
    eng::SceneObject& root = holder->world().CreateObject(std::string(T::StaticTypeName()));
    root.SetParent(holder, true);
    root_ = &root;
    return &root;
  }

 private:
  // Idle copies, first in first out, over one vector that keeps its storage: taking moves the head on,
  // and the taken slots are reclaimed once the queue empties or half of it was taken (a deque would
  // allocate and free blocks as the queue moves through it).
  class IdleQueue {
   public:
    bool empty() const { return head_ == items_.size(); }
    size_t size() const { return items_.size() - head_; }
    const eng::Ref<T>& front() const { return items_[head_]; }
    void pop_front() {
      if (++head_ == items_.size()) {
        items_.clear();
        head_ = 0;
      } else if (head_ >= kReclaimAt && head_ * 2 >= items_.size()) {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
      }
    }
    void push_back(eng::Ref<T> item) { items_.push_back(item); }
    auto begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    auto end() const { return items_.end(); }

   private:
    static constexpr size_t kReclaimAt = 32;
    std::vector<eng::Ref<T>> items_;
    size_t head_ = 0;
  };

  eng::Ref<eng::SceneObject> root_;
  std::map<std::string, eng::Ref<T>> samples_;
  std::map<std::string, IdleQueue> wait_queues_;
  std::map<std::string, RentalList> rental_lists_;
  std::vector<std::string> rental_order_;
};

}  // namespace game
