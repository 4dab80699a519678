/*
 * Builds the display record of a unit box, writing its chance text once in the constructor, and
 * keeps the shop's box in a per-world holder.
 */
#include "game/data/units/UnitBoxInfo.h"

#include <memory>

#include "engine/text/Format.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/equipment/GradeInfo.h"

namespace game {

namespace {
// UnitBoxInfo has no default constructor, so the holder starts with a null pointer that Normal
// fills.
struct NormalBox {
  std::unique_ptr<UnitBoxInfo> info;
};
}  // namespace

UnitBoxInfo::UnitBoxInfo(std::string name, int32_t pricePerDraw, std::array<float, kGradeCount> gradeRates,
                         std::string iconName, float r, float g, float b, float a)
    : name(std::move(name)),
      pricePerDraw(pricePerDraw),
      gradeRates(gradeRates),
      iconName(std::move(iconName)),
      tint(r, g, b, a) {
  for (int32_t grade = 0; grade < kGradeCount; ++grade) {
    const float rate = this->gradeRates[grade];
    // The negated test also leaves out a NaN rate, which "rate <= 0" would let through.
    if (!(rate > 0)) continue;
    // Testing the text rather than the grade avoids a leading comma when the first grades are
    // skipped.
    if (!rateText.empty()) rateText += ", ";
    rateText += eng::Format("{0}({1}%)", GradeInfo::Get(grade).name, rate);
  }
}

const UnitBoxInfo& UnitBoxInfo::Normal() {
  NormalBox& box = Singleton<NormalBox>::Instance();
  if (!box.info)
    box.info =
        std::make_unique<UnitBoxInfo>("용병 뽑기", 150, std::array<float, kGradeCount>{50, 30, 10, 9, 1},
                                      "Box_Normal", 1.0f, 1.0f, 1.0f, 1.0f);
  return *box.info;
}

eng::SpritePtr UnitBoxInfo::GetIcon() const {
  return AtlasRegistry::Instance().GetSprite(AtlasRegistry::AtlasCode_UI_Controller, iconName);
}

}  // namespace game
