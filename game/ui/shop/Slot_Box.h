#pragma once
// One result card of the box opening screen. SetBox lays it out face down; OpenSlot flips it: the
// opening effect (the rare one for a rare card) shows, half a second later the card turns face up with
// its sound, and half a second after that the effect goes. Laying the card out again stops a flip still
// running, so a card dealt anew never turns face up on the old flip's time.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/BoxResult.h"

namespace game {

class Slot_Box : public eng::Component {
  ENG_COMPONENT(Slot_Box)

 public:
  static constexpr int32_t kOpenSound = 21;
  static constexpr int32_t kOpenSoundRare = 22;
  static constexpr float kEffectSeconds = 0.5f;
  static constexpr float kSoundCoolTime = 0.1f;

  eng::Ref<eng::SceneObject> cover_unit;
  eng::Ref<eng::SceneObject> cover_supply;
  eng::Ref<eng::Image> imgEdge;
  eng::Ref<eng::Image> imgBg;
  eng::Ref<eng::Image> imgItem_unit;
  eng::Ref<eng::Image> imgItem_supply;
  eng::Ref<eng::StyledText> textGrade;
  // Never written: the card shows no name.
  eng::Ref<eng::TextBase> textName;
  eng::Ref<eng::TextBase> textAmount;
  eng::Ref<eng::SceneObject> trStars;
  eng::Ref<eng::SceneObject> effectOpen;
  eng::Ref<eng::SceneObject> effectOpen_R;
  eng::Ref<eng::SceneObject> effectEdge_R;
  bool IsUnit = false;

  void SetBox(const BoxResult& result);
  void OpenSlot();
  // The rare frame effect is shown.
  bool IsRare() const;
  // Face up (icon, frame and texts) or face down (the cover of the card's kind).
  void SetRevealed(bool revealed);

  void VisitRefs(eng::RefVisitor& v) override;

 private:
  void SetStars(int32_t count);
  eng::Task<> OpenEffectRoutine(bool rare);

  eng::TaskHandle open_routine_;
};

}  // namespace game
