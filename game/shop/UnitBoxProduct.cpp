/*
 * Sells unit box draws, with one draw level behind all the products. Grant draws unit codes,
 * tallies equal ones and adds experience draw by draw, then hands the tally to the unit manager in
 * one call and opens the box screen. Units are handled as codes until then, so drawing itself
 * needs no unit manager.
 */
#include "game/shop/UnitBoxProduct.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/RandomUtil.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/ItemPrice.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/units/UnitManager.h"
#include "game/shop/BoxResult.h"
#include "game/shop/ShopLinks.h"
#include "game/ui/shop/BoxManager.h"

namespace game {

namespace {
// Holds the progress by pointer, so it is built on the first call of Progress and keeps its
// address for the products that refer to it.
struct UnitBoxState {
  std::unique_ptr<UnitBoxProgress> progress;
};
}  // namespace

// Rows 0 to 14 are the supply box's.
const BoxDrawProgress::RateTable UnitBoxProgress::GradeRatesByLevel{{
    {88, 10, 1.9f, 0.1f, 0},       {85, 12, 2.7f, 0.3f, 0},      {79.99f, 15, 4.5f, 0.5f, 0.01f},
    {72.97f, 20, 6, 1, 0.03f},     {75.43f, 15, 8, 1.5f, 0.07f}, {69.9f, 18, 10, 2, 0.1f},
    {65.35f, 20, 12, 2.5f, 0.15f}, {60.8f, 22, 14, 3, 0.2f},     {56.25f, 24, 16, 3.5f, 0.25f},
    {51.7f, 26, 18, 4, 0.3f},      {42.6f, 30, 22, 5, 0.4f},     {33.45f, 34, 26, 6, 0.55f},
    {24.3f, 36, 30, 9, 0.7f},      {20.6f, 33, 33.5f, 12, 0.9f}, {17, 30, 37, 15, 1},
    {10, 23.7f, 40, 25, 1.3f},     {3, 16.3f, 40, 39, 1.7f},     {0, 12.5f, 40, 45, 2.5f},
    {0, 6.3f, 40, 50, 3.7f},       {0, 2.5f, 40, 52, 5.5f},
}};

UnitBoxProgress::UnitBoxProgress() : BoxDrawProgress(SaveKeys::UnitBox, ExpTable, GradeRatesByLevel) {}

// Grade and weapon type are picked independently, so a grade's share is split evenly among the
// types: with the first row's rates and four types, each grade 0 code would come up in 88 / 4 =
// 22% of the draws.
int32_t UnitBoxProgress::DrawUnit() const {
  const int32_t grade = RandomUtil::PickWeightedIndex(GetGradeRates());
  const WeaponType type = RandomUtil::PickOne(UnitManager::UnitWeaponTypes);
  return UnitItem::MakeCode(grade, 0, type);
}

UnitBoxProduct::UnitBoxProduct(const UnitBoxInfo& boxKind, int32_t drawCount)
    : ShopProduct(
          std::make_shared<ItemPrice>(ItemAmount(ItemCodes::Dia, drawCount * boxKind.pricePerDraw, false))),
      boxKind(boxKind),
      drawCount(drawCount),
      progress(Progress()) {}

UnitBoxProgress& UnitBoxProduct::Progress() {
  UnitBoxState& state = Singleton<UnitBoxState>::Instance();
  if (!state.progress) state.progress = std::make_unique<UnitBoxProgress>();
  return *state.progress;
}

std::string UnitBoxProduct::GetRebuyText() const {
  return "추가 뽑기 x" + NumberFormat::FormatComma(drawCount);
}

void UnitBoxProduct::Grant() {
  std::vector<std::pair<int32_t, int32_t>> counts;
  for (int32_t i = 0; i < drawCount; ++i) {
    const int32_t code = progress.DrawUnit();
    // A linear search keeps the codes in the order they were first drawn, which is also the order
    // of the results.
    auto it =
        std::find_if(counts.begin(), counts.end(), [code](const auto& entry) { return entry.first == code; });
    if (it == counts.end())
      counts.emplace_back(code, 1);
    else
      ++it->second;
    progress.AddDrawExp();
  }
  UnitManager* units = ShopLinks::Units();
  std::vector<BoxResult> results;
  if (units) {
    // The results are built before AddUnits, so they are taken from the units as they stood before
    // this purchase. A code without a unit gets no result but stays in the tally passed on.
    for (const auto& [code, count] : counts)
      if (const UnitItem* unit = units->GetUnit(code)) results.emplace_back(*unit, count);
    units->AddUnits(counts);
  }
  if (BoxManager* screen = ShopLinks::BoxScreen()) {
    screen->OpenPanel(results);
    screen->SetRebuy([this] { Buy(); }, [this] { return CanBuy(); }, GetRebuyText(), GetPriceText());
  }
}

}  // namespace game
