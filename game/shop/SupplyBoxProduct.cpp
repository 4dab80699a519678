/*
 * Sells supply box draws and keeps one draw level per box type. A product looks up its progress
 * when it is built, so products of the same type raise the same level. Grant draws item by item,
 * tallies equal items, adds the totals to the supply items, then opens the box screen and invokes
 * onChanged. The item manager and the screen come through ShopLinks and may be null, in which case
 * the step that needs them is left out.
 */
#include "game/shop/SupplyBoxProduct.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/RandomUtil.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/ItemPrice.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/supply/SupplyItem.h"
#include "game/data/supply/SupplyItemKind.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/shop/BoxResult.h"
#include "game/shop/ShopLinks.h"
#include "game/ui/shop/BoxManager.h"

namespace game {

// The row is the draw level and the column the grade. Each row adds up to 100, so a weight reads
// as a percentage: in the first row grade 0 has 88 and grade 3 has 0.1. From row 16 on, grade 0
// has weight 0.
const BoxDrawProgress::RateTable SupplyBoxProgress::GradeRatesByLevel{{
    {88, 10, 1.9f, 0.1f, 0},       {85, 12, 2.7f, 0.3f, 0},      {79.99f, 15, 4.5f, 0.5f, 0.01f},
    {72.97f, 20, 6, 1, 0.03f},     {75.43f, 15, 8, 1.5f, 0.07f}, {69.9f, 18, 10, 2, 0.1f},
    {65.35f, 20, 12, 2.5f, 0.15f}, {60.8f, 22, 14, 3, 0.2f},     {56.25f, 24, 16, 3.5f, 0.25f},
    {51.7f, 26, 18, 4, 0.3f},      {42.6f, 30, 22, 5, 0.4f},     {33.45f, 34, 26, 6, 0.55f},
    {24.3f, 36, 30, 9, 0.7f},      {20.6f, 33, 33.5f, 12, 0.9f}, {17, 30, 37, 15, 1},
    {10.85f, 27, 40, 21, 1.15f},   {0, 33.7f, 35, 30, 1.3f},     {0, 16, 45, 37.5f, 1.5f},
    {0, 13.3f, 40, 45, 1.7f},      {0, 10, 33, 55, 2},
}};

namespace {
struct SupplyBoxProgresses {
  std::map<int32_t, std::unique_ptr<SupplyBoxProgress>> byType;
};
}  // namespace

namespace {
bool IsSavedType(int32_t boxType) {
  return boxType >= SupplyBoxProgress::kFirstType && boxType <= SupplyBoxProgress::kLastType;
}
}  // namespace

SupplyBoxProgress::SupplyBoxProgress(int32_t boxType)
    : BoxDrawProgress(SaveKeys::SupplyBoxBase + boxType, ExpTable, GradeRatesByLevel, IsSavedType(boxType)),
      boxType(boxType) {}

SupplyBoxProgress& SupplyBoxProgress::GetProgress(int32_t boxType) {
  auto& all = Singleton<SupplyBoxProgresses>::Instance().byType;
  std::unique_ptr<SupplyBoxProgress>& slot = all[boxType];
  if (!slot) {
    // An unknown type is logged on its first request only, because it still gets a progress, which
    // later requests find in the map.
    if (!IsSavedType(boxType)) eng::Log::Error("보급품 상자 종류가 없습니다 : " + std::to_string(boxType));
    slot = std::make_unique<SupplyBoxProgress>(boxType);
  }
  return *slot;
}

// Two independent picks: the grade by level, then the place within the grade. With the first row's
// rates, grade 0 at index 0 comes up in 0.88 * 0.5 = 44% of the draws.
SupplyItem* SupplyBoxProgress::DrawItem() const {
  const int32_t grade = RandomUtil::PickWeightedIndex(GetGradeRates());
  const int32_t index = RandomUtil::PickWeightedIndex(InGradeRates);
  SupplyItemManager* supplies = ShopLinks::Supplies();
  return supplies ? supplies->GetItem(boxType, grade, index) : nullptr;
}

SupplyBoxProduct::SupplyBoxProduct(int32_t boxType, int32_t drawCount)
    : ShopProduct(std::make_shared<ItemPrice>(ItemAmount(ItemCodes::Dia, drawCount * kPricePerDraw, false))),
      boxType(boxType),
      drawCount(drawCount),
      progress(SupplyBoxProgress::GetProgress(boxType)) {}

std::string SupplyBoxProduct::GetTitle() const {
  return SupplyItemKind::GetKind(boxType).kindName.ToString() + " 뽑기";
}

std::string SupplyBoxProduct::GetRebuyText() const {
  return "추가 뽑기 x" + NumberFormat::FormatComma(drawCount);
}

eng::SpritePtr SupplyBoxProduct::GetProductIcon() const {
  return AtlasRegistry::Instance().GetSprite(AtlasRegistry::AtlasCode_UI_Controller, "Box_Normal");
}

void SupplyBoxProduct::Grant() {
  std::vector<std::pair<SupplyItem*, int32_t>> counts;
  int32_t skipped = 0;
  for (int32_t i = 0; i < drawCount; ++i) {
    SupplyItem* item = progress.DrawItem();
    // Experience is added after the draw, so a level gained here changes the rates from the next
    // draw on. It also comes before the null check, so a skipped draw still counts.
    progress.AddDrawExp();
    if (!item) {
      ++skipped;
      continue;
    }
    auto it =
        std::find_if(counts.begin(), counts.end(), [item](const auto& entry) { return entry.first == item; });
    if (it == counts.end())
      counts.emplace_back(item, 1);
    else
      ++it->second;
  }
  if (skipped > 0) eng::Log::Error(eng::Format(kMissingItem, boxType) + " x" + std::to_string(skipped));
  std::vector<BoxResult> results;
  results.reserve(counts.size());
  for (auto& [item, count] : counts) {
    item->AddCount(count);
    results.emplace_back(*item, count);
  }
  if (BoxManager* screen = ShopLinks::BoxScreen()) {
    screen->OpenPanel(results);
    // Both callbacks capture this, so the product has to stay alive as long as the screen can call
    // them.
    screen->SetRebuy([this] { Buy(); }, [this] { return CanBuy(); }, GetRebuyText(), GetPriceText());
  }
  if (SupplyItemManager* supplies = ShopLinks::Supplies()) supplies->onChanged.Invoke();
}

}  // namespace game
