#pragma once
// One row of grade chances for the current level of a draw (unit box, supply box, ability level):
// text g shows the chance of grade g as the float's default text followed by "%" ("88%", "1.9%").
// The owner passes the row; the package reads no game state.
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

class GradeRatePackage : public eng::Component {
  ENG_COMPONENT(GradeRatePackage)

 public:
  static void Fields(eng::FieldList<Self> f) { f(&Self::textRates); }

  std::vector<eng::Ref<eng::TextBase>> textRates;

  // Writes rate i into text i; a row longer than the texts fills only the texts there are, and texts
  // past the row keep what they show.
  void SetRate(std::span<const float> rates);
};

}  // namespace game
