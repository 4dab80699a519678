#pragma once
// What the settlement screens reach of the running game: the squad, its depth counter and record,
// the reborn panel held by the UI manager's reborn upgrade screen, and the end-of-run store. Each is
// null while it is not there.
#include <cstdint>
#include <string_view>

namespace game {

class FloorRecord;
class MoveAmountController;
class PlayerController;
class RecordManager;
class UI_RebornCheck;
class UI_RebornController;
class UI_Rewards_End;

struct RebornLinks {
  static PlayerController* Player();
  static MoveAmountController* Depth();
  static RecordManager* Record();
  // The current floor's record when it has one; never makes one.
  static const FloorRecord* CurrentFloorRecord();
  static UI_RebornController* RebornPanel();
  static UI_RebornCheck* RebornCheck();
  static UI_Rewards_End* RewardsEnd();
  // Whether advertisements are removed.
  static bool FreeAds();
  static void SendReport(std::string_view text);
};

}  // namespace game
