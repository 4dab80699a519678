#pragma once
// A paged manual: one page object shown at a time, between minPage and maxPage, and its page text.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

class ManualScripts : public eng::Component {
  ENG_COMPONENT(ManualScripts)

 public:
  // Indexed from 0; page 0 is never shown with the default bounds. Missing entries are passed over.
  std::vector<eng::Ref<eng::SceneObject>> PageObj;
  int32_t currentPage = 1;
  int32_t minPage = 1;
  int32_t maxPage = 5;
  eng::Ref<eng::TextBase> txtPage;

  // Moves by the step, held to minPage .. maxPage, and shows that page alone.
  void ChangedPage(int32_t step);
  void ShowNextPage() { ChangedPage(1); }
  void ShowPreviousPage() { ChangedPage(-1); }

  void Start() override;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::PageObj, &Self::currentPage, &Self::minPage, &Self::maxPage, &Self::txtPage);
  }

 private:
  void ShowCurrent();
};

}  // namespace game
