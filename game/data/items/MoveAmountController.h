#pragma once
// How deep the squad has dug in the main mine: the current floor ("층", 10,000 metres deep), the
// metres dug within it, and the best depth ever reached ("최고기록"). The squad's moving controller owns
// the one instance, advances it, saves it under keys 7 ("{metres}_{bestDepth}") and 8 (the floor)
// and resets the metres on a reborn.
#include <cstdint>
#include <string>

#include "game/core/ActionList.h"

namespace game {

class SaveFileRegistry;

class MoveAmountController : public eng::Lifetime {
 public:
  static constexpr int32_t kFloorMetres = 10000;

  // All numbers 0 until loaded.
  int32_t floor = 0;
  float metres = 0;
  int32_t bestFloor = 0;
  float bestMetres = 0;
  // (bestFloor - 1) * 10000 + bestMetres truncated.
  int32_t bestDepth = 0;

  // With the metres truncated.
  ListenerEvent<int32_t> onMetresChanged;
  // With bestDepth.
  ListenerEvent<int32_t> onBestDepthChanged;

  int32_t GetFloor() const { return floor; }
  // No event, no record change.
  void SetFloor(int32_t n) { floor = n; }
  // Truncated toward zero (NaN reads 0).
  int32_t GetMetres() const;
  // No event, no clamp.
  void SetMetres(float n) { metres = n; }
  float GetFloorProgress() const { return metres / static_cast<float>(kFloorMetres); }
  bool IsFloorComplete() const { return GetMetres() > 9999; }

  // Digs on (capped at the floor's bottom), raises the record when this floor is the deepest, then
  // reports the metres.
  void AddMetres(float delta);
  // Metres 0, floor 1, best 1 at 0 m; no event. bestDepth stays.
  void ResetAll();
  // The reborn: metres 0 and the metres event; the floor stays.
  void ResetMetres();
  // From the saved best depth; an exact multiple of 10,000 is the bottom of a floor.
  void SetBestDepth(int32_t total);
  int32_t GetBestDepth() const { return bestDepth; }
  void RaiseDepthEvents();

  // "최고기록 {0}층 - {1}m"
  std::string GetBestText() const;
  // "광산 {0}층 - {1}m"
  std::string ToString() const;
  // The same texts written into a kept string, which keeps its storage for the next one.
  void WriteBestText(std::string& out) const;
  void WriteText(std::string& out) const;

  // The moving controller's share of the save: keys 7 and 8.
  void SaveData(SaveFileRegistry& registry) const;
  // Floor from key 8 (1 when unreadable); key 7 empty or unreadable resets everything; then the
  // depth events.
  void LoadData(const SaveFileRegistry& registry);
  void LoadTexts(const std::string& moveAmountText, const std::string& floorText);

 private:
  void UpdateRecord();
};

}  // namespace game
