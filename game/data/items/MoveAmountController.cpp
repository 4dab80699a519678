/*
 * Keeps the current position and the record as separate pairs of floor and metres, and joins the
 * record into one total for saving and for its event. Normal digging goes through AddMetres, which
 * caps the metres, lets UpdateRecord follow when the position is deeper, and then tells the
 * listeners. Moving to another floor is left to the caller through SetFloor. Loading rebuilds the
 * record pair from the total and raises both events last.
 */
#include "game/data/items/MoveAmountController.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/text/Convert.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"

namespace game {

int32_t MoveAmountController::GetMetres() const { return eng::ToInt32(metres); }

void MoveAmountController::AddMetres(float delta) {
  metres += delta;
  if (metres > static_cast<float>(kFloorMetres)) metres = static_cast<float>(kFloorMetres);
  // A deeper floor is a record whatever the metres, since 5 m on floor 3 lies below 9,000 m on
  // floor 2; metres are compared only on the same floor.
  if (bestFloor < floor) {
    bestFloor = floor;
    UpdateRecord();
  } else if (floor == bestFloor && metres > bestMetres) {
    UpdateRecord();
  }
  onMetresChanged.Invoke(GetMetres());
}

void MoveAmountController::UpdateRecord() {
  bestMetres = metres;
  // Floor 3 at 2,500.7 m gives 2500 + 30000 - 10000 = 22500.
  bestDepth = eng::WrapSub(eng::WrapAdd(eng::ToInt32(bestMetres), eng::WrapMul(bestFloor, kFloorMetres)),
                           kFloorMetres);
  onBestDepthChanged.Invoke(bestDepth);
}

void MoveAmountController::ResetAll() {
  metres = 0;
  floor = 1;
  bestMetres = 0;
  bestFloor = 1;
}

void MoveAmountController::ResetMetres() {
  metres = 0;
  onMetresChanged.Invoke(0);
}

void MoveAmountController::SetBestDepth(int32_t total) {
  bestDepth = total;
  bestFloor = 1;
  bestMetres = static_cast<float>(total % kFloorMetres);
  if (total < kFloorMetres) return;
  bestFloor = 1 + total / kFloorMetres;
  // 20000 first reads as floor 3 at 0 m and becomes floor 2 at 10,000 m, which makes the same
  // total; 22500 stays floor 3 at 2,500 m.
  if (bestMetres == 0) {
    bestMetres = static_cast<float>(kFloorMetres);
    --bestFloor;
  }
}

void MoveAmountController::RaiseDepthEvents() {
  onMetresChanged.Invoke(GetMetres());
  onBestDepthChanged.Invoke(bestDepth);
}

namespace {
void WriteDepth(std::string& out, std::string_view head, int32_t floor, int32_t metres) {
  // An int32_t takes at most 11 characters with its sign, so to_chars cannot run out of room.
  char digits[16];
  const char* const end = std::to_chars(digits, digits + sizeof digits, floor).ptr;
  out.assign(head);
  out.append(digits, static_cast<size_t>(end - digits));
  out += "층 - ";
  out += NumberFormat::FormatComma(metres);
  out += 'm';
}
}  // namespace

std::string MoveAmountController::GetBestText() const {
  std::string text;
  WriteBestText(text);
  return text;
}

std::string MoveAmountController::ToString() const {
  std::string text;
  WriteText(text);
  return text;
}

void MoveAmountController::WriteBestText(std::string& out) const {
  WriteDepth(out, "최고기록 ", bestFloor, eng::ToInt32(bestMetres));
}

void MoveAmountController::WriteText(std::string& out) const { WriteDepth(out, "광산 ", floor, GetMetres()); }

void MoveAmountController::SaveData(SaveFileRegistry& registry) const {
  // The fraction of a metre is dropped. The total is enough for the record, as SetBestDepth
  // recovers floor and metres from it.
  registry.SetText(SaveKeys::MoveAmount, eng::Format("{0}_{1}", GetMetres(), bestDepth));
  registry.SetText(SaveKeys::MoveFloor, eng::ToText(floor));
}

void MoveAmountController::LoadData(const SaveFileRegistry& registry) {
  LoadTexts(registry.GetText(SaveKeys::MoveAmount), registry.GetText(SaveKeys::MoveFloor));
}

void MoveAmountController::LoadTexts(const std::string& moveAmountText, const std::string& floorText) {
  const std::optional<int32_t> saved_floor = eng::ParseInt32(floorText);
  floor = saved_floor && *saved_floor >= 1 ? *saved_floor : 1;
  if (moveAmountText.empty()) {
    ResetAll();
  } else {
    const std::vector<std::string_view> parts = TextUtil::Split(moveAmountText, '_');
    const std::optional<int32_t> saved_metres = parts.size() == 2 ? eng::ParseInt32(parts[0]) : std::nullopt;
    const std::optional<int32_t> saved_best = parts.size() == 2 ? eng::ParseInt32(parts[1]) : std::nullopt;
    if (!saved_metres || !saved_best) {
      // As if nothing was saved: a half-read depth would not agree with its record.
      eng::Log::Error("MoveAmount : 읽을 수 없는 깊이 기록 " + moveAmountText);
      ResetAll();
    } else {
      // The upper bound is included because AddMetres can leave the position exactly at the
      // floor's bottom.
      SetMetres(static_cast<float>(std::clamp(*saved_metres, 0, kFloorMetres)));
      SetBestDepth(std::max(*saved_best, 0));
    }
  }
  // The setters and ResetAll raise no events, so listeners learn of the loaded state here,
  // whichever branch ran.
  RaiseDepthEvents();
}

}  // namespace game
