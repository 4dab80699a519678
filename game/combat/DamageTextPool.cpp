/*
 * Shows floating texts from a queue of idle copies. ShowDamage picks wording, gradient and size
 * and hands over to ShowTextAt, which takes a text through TakeText, activates it, places it and
 * starts its display; ReturnText switches it off and queues it again. New copies need both the
 * sample and the root from the constructor.
 */
#include "game/combat/DamageTextPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/combat/JDamageText.h"
#include "game/core/JObjectManager.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/managers/DamageTextStyleTable.h"

namespace game {

namespace {
constexpr const char* kMissingSample = "텍스트 샘플을 등록해주세요";
}  // namespace

DamageTextPool& DamageTextPool::Instance() { return Singleton<DamageTextPool>::Instance(); }

DamageTextPool::DamageTextPool() {
  JObjectManager* manager = JObjectManager::Instance();
  eng::SceneObject* holder = manager ? manager->WaitList() : nullptr;
  // Without a holder both references stay empty, so a later TakeText finds no sample and returns
  // null.
  if (!holder) {
    eng::Log::Error(kMissingSample);
    return;
  }
  eng::World& world = holder->world();
  sample_ = world.LoadTemplate<JDamageText>(kSamplePath);
  LoadSample();
  eng::SceneObject& root = world.CreateObject(kRootName);
  root.SetParent(holder, true);
  root_ = &root;
}

void DamageTextPool::LoadSample() {
  if (!sample_) eng::Log::Error(kMissingSample);
}

float DamageTextPool::SizeOfKind(int32_t kind, float size) {
  if (kind == 1) return size * 1.2f;
  if (kind == 2) return size * 1.4f;
  return size;
}

JDamageText* DamageTextPool::ShowDamage(const DamageData& damage, eng::Vector3 position, float size) {
  if (damage == DamageData::Empty) return nullptr;
  // The critical value serves as the kind: base size 1.5 and kind 2 give 2.1, which ShowTextAt
  // passes on with the cap of 2.
  return ShowTextAt(damage.ToString(), DamageTextStyleTable::Instance().GetGradient(damage.critical),
                    position, SizeOfKind(damage.critical, size));
}

JDamageText* DamageTextPool::ShowTextAt(const std::string& text, std::optional<eng::ColorGradient> gradient,
                                        eng::Vector3 position, float size) {
  JDamageText* shown = TakeText();
  if (!shown) return nullptr;
  shown->gameObject().SetActive(true);
  shown->transform().SetPosition(position);
  shown->ShowText(text, std::move(gradient), size, kSizeCap);
  return shown;
}

JDamageText* DamageTextPool::TakeText() {
  while (!free_texts_.empty() && !free_texts_.front()) free_texts_.pop_front();
  if (free_texts_.empty()) {
    JDamageText* sample = sample_.Get();
    eng::SceneObject* root = root_.Get();
    if (!sample || !root) {
      if (!reported_missing_sample_) eng::Log::Error(kMissingSample);
      reported_missing_sample_ = true;
      return nullptr;
    }
    for (int32_t i = 0; i < kBatchSize; ++i) {
      eng::SceneObject& copy = root->world().Instantiate(sample->gameObject(), root, true);
      // A copy without the component is not queued, so the queue can still be empty after the
      // batch.
      if (JDamageText* text = copy.GetComponent<JDamageText>()) ReturnText(text);
    }
    if (free_texts_.empty()) return nullptr;
  }
  // Read before the pop, which clears the slot front() refers to.
  JDamageText* text = free_texts_.front().Get();
  free_texts_.pop_front();
  return text;
}

// Give each taken text back once: a second return queues it again, and two callers would then
// share it.
void DamageTextPool::ReturnText(JDamageText* text) {
  if (!text) return;
  text->gameObject().SetActive(false);
  free_texts_.push_back(text);
}

// Call it only on a non-empty ring, since the size is lowered unchecked.
void DamageTextPool::TextRing::pop_front() {
  slots_[head_] = {};
  head_ = (head_ + 1) % slots_.size();
  --size_;
}

void DamageTextPool::TextRing::push_back(eng::Ref<JDamageText> text) {
  // A new ring comes through here too, as 0 equals 0: it gets 16 slots, and a 17th waiting text
  // makes them 32.
  if (size_ == slots_.size()) {
    // Full: the queue laid out again from its head in a ring twice as large.
    std::vector<eng::Ref<JDamageText>> larger(std::max<size_t>(16, slots_.size() * 2));
    for (size_t i = 0; i < size_; ++i) larger[i] = slots_[(head_ + i) % slots_.size()];
    slots_.swap(larger);
    head_ = 0;
  }
  slots_[(head_ + size_) % slots_.size()] = text;
  ++size_;
}

}  // namespace game
