#include "app/GuideFollower.h"

#include <algorithm>

#include "app/ScriptedPlayer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSceneManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/mine/BossManager.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/managers/GameManager.h"
#include "game/progression/Slot_Reborn_Upgrade.h"
#include "game/progression/Slot_Unit_Upgrade.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/progression/UI_Upgrade.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "game/ui/CorePopups.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/equipment/UI_Weapon.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "game/ui/events/UI_Attendance.h"
#include "game/ui/events/UI_Pass_Controller.h"
#include "game/ui/modes/UI_BonusBox.h"
#include "game/ui/modes/UI_ContentsInfo.h"
#include "game/ui/modes/UI_Result.h"
#include "game/ui/shop/BoxManager.h"
#include "game/ui/shop/UI_Shop.h"
#include "game/ui/shop/UI_Shop_CheckBuy.h"
#include "game/ui/shop/WeaponBoxButtons.h"
#include "game/ui/town/Btn_Menu_Town.h"
#include "game/ui/units/UI_Unit.h"

namespace app {

namespace {

using game::QuestKind;
using H = QuestHands;
using W = QuestWait;

constexpr std::array<QuestPlay, game::kQuestKindCount> kPlays{{
    {QuestKind::EquipAllGear, H::Guide, W::Nothing, "open the starter boxes and wear each item"},
    {QuestKind::DestroyOres, H::Dig, W::Ores, "dig: the squad breaks the ores"},
    {QuestKind::SellEquipment, H::OpenBoxes, W::Boxes, "open weapon boxes and sell what they draw"},
    {QuestKind::LevelUpWithCoins, H::Guide, W::Coins, "press the main character's level-up"},
    {QuestKind::LevelUpMercenaries, H::Guide, W::Coins, "fill the squad, press the mercenaries' level-ups"},
    {QuestKind::LevelUpWithSoulStones, H::Guide, W::SoulStones, "press the soul-side level-up"},
    {QuestKind::RaiseMercenarySoulLevel, H::Guide, W::SoulStones, "press the mercenaries' soul level-ups"},
    {QuestKind::UpgradeSoulStat, H::Guide, W::SoulStones, "press the reborn upgrade's level-up"},
    {QuestKind::UpgradeGemStat, H::Guide, W::SoulStones, "press the gem-stone upgrade's level-up"},
    {QuestKind::OpenEquipBoxes, H::OpenBoxes, W::Boxes, "open weapon boxes and sell what they draw"},
    {QuestKind::BuyEquipBoxes, H::Guide, W::Nothing, "buy the weapon boxes the quest asks for"},
    {QuestKind::UpgradeEquipBox, H::Guide, W::Bolts, "upgrade the box's options, use a timer"},
    {QuestKind::DrawMercenaries, H::Guide, W::Nothing, "draw mercenaries with the quest's diamonds"},
    {QuestKind::ReachDepth, H::PowerUp, W::Depth, "dig, the coins dug going on level-ups"},
    {QuestKind::MoveForBox, H::Dig, W::Depth, "dig the 50 m to the next box"},
    {QuestKind::MoveToFloor2, H::Guide, W::Nothing, "move floors on the floor list"},
    {QuestKind::Settle, H::Settle, W::Depth, "settle on the reborn screen, without a video"},
    {QuestKind::TakeSettlementBox, H::Guide, W::Nothing, "take the settlement box without a video"},
    {QuestKind::ClearSpecialMine, H::PowerUp, W::Energy, "spend coins on level-ups, then enter the stage"},
    {QuestKind::BuySupplyBoxes, H::Guide, W::Nothing, "draw supply boxes with the quest's diamonds"},
    {QuestKind::UpgradeSupplyKind, H::Guide, W::Nothing, "level up the supply kind and auto-equip it"},
    {QuestKind::FirstSupplyKind1, H::Guide, W::Nothing, "take the free supply box, level up, equip"},
    {QuestKind::CombineEquipSupply, H::Guide, W::Nothing, "take the necessaries box, combine, equip"},
    {QuestKind::FirstSupplyKind3, H::Guide, W::Nothing, "take the free supply box, level up, equip"},
    {QuestKind::EquipMercenary, H::Guide, W::Nothing, "take the free mercenary and equip it"},
    {QuestKind::SwapMercenaryPosition, H::Guide, W::Nothing, "drag a mercenary to the front position"},
    {QuestKind::PromoteMercenaries, H::Guide, W::Nothing, "combine all and auto-equip the squad"},
    {QuestKind::UseSkill, H::UseSkill, W::Nothing, "tap the quest's skill button when ready"},
    {QuestKind::ClickSupplyShip, H::TapPlane, W::Nothing, "tap the supply plane, take its offer"},
    {QuestKind::TriggerFever, H::Dig, W::Ores, "dig until the fever gauge fills"},
    {QuestKind::StartAutoBox, H::Guide, W::Nothing, "start the automatic box opener"},
    {QuestKind::ClaimAttendance, H::Attendance, W::Nothing, "claim today's attendance reward"},
    {QuestKind::ClaimNewAttendance, H::Attendance, W::Nothing, "claim today's new-player attendance reward"},
    {QuestKind::ClaimPassReward, H::Pass, W::Depth, "claim a free pass reward"},
    {QuestKind::MercenaryResearch, H::Guide, W::Nothing, "press the enhance panel's upgrade"},
}};

constexpr bool InKindOrder() {
  for (size_t i = 0; i < kPlays.size(); ++i)
    if (static_cast<size_t>(kPlays[i].kind) != i) return false;
  return true;
}
static_assert(InKindOrder(), "one row per quest kind, in the kinds' order");

game::TutorialManager* Quests() {
  game::GameManager* manager = game::GameManager::Find();
  return manager ? manager->TutorialManager.get() : nullptr;
}

game::JTutorialBox* PointingBox() {
  game::JCore_UI* core = game::JCore_UI::Find();
  return core ? dynamic_cast<game::JTutorialBox*>(core->JTutorialBox.Get()) : nullptr;
}

// What the pointing box shows, read through its view (not shown when there is no box).
game::JTutorialBox::Pointing Pointing(const game::JTutorialBox* box) {
  return box ? box->pointing() : game::JTutorialBox::Pointing{};
}

// Shown and forced, without reading the whole view.
bool Forced(const game::JTutorialBox* box) {
  return box && box->Forced() && box->gameObject().activeInHierarchy();
}

// Shown, unforced, and pointing at nothing a player can reach: its target went with a closed screen,
// another screen covers it, or it takes no touch.
bool PointsAtNothingReachable(eng::World& world, const game::JTutorialBox::Pointing& pointing) {
  if (!pointing.shown || pointing.forced) return false;
  if (pointing.notice) return false;
  if (pointing.raised.size() >= 2) return false;
  if (!pointing.target || !pointing.target->gameObject().activeInHierarchy()) return true;
  const std::string why = eng::UiDriver(world).WhyNotPressable(pointing.target->gameObject());
  // A button greyed for want of coins or stones is reachable: the quest waits on the economy.
  return !why.empty() && !why.starts_with("is not interactable") && !why.starts_with("its ");
}

double HeldBoxes() {
  const auto boxes = game::InventoryManager::Instance().GetEntry(game::ItemCodes::WeaponBox);
  return boxes ? boxes->GetAmount() : 0;
}

double HeldCoins() {
  const auto coins = game::InventoryManager::Instance().GetEntry(game::ItemCodes::Coin);
  return coins ? coins->GetAmount() : 0;
}

double HeldSoulStones() {
  const auto stones = game::InventoryManager::Instance().GetEntry(game::ItemCodes::Soul);
  return stones ? stones->GetAmount() : 0;
}

game::PlayerController* ThePlayer() {
  game::GameManager* manager = game::GameManager::Find();
  return manager ? manager->Player.Get() : nullptr;
}

// The metres of the current run, -1 without a squad.
int32_t Metres() {
  const game::PlayerController* player = ThePlayer();
  const game::MovingController* moving = player ? player->MovingController.Get() : nullptr;
  return moving ? moving->MoveAmountController.GetMetres() : -1;
}

// The squad's power as the upgrade screen totals it.
double SquadPower() {
  game::PlayerController* player = ThePlayer();
  if (!player || !player->CharacterManager) return 0;
  return player->CharacterManager->GetTotalDps(&player->Ability(), nullptr);
}

game::BossManager* Stages() {
  game::GameManager* manager = game::GameManager::Find();
  return manager ? manager->BossManager.get() : nullptr;
}

game::UI_Boss* StagePanel() {
  game::UI_Manager* screens = game::claims_quests::Screens();
  return screens ? screens->UI_Boss.Get() : nullptr;
}

// Soul stones go on the reborn upgrades while the quest waits on the economy, but not on the stones
// themselves (its own soul-side level-up needs them) nor during a settlement it guides.
bool SpendsSoulStonesNow(const app::QuestPlay* play) {
  return play && play->waits != app::QuestWait::Nothing && play->waits != app::QuestWait::SoulStones &&
         play->hands != app::QuestHands::Settle;
}

game::UI_Unit* UnitScreen() {
  game::UI_Manager* screens = game::claims_quests::Screens();
  return screens ? dynamic_cast<game::UI_Unit*>(screens->UI_Unit.Get()) : nullptr;
}

bool Loading() {
  const game::JSceneManager* scenes = game::JSceneManager::Instance();
  return scenes && scenes->isLoading();
}

}  // namespace

const std::array<QuestPlay, game::kQuestKindCount>& QuestPlays() { return kPlays; }

const QuestPlay& PlayOf(game::QuestKind kind) { return kPlays.at(static_cast<size_t>(kind)); }

const QuestPlay* RunningPlay() {
  const game::TutorialManager* quests = Quests();
  if (!quests || !quests->currentStep) return nullptr;
  // The catalogue never changes: the row of the last id asked for is kept, so the several asks of a
  // look search the rows once a quest.
  static int32_t kept_id = -1;
  static const QuestPlay* kept_play = nullptr;
  if (quests->currentStepId != kept_id || kept_id < 0) {
    const game::QuestRow* row = game::QuestCatalogue::FindRow(quests->currentStepId);
    kept_id = quests->currentStepId;
    kept_play = row ? &PlayOf(row->kind) : nullptr;
  }
  return kept_play;
}

int32_t GuideFollower::longestWaitId() const {
  return watched_id_ >= 0 && last_frame_ - watched_since_ > longest_frames_ ? watched_id_ : longest_id_;
}

int64_t GuideFollower::longestWaitFrames() const {
  return std::max(longest_frames_, watched_id_ >= 0 ? last_frame_ - watched_since_ : 0);
}

bool GuideFollower::Press(eng::World& world, eng::SceneObject* element) {
  if (!element) return false;
  eng::UiDriver ui(world);
  // Checked on the element itself: no path is built or walked unless it is pressed.
  if (!ui.IsShown(*element) || !ui.IsPressable(*element)) return false;
  // Pressable was just checked on this frame's state: the pointer goes down at the element's middle
  // without a second reachability walk and raycast.
  const eng::RectTransform* rect = eng::RectTransform::Find(*element);
  if (!rect) return false;
  const eng::Vector3 middle = rect->WorldCenter();
  ui.input().QueuePointerDown({middle.x, middle.y});
  held_ = element->Path();
  idle_since_ = -1;
  stuck_since_ = -1;
  // A box opened: the drawn item is looked at before anything else is pressed.
  if (eng::Component* open = game::claims_quests::BoxOpenButton(); open && &open->gameObject() == element)
    wait_until_ = world.Clock().frameCount() + static_cast<int64_t>(game::claims_quests::GetOpenResultWait() * 60) + 30;
  return true;
}

// A question the game asks (the sale of an item, a purchase to confirm) is answered yes.
bool GuideFollower::Answer(eng::World& world) {
  game::JCore_UI* core = game::JCore_UI::Find();
  game::JCore_UI_Confirm* confirm = core ? core->JCore_UI_Confirm.Get() : nullptr;
  if (confirm && confirm->gameObject().activeInHierarchy() && confirm->btnConfirm &&
      Press(world, &confirm->btnConfirm->gameObject()))
    return true;
  game::UI_Manager* screens = game::claims_quests::Screens();
  auto* shop = screens ? dynamic_cast<game::UI_Shop*>(screens->UI_Shop.Get()) : nullptr;
  game::UI_Shop_CheckBuy* check = shop ? shop->UI_Shop_CheckBuy.Get() : nullptr;
  return check && check->gameObject().activeInHierarchy() && check->btnBuy &&
         Press(world, &check->btnBuy->gameObject());
}

// The drawn item waiting on the new weapon screen is sold.
bool GuideFollower::SellDrawnItem(eng::World& world) {
  auto* open = dynamic_cast<game::Btn_NewEquip*>(game::claims_quests::BoxOpenButton());
  auto* weapon = open ? dynamic_cast<game::UI_Weapon*>(open->UI_Weapon.Get()) : nullptr;
  return weapon && weapon->btn_Sell && Press(world, &weapon->btn_Sell->gameObject());
}

// The notice, the two raised slots swapped by a drag, or the pointed element.
bool GuideFollower::FollowPointing(eng::World& world) {
  const game::GuideQuestStep* step = Quests()->currentStep;
  if (step && step->LeavesBoxesToThePlayer() && SellDrawnItem(world)) return true;
  const game::JTutorialBox::Pointing box = Pointing(PointingBox());
  const QuestPlay* play = RunningPlay();
  if (play && play->hands == QuestHands::OpenBoxes && HeldBoxes() > 0 && !(box.shown && box.target)) {
    auto* open = dynamic_cast<game::Btn_NewEquip*>(game::claims_quests::BoxOpenButton());
    if (open && Press(world, &open->gameObject())) return true;
    if (Press(world, game::claims_quests::WeaponBoxOpener(game::claims_quests::Screens()))) return true;
  }
  if (!box.shown) return false;
  if (box.notice && Press(world, box.notice)) return true;
  if (box.raised.size() >= 2 && box.raised[0] && box.raised[1]) {
    eng::UiDriver ui(world);
    eng::SceneObject& from = box.raised[0]->gameObject();
    const eng::SceneObject& to = box.raised[1]->gameObject();
    if (ui.IsPressable(from) && ui.Drag(from, ui.CenterOf(to))) {
      wait_until_ = world.Clock().frameCount() + 2;
      idle_since_ = -1;
      return true;
    }
  }
  // The pointed element; on a pointed upgrade slot, its level-up button; or the button inside the
  // element that the box listens to.
  eng::CanvasGroup* target = box.target;
  if (target && Press(world, &target->gameObject())) return true;
  if (auto* slot = target ? target->gameObject().GetComponent<game::Slot_Unit_Upgrade>() : nullptr;
      slot && slot->btnLevelUP && Press(world, &slot->btnLevelUP->gameObject()))
    return true;
  else if (slot && PressOtherMercenaryLevelUp(world, slot))
    return true;
  eng::Button* inside = box.button;
  if (target && inside && Press(world, &inside->gameObject())) return true;
  // A drawn item left on the new weapon screen covers what is pointed at: it is sold.
  return !box.forced && SellDrawnItem(world);
}

// A pointed mercenary row whose level-up button another element covers (the list scrolled under a
// floating button): while the quest asks for mercenary levels, any other mercenary's reachable
// level-up serves it as well, as a player reaching past the cover does. The main character's row, the
// first, is not a mercenary.
bool GuideFollower::PressOtherMercenaryLevelUp(eng::World& world, const game::Slot_Unit_Upgrade* pointed) {
  const QuestPlay* play = RunningPlay();
  if (!play || play->kind != QuestKind::LevelUpMercenaries) return false;
  game::UI_Manager* screens = game::claims_quests::Screens();
  auto* upgrades = screens ? dynamic_cast<game::UI_Upgrade*>(screens->UI_Upgrade.Get()) : nullptr;
  if (!upgrades) return false;
  game::PlayerController* player = ThePlayer();
  game::CharacterManager* squad = player ? player->CharacterManager.get() : nullptr;
  if (!squad) return false;
  // The lowest level first: it costs the fewest coins.
  std::vector<std::pair<int32_t, game::Slot_Unit_Upgrade*>> rows;
  for (size_t i = 1; i < upgrades->slot_unit_upgrades.size(); ++i) {
    game::Slot_Unit_Upgrade* row = upgrades->slot_unit_upgrades[i].Get();
    const game::Character* character = squad->GetCharacter(static_cast<int32_t>(i));
    if (row && row != pointed && row->btnLevelUP && character && !character->IsLocked())
      rows.emplace_back(character->GetCoinLevel(), row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [level, row] : rows)
    if (Press(world, &row->btnLevelUP->gameObject())) return true;
  return false;
}

// A forced box is closed with its button first; whatever covers the quest panel goes next (the weapon
// box screen, after its drawn item is sold); then the panel is pressed.
bool GuideFollower::Claim(eng::World& world) {
  eng::UiDriver ui(world);
  game::JTutorialBox* box = PointingBox();
  if (Pointing(box).shown) {
    if (box->Forced() && box->btnCloseForce && box->btnCloseForce->gameObject().activeInHierarchy())
      return Press(world, &box->btnCloseForce->gameObject());
    if (FollowPointing(world)) return true;
  }
  if (eng::SceneObject* panel = ui.Find(kQuestPanel); panel && ui.IsPressable(*panel)) {
    claiming_id_ = Quests()->currentStepId;
    return Press(world, panel);
  }
  return SellDrawnItem(world) || Dismiss(world);
}

// A screen left over the town: the box results (shown all at once, then closed), the weapon box screen.
bool GuideFollower::Dismiss(eng::World& world) {
  game::UI_Manager* screens = game::claims_quests::Screens();
  if (!screens) return false;
  if (auto* results = dynamic_cast<game::BoxManager*>(screens->BoxManager.Get());
      results && results->gameObject().activeInHierarchy()) {
    if (results->btnClose && Press(world, &results->btnClose->gameObject())) return true;
    if (results->btnFastOpen && Press(world, &results->btnFastOpen->gameObject())) return true;
  }
  auto* detail = dynamic_cast<game::UI_WeaponBox_Detail*>(screens->UI_WeaponBox_Detail.Get());
  return detail && detail->Btn_Close && Press(world, &detail->Btn_Close->gameObject());
}

// Back to the town view after a claim: one open town menu closed with its close face.
bool GuideFollower::CloseMenu(eng::World& world) {
  game::UI_Manager* screens = game::claims_quests::Screens();
  if (!screens) return false;
  for (game::Btn_Menu_Town* menu :
       {screens->Btn_Menu_Contents.Get(), screens->Btn_Menu_Shop.Get(), screens->Btn_Menu_Stat.Get(),
        screens->Btn_Menu_Unit.Get(), screens->Btn_Menu_Supply.Get(), screens->Btn_Menu_Reborn.Get()})
    if (menu && menu->buttonClose && Press(world, &menu->buttonClose->gameObject())) {
      wait_until_ = world.Clock().frameCount() + kIdleFrames;
      return true;
    }
  return false;
}

// The supply plane's offer is taken once, without an advertisement (the tripled take is the only one
// while advertisements are removed, and then plays none).
bool GuideFollower::TakeBonusOffer(eng::World& world) {
  game::UI_Manager* screens = game::claims_quests::Screens();
  auto* offer = screens ? dynamic_cast<game::UI_BonusBox*>(screens->UI_BonusBox.Get()) : nullptr;
  if (!offer || !offer->HasOffer() || !offer->gameObject().activeInHierarchy()) return false;
  if (offer->btnReward && Press(world, &offer->btnReward->gameObject())) return true;
  const game::JAds* ads = game::JAds::Find();
  return ads && ads->isFreeAds && offer->btnReward_Ads && Press(world, &offer->btnReward_Ads->gameObject());
}

// The squad filled through the unit screen: its menu opened, auto-equip pressed, the menu closed. A
// step that cannot be made within three game seconds is given up.
bool GuideFollower::FillSquad(eng::World& world) {
  constexpr int64_t kStepFrames = 180;
  const int64_t frame = world.Clock().frameCount();
  game::UI_Manager* screens = game::claims_quests::Screens();
  game::Btn_Menu_Town* menu = screens ? screens->Btn_Menu_Unit.Get() : nullptr;
  game::UI_Unit* unit = UnitScreen();
  if (!menu || !unit) {
    squad_ = Squad::Idle;
    return false;
  }
  const bool late = frame - squad_step_at_ > kStepFrames;
  switch (squad_) {
    case Squad::Idle:
      if (frame < squad_look_) return false;
      squad_look_ = frame + kSquadLookFrames;
      if (!unit->IsCanChangeUnit()) return false;
      squad_step_at_ = frame;
      if (unit->gameObject().activeInHierarchy()) {
        squad_ = Squad::Equipping;
        return FillSquad(world);
      }
      if (!menu->buttonOpen || !Press(world, &menu->buttonOpen->gameObject())) return false;
      squad_ = Squad::Opening;
      return true;
    case Squad::Opening:
    case Squad::Equipping:
      if (unit->gameObject().activeInHierarchy() && unit->btnAutoEquip &&
          Press(world, &unit->btnAutoEquip->gameObject())) {
        ++squad_fills_;
        squad_ = Squad::Closing;
        squad_step_at_ = frame;
        return true;
      }
      if (late) {
        squad_ = Squad::Closing;
        squad_step_at_ = frame;
      }
      return true;
    case Squad::Closing:
      if (!unit->gameObject().activeInHierarchy() || late) {
        squad_ = Squad::Idle;
        return false;
      }
      if (menu->buttonClose && Press(world, &menu->buttonClose->gameObject())) {
        squad_ = Squad::Idle;
        wait_until_ = frame + kIdleFrames;
      }
      return true;
  }
  return false;
}

// Before a try at a stage too strong for the squad, the coins dug meanwhile go on the upgrade screen's
// level-ups: its menu opened at most once a game minute, the best level-up pressed while the coins
// reach it, the menu closed again.
bool GuideFollower::PowerUp(eng::World& world) {
  const int64_t frame = world.Clock().frameCount();
  game::UI_Manager* screens = game::claims_quests::Screens();
  game::Btn_Menu_Town* menu = screens ? screens->Btn_Menu_Stat.Get() : nullptr;
  eng::Component* upgrades = screens ? screens->UI_Upgrade.Get() : nullptr;
  if (!menu || !upgrades) return false;
  switch (power_) {
    case Power::Idle:
      if (frame < power_look_) return false;
      power_look_ = frame + 3600;
      if (!menu->buttonOpen || !Press(world, &menu->buttonOpen->gameObject())) return false;
      power_ = Power::Pressing;
      power_since_ = frame;
      return true;
    case Power::Pressing: {
      if (frame - power_since_ < kIdleFrames) return true;  // the screen opens
      // The screen shows the coin side: a soul-side level-up left on by a quest is switched back.
      if (auto* screen = dynamic_cast<game::UI_Upgrade*>(upgrades); screen && screen->IsSoulMode()) {
        if (screen->toggle_Soul && Press(world, &screen->toggle_Soul->gameObject())) {
          power_since_ = frame;
          return true;
        }
      } else {
        // A press that bought nothing (the coins did not fall) ends the visit.
        const double coins = HeldCoins();
        const bool bought = power_coins_ < 0 || coins < power_coins_;
        if (bought && screen && PressBestLevelUp(world, *screen)) {
          power_coins_ = coins;
          return true;
        }
      }
      power_ = Power::Idle;
      power_coins_ = -1;
      if (menu->buttonClose) Press(world, &menu->buttonClose->gameObject());
      return true;
    }
  }
  return false;
}

// The coin level-up that buys the most squad power per coin: a row's press buys the levels its button
// shows, which raise the unit's damage by the ratio of the level multipliers. The best row is saved
// for when the coins do not reach it yet, rather than passed over for a worse one.
bool GuideFollower::PressBestLevelUp(eng::World& world, game::UI_Upgrade& screen) {
  game::PlayerController* player = ThePlayer();
  if (!player) return false;
  struct Row {
    double worth;
    double price;
    eng::SceneObject* button;
  };
  std::vector<Row> rows;
  for (const auto& ref : screen.slot_unit_upgrades) {
    game::Slot_Unit_Upgrade* slot = ref.Get();
    const game::Character* unit = slot ? slot->character : nullptr;
    if (!slot || !slot->btnLevelUP || !unit || unit->IsLocked() || !unit->unit) continue;
    const int32_t levels = slot->LevelUpCount(unit->coinLevel);
    const double price = levels > 0 ? slot->CoinLevelPrice(levels).GetAmount() : 0;
    if (price <= 0) continue;
    const double growth = game::Character::LevelMultiplier(unit->coinLevel + levels) /
                              game::Character::LevelMultiplier(unit->coinLevel) -
                          1;
    rows.push_back(
        {unit->GetDps(player->Ability(), nullptr) * growth / price, price, &slot->btnLevelUP->gameObject()});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.worth > b.worth; });
  for (const Row& row : rows) {
    if (row.price > HeldCoins()) return false;
    if (Press(world, row.button)) return true;
  }
  return false;
}

// The level-up buttons of a screen's rows pressed in turn, one a call: a row is pressed again while it
// buys (the held amount has fallen by the next call), the next one after a press that bought nothing.
// False, and the turn begun anew from the first row, once a whole round of rows has bought nothing, or
// at the first press that bought nothing when first_only.
bool GuideFollower::PressInTurn(eng::World& world, const std::vector<eng::SceneObject*>& buttons, double held,
                                LevelUpTurn* turn, bool first_only) {
  if (turn->before >= 0) {
    if (held < turn->before) {
      turn->misses = 0;
      ++turn->bought;
    } else {
      ++turn->misses;
      ++turn->row;
    }
  }
  const size_t rounds = first_only ? std::min<size_t>(1, buttons.size()) : buttons.size();
  while (!buttons.empty() && turn->misses < rounds) {
    if (Press(world, buttons[turn->row % buttons.size()])) {
      turn->before = held;
      return true;
    }
    ++turn->misses;
    ++turn->row;
  }
  turn->Reset();
  return false;
}

// A shown result screen is closed with its go-home button; with free advertisements its offer is the
// way out, as it plays none.
bool GuideFollower::CloseResult(eng::World& world) {
  game::UI_Manager* screens = game::claims_quests::Screens();
  game::UI_Result* result = screens ? screens->UI_Result.Get() : nullptr;
  if (!result || !result->IsOpen() || !result->gameObject().activeInHierarchy()) return false;
  if (result->btnGoHome && Press(world, &result->btnGoHome->gameObject())) return true;
  const game::JAds* ads = game::JAds::Find();
  return ads && ads->isFreeAds && result->btnAds && Press(world, &result->btnAds->gameObject());
}

// The special mine's tries: its scene entered, then the mine shown again. A try is lost when, two
// game seconds after the mine came back, no result screen is shown and the stage has not risen.
void GuideFollower::WatchStage(eng::World& world) {
  constexpr int64_t kJudgeFrames = 120;
  game::BossManager* stages = Stages();
  const game::UI_Boss* panel = StagePanel();
  if (!stages || !panel || panel->sceneName.empty() || Loading()) return;
  const int64_t frame = world.Clock().frameCount();
  // The active scene's name read in place: this look comes every frame.
  static const std::string kNoScene;
  const eng::Scene* active = world.ActiveScene();
  const std::string& scene = active ? active->name : kNoScene;
  if (scene == panel->sceneName) {
    if (!in_stage_) {
      in_stage_ = true;
      stage_entered_ = stages->GetLevel();
      ++stage_tries_;
      if (lost_stage_ == stage_entered_) last_retry_pause_ = frame - lost_at_;
    }
    stage_left_at_ = -1;
    return;
  }
  if (!in_stage_ || scene != game::content::kMineScene) return;
  if (stage_left_at_ < 0) stage_left_at_ = frame;
  if (frame - stage_left_at_ < kJudgeFrames) return;
  in_stage_ = false;
  stage_left_at_ = -1;
  game::UI_Manager* screens = game::claims_quests::Screens();
  const game::UI_Result* result = screens ? screens->UI_Result.Get() : nullptr;
  if (stages->GetLevel() > stage_entered_ || (result && result->IsOpen())) {
    lost_stage_ = 0;
    return;
  }
  ++stage_losses_;
  lost_stage_ = stage_entered_;
  lost_power_ = SquadPower();
  lost_at_ = frame;
}

bool GuideFollower::holdingStage() const {
  const game::BossManager* stages = Stages();
  if (!stages || lost_stage_ == 0 || stages->GetLevel() != lost_stage_) return false;
  const double power = SquadPower();
  if (power >= stages->GetShownHp() || power >= lost_power_ * kRetryGrowth) return false;
  return !(last_frame_ - lost_at_ >= kRetrySlowFrames && power >= lost_power_ * kRetrySlowGrowth);
}

// While a stage quest runs, its entry is left alone after a lost try until the squad has grown, and
// while no energy ticket is held (the press would only say so).
bool GuideFollower::LeavesStageAlone() const {
  const QuestPlay* play = RunningPlay();
  if (!play || play->kind != QuestKind::ClearSpecialMine) return false;
  const game::BossManager* stages = Stages();
  return holdingStage() || (stages && stages->EnergyData.GetAmount() < 1);
}

// True once the depth has risen by less than kStallMetres in kStallFrames while the running quest waits on
// depth or on a stage the squad cannot win yet: digging on brings nothing, so a player settles and grows
// stronger.
bool GuideFollower::Stalled(eng::World& world, const QuestPlay* play, bool done) {
  const int64_t frame = world.Clock().frameCount();
  const int32_t metres = Metres();
  if (metres < 0 || stall_metres_ < 0 || metres >= stall_metres_ + kStallMetres ||
      metres < stall_metres_ - kStallMetres) {
    // A stretch begins: the squad got on, or a new run began (after a settlement or a side mode).
    stall_metres_ = metres;
    stall_since_ = frame;
    return false;
  }
  const bool waits = play && !done && play->hands != QuestHands::Settle &&
                     (play->waits == QuestWait::Depth || play->waits == QuestWait::Energy);
  if (!waits) stall_since_ = frame;
  return waits && frame - stall_since_ >= kStallFrames;
}

// A visit to the reborn screen: with settle_, the run's plain settlement (never the video's) when it
// pays soul stones; then the soul stones held go on the screen's soul-stone upgrades, each pressed
// while it buys. A step that cannot be made within three game seconds ends the visit.
bool GuideFollower::Reborn(eng::World& world) {
  constexpr int64_t kStepFrames = 180;
  const int64_t frame = world.Clock().frameCount();
  game::UI_Manager* screens = game::claims_quests::Screens();
  game::Btn_Menu_Town* menu = screens ? screens->Btn_Menu_Reborn.Get() : nullptr;
  auto* upgrades =
      screens ? dynamic_cast<game::UI_Reborn_Upgrade*>(screens->UI_Reborn_Upgrade.Get()) : nullptr;
  game::UI_RebornController* panel = upgrades ? upgrades->UI_Reborn.Get() : nullptr;
  game::UI_RebornCheck* check = panel ? panel->UI_RebornCheck.Get() : nullptr;
  const auto next = [&](Rebirth step) {
    rebirth_ = step;
    rebirth_at_ = frame;
    return true;
  };
  const auto close = [&] {
    if (settle_) stall_since_ = frame;  // a settlement that could not be made waits a stall again
    settle_ = false;
    soul_left_ = HeldSoulStones();
    soul_turn_.Reset();
    return next(Rebirth::Closing);
  };
  if (!menu || !upgrades) {
    rebirth_ = Rebirth::Idle;
    return false;
  }
  const bool late = frame - rebirth_at_ > kStepFrames;
  const bool shown = upgrades->gameObject().activeInHierarchy();
  switch (rebirth_) {
    case Rebirth::Idle:
      rebirth_at_ = frame;
      if (shown) return next(settle_ ? Rebirth::Panel : Rebirth::Spending);
      if (!menu->buttonOpen || !Press(world, &menu->buttonOpen->gameObject())) {
        settle_ = false;
        stall_since_ = frame;
        return false;
      }
      return next(Rebirth::Opening);
    case Rebirth::Opening:
      if (shown) return next(settle_ ? Rebirth::Panel : Rebirth::Spending);
      return late ? close() : true;
    case Rebirth::Panel:
      if (panel && panel->gameObject().activeInHierarchy()) return next(Rebirth::Check);
      if (upgrades->btn_OpenReborn && Press(world, &upgrades->btn_OpenReborn->gameObject())) return true;
      return late ? close() : true;
    case Rebirth::Check:
      if (check && check->gameObject().activeInHierarchy()) return next(Rebirth::Confirm);
      if (panel && panel->btnOpenCheckReborn && Press(world, &panel->btnOpenCheckReborn->gameObject()))
        return true;
      return late ? close() : true;
    case Rebirth::Confirm:
      // A settlement that pays nothing is not worth the depth it gives up.
      if (check && check->SoulReward() > 0 && check->btnReborn &&
          Press(world, &check->btnReborn->gameObject())) {
        ++settles_;
        settle_ = false;
        stall_metres_ = -1;
        return next(Rebirth::Reloading);
      }
      return late || (check && check->SoulReward() <= 0) ? close() : true;
    case Rebirth::Reloading:
      // The mine loads again; the screen is opened anew for the soul stones.
      if (frame - rebirth_at_ < kIdleFrames * 4 || Loading() || !InMine(world)) return true;
      if (shown || (menu->buttonOpen && Press(world, &menu->buttonOpen->gameObject())))
        return next(Rebirth::Spending);
      return frame - rebirth_at_ > 3600 ? close() : true;  // the town bar comes back with the mine
    case Rebirth::Spending: {
      if (frame - rebirth_at_ < kIdleFrames) return true;  // the screen opens
      if (!shown) return late ? close() : true;
      if (!upgrades->IsSoulMode() && upgrades->toggle_Soul) {
        if (!Press(world, &upgrades->toggle_Soul->gameObject())) return close();
        rebirth_at_ = frame;
        return true;
      }
      std::vector<eng::SceneObject*> buttons;
      for (game::Slot_Reborn_Upgrade* slot :
           upgrades->gameObject().GetComponentsInChildren<game::Slot_Reborn_Upgrade>())
        if (!slot->IsLocked() && slot->btnLevelUP) buttons.push_back(&slot->btnLevelUP->gameObject());
      const int before = soul_turn_.bought;
      const bool pressed = PressInTurn(world, buttons, HeldSoulStones(), &soul_turn_, false);
      soul_level_ups_ += soul_turn_.bought - before;
      return pressed ? true : close();
    }
    case Rebirth::Closing:
      rebirth_ = Rebirth::Idle;
      wait_until_ = frame + kIdleFrames;
      if (shown && menu->buttonClose && Press(world, &menu->buttonClose->gameObject())) return true;
      return false;
  }
  return false;
}

// The kind's own part where the guide leaves it to the player.
bool GuideFollower::DoKindsPart(eng::World& world, const QuestPlay& play) {
  if (play.hands == QuestHands::Settle) {
    // The settlement screen, once shown: its plain settle button, then the check's.
    constexpr const char* kReborn = "UI_Manager/UI_Town/PanelSub/Panel_reborn/UI_Reborn_Upgrade/UI_Reborn";
    constexpr const char* kCheck =
        "UI_Manager/UI_Town/PanelSub/Panel_reborn/UI_Reborn_Upgrade/UI_Reborn/UI_RebornCheck/btnReborn";
    constexpr const char* kOpenCheck =
        "UI_Manager/UI_Town/PanelSub/Panel_reborn/UI_Reborn_Upgrade/UI_Reborn/btnOpenCheckReborn";
    eng::UiDriver ui(world);
    if (ui.IsShown(kCheck)) return Press(world, ui.Find(kCheck));
    return ui.IsShown(kReborn) && Press(world, ui.Find(kOpenCheck));
  }
  if (play.hands == QuestHands::Attendance) {
    // On a shown calendar, the day whose reward can be taken.
    game::UI_Manager* screens = game::claims_quests::Screens();
    if (!screens) return false;
    for (game::UI_Attendance* calendar : screens->gameObject().GetComponentsInChildren<game::UI_Attendance>())
      for (game::Slot_Attendance* slot : calendar->gameObject().GetComponentsInChildren<game::Slot_Attendance>())
        if (slot->effectCanReward && slot->effectCanReward->activeInHierarchy() && slot->btn &&
            Press(world, &slot->btn->gameObject()))
          return true;
    return false;
  }
  if (play.hands == QuestHands::Pass) {
    // On a shown pass screen, a free reward whose row the record depth has reached.
    game::UI_Manager* screens = game::claims_quests::Screens();
    if (!screens) return false;
    for (game::UI_Layer_Pass* row : screens->gameObject().GetComponentsInChildren<game::UI_Layer_Pass>()) {
      game::UI_Slot_Pass* free = row->slots[0].Get();
      if (free && row->CanClaim(0) && free->IsCanReward() && free->btnReward &&
          Press(world, &free->btnReward->gameObject()))
        return true;
    }
    return false;
  }
  if (play.hands != QuestHands::UseSkill) return false;
  const game::QuestRow* row = game::QuestCatalogue::FindRow(Quests()->currentStepId);
  if (!row) return false;
  eng::UiDriver ui(world);
  // The skill bar's button of that index (a short name: no text is allocated), then its lock and face.
  const eng::SceneObject* bar = ui.Find("UI_Manager/UI_Controller/UI_SkillController");
  const std::string name = "Btn_Skill" + std::to_string(row->index);
  const eng::SceneObject* button = bar ? ui.Find(*bar, name) : nullptr;
  if (!button) return false;
  const eng::SceneObject* lock = ui.Find(*button, "btn_Lock");
  if (lock && lock->activeInHierarchy()) return false;
  return Press(world, ui.Find(*button, "btn_Skill"));
}

// The running quest and how long it has run, in frames.
void GuideFollower::Watch(eng::World& world) {
  last_frame_ = world.Clock().frameCount();
  const game::TutorialManager* quests = Quests();
  const int32_t id = quests && quests->currentStep ? quests->currentStepId : -1;
  if (id == watched_id_) return;
  if (watched_id_ >= 0 && last_frame_ - watched_since_ > longest_frames_) {
    longest_frames_ = last_frame_ - watched_since_;
    longest_id_ = watched_id_;
  }
  watched_id_ = id;
  watched_since_ = last_frame_;
}

void GuideFollower::Poll(eng::World& world) {
  const int64_t frame = world.Clock().frameCount();
  Watch(world);
  if (!held_.empty()) {
    eng::UiDriver(world).Release(held_);
    held_.clear();
    return;
  }
  if (frame < wait_until_ || !InMine(world) || Loading()) return;
  game::TutorialManager* quests = Quests();
  if (claiming_id_ >= 0) {
    if (!quests || quests->currentStepId != claiming_id_) {
      ++claimed_;
      close_menus_ = true;
    }
    claiming_id_ = -1;
  }
  if (!quests || !quests->currentStep) return;
  // A squad fill under way goes on before anything else, unless a forced guide has come.
  if (squad_ != Squad::Idle && Forced(PointingBox())) squad_ = Squad::Idle;
  if (squad_ != Squad::Idle && FillSquad(world)) return;
  if (close_menus_) {
    if (CloseMenu(world)) return;
    close_menus_ = false;
  }
  if (Answer(world) || TakeBonusOffer(world) || CloseResult(world)) return;
  const bool done = quests->currentStep->IsDone();
  // A visit to the reborn screen under way goes on; a run whose depth stands still while its quest
  // waits is settled; soul stones held are spent now and then.
  if (rebirth_ != Rebirth::Idle && !Forced(PointingBox()) && Reborn(world)) return;
  if (rebirth_ == Rebirth::Idle && squad_ == Squad::Idle && power_ == Power::Idle && !Forced(PointingBox())) {
    if (Stalled(world, RunningPlay(), done)) {
      settle_ = true;
      if (Reborn(world)) return;
    } else if (frame >= soul_look_ && HeldSoulStones() > soul_left_ && !done &&
               SpendsSoulStonesNow(RunningPlay())) {
      soul_look_ = frame + kSoulLookFrames;
      if (Reborn(world)) return;
    }
  }
  if (const QuestPlay* play = RunningPlay(); play && play->hands == QuestHands::PowerUp && !done &&
                                             !Forced(PointingBox()) && PowerUp(world))
    return;
  // A stage left alone: its guide's pointing is not followed (a forced one is closed below).
  const bool stage_alone = !done && LeavesStageAlone();
  if (done ? Claim(world) : !stage_alone && FollowPointing(world)) return;
  game::JTutorialBox* box = PointingBox();
  // A forced pointing at something that cannot be pressed is closed with its button after a while,
  // as a player does; the quest panel then shows the guide again.
  if (Forced(box)) {
    if (stuck_since_ < 0) stuck_since_ = frame;
    if (frame - stuck_since_ >= kStuckFrames && box->btnCloseForce &&
        Press(world, &box->btnCloseForce->gameObject()))
      return;
  } else {
    stuck_since_ = -1;
  }
  if (!Forced(box) && FillSquad(world)) return;
  if (const QuestPlay* play = RunningPlay(); play && !done && !Forced(box) && DoKindsPart(world, *play))
    return;
  // Nothing to press: after a while the town view comes back and the quest panel shows the quest's
  // guide again (a kind that only digs has no guide to show).
  if (idle_since_ < 0) idle_since_ = frame;
  const QuestPlay* play = RunningPlay();
  const bool guided =
      !stage_alone && (!play || (play->hands != QuestHands::Dig && play->kind != QuestKind::ReachDepth));
  if (const game::JTutorialBox::Pointing pointing = Pointing(box);
      !done && guided && (!pointing.shown || PointsAtNothingReachable(world, pointing)) &&
      frame - idle_since_ >= kPanelFrames &&
      (Dismiss(world) || CloseMenu(world) || Press(world, eng::UiDriver(world).Find(kQuestPanel))))
    return;
  wait_until_ = frame + kIdleFrames;
}

}  // namespace app
