#pragma once
// A showcase of the loot box opening effects for development builds: a closed box that opens when
// tapped, one of 25 opening effects with a small camera shake, and buttons that step through the
// effects and put the box back. It grants nothing and reads no game state.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"

namespace game {

class LootBoxController : public eng::Component, public eng::IPointerDownHandler {
  ENG_COMPONENT(LootBoxController)

 public:
  static constexpr int kEffectCount = 25;
  static constexpr const char* kEffectsTag = "Effects";
  static constexpr const char* kIconTag = "Icon";

  void VisitRefs(eng::RefVisitor& v) override {
    for (auto& t : boxTemplates) v(t);
    for (auto& t : effectTemplates) v(t);
    v(effectsText);
    v(nameEffectText);
    v(current_box_);
  }

  void Start() override;
  void OnPointerDown(const eng::PointerEventData&) override { PlayAllVfx(); }

  // Makes the closed box at the object's place; it becomes the current box.
  void SetupVfx();
  // Opens the box unless it is open already.
  void PlayAllVfx();
  // Removes the effects and icons and puts the closed box back after 0.1 s.
  void ResetVfx();
  // ResetVfx, then the effect number moves by the step, kept within 1..25.
  void ChangedFx(int step);

  eng::SceneObject* currentBox() const { return current_box_.Get(); }

  // Index 1 the closed box, 2 the opened one.
  std::vector<eng::Ref<eng::SceneObject>> boxTemplates;
  // Indices 1 to 25.
  std::vector<eng::Ref<eng::SceneObject>> effectTemplates;
  int idIcon = 0;
  int idEffect = 0;
  bool isOpened = false;
  eng::Ref<eng::TextBase> effectsText;
  eng::Ref<eng::TextBase> nameEffectText;
  std::vector<eng::Ref<eng::SceneObject>> DesFxObjs;
  std::vector<eng::Ref<eng::SceneObject>> DesIconObjs;

 private:
  eng::Task<> OpenRoutine();
  eng::Task<> ResetRoutine();
  eng::SceneObject* Make(const std::vector<eng::Ref<eng::SceneObject>>& templates, int index);
  void RefreshTexts();

  eng::Ref<eng::SceneObject> current_box_;
};

}  // namespace game
