#pragma once
// The part of the scripted player that follows the guide quests: it presses what the pointing box
// points at (its notice, the raised slots to swap by a drag, the pointed element), answers the game's
// yes/no questions, sells a drawn item the guide leaves to the player, and claims a finished quest on
// the quest panel. With nothing pointed and the quest not done it presses the quest panel, which
// shows the quest's guide again. A press is held for one frame, as a finger does.
//
// Beside the guide it does what a player does on their own: while nothing is forced it fills the
// squad through the unit screen's auto-equip whenever a position stands open or a stronger owned unit
// than one on the squad exists, takes a supply plane's offer without an advertisement, and does what
// the running quest's kind asks for (see QuestPlays).
//
// The special mine's stage is tried once; after a lost try the player goes back to digging and
// powering up, and tries again only when the squad's power (the upgrade screen's total) has reached
// the stage's recommended power (the boss panel's figure), has grown by a quarter since the lost try,
// or has grown by a twentieth over ten game minutes. Soul stones go on the reborn screen's upgrades
// whenever some are held, and a run whose depth stands still for five game minutes while its quest
// waits on depth or a stage is settled when the settlement pays soul stones.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/tutorial/quests/QuestCatalogue.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace game {
class Slot_Unit_Upgrade;
class UI_Upgrade;
}  // namespace game

namespace app {

// What the player's hands do while a quest of a kind runs, whether or not the guide points.
enum class QuestHands : uint8_t {
  Dig,        // nothing but dig: the squad and its skills do the work
  Guide,      // the guide's presses; with nothing pointed, the quest panel shows the way again
  OpenBoxes,  // open the weapon boxes held and sell what they draw
  UseSkill,   // tap the quest's skill button whenever it is ready
  TapPlane,   // tap the supply plane as it crosses and take its offer
  Settle,     // the guide's presses, then the settlement screen's plain settle and its check
  Attendance, // the guide's presses, then the shown calendar's day that can be claimed
  Pass,       // the guide's presses, then a free pass reward that can be claimed
  PowerUp,    // the coins dug go on the upgrade screen's level-ups once a game minute, then the guide's presses
};

// What may hold a quest up once the player has made every press it allows.
enum class QuestWait : uint8_t {
  Nothing,     // only the player's presses and the guide's own pauses
  Coins,       // the coins that digging brings
  Depth,       // the metres the squad digs
  Ores,        // the ores the squad breaks
  Boxes,       // the weapon boxes that digging and rewards bring
  Bolts,       // the bolts of box upgrades and their level-up timers
  SoulStones,  // the soul stones of settlements
  Energy,      // a side mode's energy and the squad's strength in it
  Calendar,    // a day to come round
};

struct QuestPlay {
  game::QuestKind kind;
  QuestHands hands;
  QuestWait waits;
  const char* does;  // in a few words, for the reader
};

// One row per quest kind, in the kinds' order.
const std::array<QuestPlay, game::kQuestKindCount>& QuestPlays();
const QuestPlay& PlayOf(game::QuestKind kind);
// The running quest's row, or null when there is none or its id is not in the catalogue.
const QuestPlay* RunningPlay();

class GuideFollower {
 public:
  // Frames between two looks when there was nothing to press.
  static constexpr int kIdleFrames = 30;
  // Frames without anything to press before the quest panel is pressed for the guide (two game
  // seconds, so that the next step comes within five).
  static constexpr int kPanelFrames = 120;
  // Frames a forced pointing may show nothing pressable before its close button is pressed.
  static constexpr int kStuckFrames = 180;
  static constexpr const char* kQuestPanel = "UI_Manager/UI_Controller/UI_Tutorial";

  // One look after a frame; at most one press, release or drag. Nothing before the mine is shown.
  void Poll(eng::World& world);
  // A look at the scene after every frame, the mine's or not: the special mine's tries are counted
  // as its scene is entered and left.
  void WatchStage(eng::World& world);

  // Frames between two looks at the squad for an open position or a stronger unit.
  static constexpr int kSquadLookFrames = 60;

  // Quests claimed by this follower since it was made.
  int claimed() const { return claimed_; }
  // Times the unit screen's auto-equip was pressed by the follower on its own.
  int squadFills() const { return squad_fills_; }
  // The quest that has run longest so far, the running one included, and for how many frames.
  int32_t longestWaitId() const;
  int64_t longestWaitFrames() const;
  // A press is held until the next look.
  bool holding() const { return !held_.empty(); }

  // After a lost stage, the power growth that makes a new try worth it, and the smaller growth that
  // will do once ten game minutes have passed.
  static constexpr double kRetryGrowth = 1.25;
  static constexpr double kRetrySlowGrowth = 1.05;
  static constexpr int64_t kRetrySlowFrames = 10 * 3600;
  // The depth stands still when it rises by less than kStallMetres in kStallFrames (five game
  // minutes); while a quest waits on depth or a stage, the run is then settled on the reborn screen.
  static constexpr int64_t kStallFrames = 5 * 3600;
  static constexpr int32_t kStallMetres = 50;
  // Frames between two visits to the reborn screen to spend the soul stones held.
  static constexpr int64_t kSoulLookFrames = 2 * 3600;

