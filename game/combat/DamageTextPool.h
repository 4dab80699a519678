#pragma once
// The floating damage numbers: turns a DamageData into a shown JDamageText (text, gradient and size
// from its kind) and shows fixed words with a given gradient. Texts are copies of the template
// "Corvane/DamageText", made ten at a time, parked inactive under "JDamageText" (a child of the object
// manager's "WaitList") and queued first-in first-out; a text gives itself back at the end of its
// display. The pool never destroys or drops a text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/combat/JDamageText.h"
#include "game/data/units/DamageData.h"

namespace game {

class DamageTextPool {
 public:
  static constexpr const char* kSamplePath = "Corvane/DamageText";
  static constexpr const char* kRootName = "JDamageText";
  // Copies made whenever the queue runs empty.
  static constexpr int32_t kBatchSize = 10;
  // The largest scale a shown text takes.
  static constexpr float kSizeCap = 2;

  static DamageTextPool& Instance();

  // Loads the sample (logs "텍스트 샘플을 등록해주세요" when there is none) and makes the root.
  DamageTextPool();

  // None for DamageData::Empty; else the value's text with the kind's gradient, at the base size ×
  // 1.2 for kind 1, × 1.4 for kind 2 (every other kind keeps the base size).
  JDamageText* ShowDamage(const DamageData& damage, eng::Vector3 position, float size);
  // Takes a text, activates it at the position and shows it (scale capped at 2). None without a
  // sample (logged at the first such request).
  JDamageText* ShowTextAt(const std::string& text, std::optional<eng::ColorGradient> gradient,
                          eng::Vector3 position, float size);
  // An idle text, inactive; ten new ones when none waits. None without a sample.
  JDamageText* TakeText();
  // Inactive and queued at the tail; it stays under the root.
  void ReturnText(JDamageText* text);

  // The size of a kind's number for a base size.
  static float SizeOfKind(int32_t kind, float size);

  eng::SceneObject* root() const { return root_.Get(); }
  JDamageText* sample() const { return sample_.Get(); }
  size_t IdleCount() const { return free_texts_.size(); }

 private:
  void LoadSample();

  eng::Ref<eng::SceneObject> root_;
  eng::Ref<JDamageText> sample_;
  // The idle texts, first in first out, in a ring over storage it keeps (a deque takes and frees a
  // block every few dozen texts that pass through it).
  class TextRing {
   public:
    bool empty() const { return size_ == 0; }
    size_t size() const { return size_; }
    const eng::Ref<JDamageText>& front() const { return slots_[head_]; }
    void pop_front();
    void push_back(eng::Ref<JDamageText> text);

   private:
    std::vector<eng::Ref<JDamageText>> slots_;
    size_t head_ = 0;
    size_t size_ = 0;
  };
  TextRing free_texts_;
  bool reported_missing_sample_ = false;
};

}  // namespace game