  // The special mine's tries as the follower saw them (the scene entered and left).
  int stageTries() const { return stage_tries_; }
  int stageLosses() const { return stage_losses_; }
  // Frames from the last lost try to the try after it (-1 before a second try).
  int64_t lastRetryPause() const { return last_retry_pause_; }
  // True while a lost stage is left alone until the squad grows stronger.
  bool holdingStage() const;
  // Settlements made by the follower on its own, and soul-stone level-ups it bought.
  int settles() const { return settles_; }
  int soulLevelUps() const { return soul_level_ups_; }

 private:
  bool Press(eng::World& world, eng::SceneObject* element);
  bool Answer(eng::World& world);
  bool SellDrawnItem(eng::World& world);
  bool FollowPointing(eng::World& world);
  bool PressOtherMercenaryLevelUp(eng::World& world, const game::Slot_Unit_Upgrade* pointed);
  bool Claim(eng::World& world);
  bool Dismiss(eng::World& world);
  bool CloseMenu(eng::World& world);
  bool TakeBonusOffer(eng::World& world);
  bool FillSquad(eng::World& world);
  bool DoKindsPart(eng::World& world, const QuestPlay& play);
  bool PowerUp(eng::World& world);
  bool PressBestLevelUp(eng::World& world, game::UI_Upgrade& screen);
  // Rows of level-ups pressed in turn (see PressInTurn).
  struct LevelUpTurn {
    size_t row = 0;      // the next row to press
    size_t misses = 0;   // presses in a row that bought nothing
    double before = -1;  // the held amount before the last press
    int bought = 0;      // presses that bought, all told
    void Reset() {
      row = 0;
      misses = 0;
      before = -1;
    }
  };
  bool PressInTurn(eng::World& world, const std::vector<eng::SceneObject*>& buttons, double held,
                   LevelUpTurn* turn, bool first_only);
  bool CloseResult(eng::World& world);
  bool LeavesStageAlone() const;
  bool Stalled(eng::World& world, const QuestPlay* play, bool done);
  bool Reborn(eng::World& world);
  void Watch(eng::World& world);

  std::string held_;            // the element pressed last frame, released in this one
  int64_t wait_until_ = 0;      // frame count before which nothing is pressed
  int64_t idle_since_ = -1;     // first frame of the current stretch with nothing to press
  int64_t stuck_since_ = -1;    // first frame of a forced pointing with nothing pressable
  int32_t claiming_id_ = -1;    // the quest whose panel press was made
  bool close_menus_ = false;    // after a claim: back to the town view before the next guide
  int claimed_ = 0;

  enum class Squad { Idle, Opening, Equipping, Closing };
  Squad squad_ = Squad::Idle;
  int64_t squad_look_ = 0;     // frame of the next look at the squad
  int64_t squad_step_at_ = 0;  // frame the current squad step began
  int squad_fills_ = 0;

  enum class Power { Idle, Pressing };
  Power power_ = Power::Idle;
  int64_t power_look_ = 0;  // frame of the next visit to the upgrade screen
  int64_t power_since_ = 0;
  double power_coins_ = -1;  // the coins before the visit's last level-up press

  // The special mine: whether its scene is shown, the stage when it was entered, and the squad's
  // power and the frame of the last lost try (its stage; 0 when the stage was not lost).
  bool in_stage_ = false;
  int32_t stage_entered_ = 0;
  int64_t stage_left_at_ = -1;  // the frame the mine came back after a try
  int32_t lost_stage_ = 0;
  double lost_power_ = 0;
  int64_t lost_at_ = 0;
  int stage_tries_ = 0;
  int stage_losses_ = 0;
  int64_t last_retry_pause_ = -1;

  // A visit to the reborn screen: a settlement first (settle_), then the soul stones spent.
  enum class Rebirth { Idle, Opening, Panel, Check, Confirm, Reloading, Spending, Closing };
  Rebirth rebirth_ = Rebirth::Idle;
  bool settle_ = false;
  int64_t rebirth_at_ = 0;     // frame the current step began
  int64_t soul_look_ = 0;      // frame of the next spending visit
  double soul_left_ = 0;       // the soul stones left after the last visit: fewer buy nothing
  int32_t stall_metres_ = -1;  // the metre the current stretch began at
  int64_t stall_since_ = 0;    // the frame it began
  LevelUpTurn soul_turn_;
  int settles_ = 0;
  int soul_level_ups_ = 0;

  int32_t watched_id_ = -1;  // the running quest as last seen
  int64_t watched_since_ = 0;  // the frame it became the running quest
  int64_t last_frame_ = 0;
  int32_t longest_id_ = -1;
  int64_t longest_frames_ = 0;
};

}  // namespace app
