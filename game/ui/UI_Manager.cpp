/*
 * Wires the screens up at start and then keeps the red dots of the town menu in step with the
 * game. Unit and supply events queue a recount for after the frame, coin and soul changes mark the
 * stat dot for the next Update, and energy and soul changes set the contents and reborn dots
 * directly. Each recount returns early until its guide quest is completed, leaving the dot as it
 * stands. Update also compares the managers present now with those followed, since a squad can
 * come or change after Start.
 */
#include "game/ui/UI_Manager.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/combat/PlayerController.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/CurrencyValue.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/play/StatManager.h"
#include "game/data/save/ISaveFile.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/supply/SupplyItemGroup.h"
#include "game/data/supply/SupplyItemKind.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/ui/UiScreenLinks.h"

namespace game {

namespace {
using ChangeListener = eng::Callback<ItemChange>;

// Gives null for an empty reference instead of reading through it, so callers can pass a field
// that was never filled.
template <class T>
eng::SceneObject* ObjectOf(const eng::Ref<T>& screen) {
  return screen ? &screen->gameObject() : nullptr;
}

void SetDot(const eng::Ref<Btn_Menu_Town>& button, bool shown) {
  if (button && button->redDot) NumberFormat::SetActiveIfChanged(button->redDot.Get(), shown);
}

// A screen that does not offer the interface is passed over, so Start can list screens without
// checking each one.
void Init(const eng::Ref<eng::Component>& screen) {
  if (IUiInit* init = ScreenAs<IUiInit>(screen)) init->Init();
}

// Takes the result of a cast directly: null means that the screen has nothing to save and is
// skipped.
void Register(ISaveFile* owner) {
  if (owner) SaveManager::Instance().registry.Register(owner);
}

// Without a coroutine manager the action is dropped, not run at once.
void AfterFrame(eng::Action action) {
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->AddOnEventAfterFrame(std::move(action));
}
}  // namespace

// Lists the fields by hand, so a new screen or button must be added here to be visited. The loops
// work on pointers of one type; the screens held under their own class therefore stand apart from
// the plain components.
void UI_Manager::VisitRefs(eng::RefVisitor& v) {
  v(canvas);
  v(CanvasGroup);
  for (auto* screen : {&UI_Login,
                       &UI_SupplyItem,
                       &UI_Shop,
                       &UI_Setting,
                       &UI_Gift,
                       &UI_Unit,
                       &UI_Reborn_Upgrade,
                       &UI_Animations,
                       &UI_StartCount,
                       &Btn_OpenUI_WeaponBoxDetail,
                       &UI_WeaponBox_Detail,
                       &UI_Upgrade,
                       &UI_Attendance,
                       &UI_Attendance_New,
                       &UI_Pass,
                       &UI_BonusBox,
                       &UI_Rewards_End,
                       &UI_Rewards_AutoHunt,
                       &UI_FirstAds,
                       &UI_Review,
                       &UI_Floor,
                       &BoxManager,
                       &UI_Sleep,
                       &UI_SpecialShop})
    v(*screen);
  v(UI_Result);
  v(UI_Boss);
  v(UI_Resource);
  v(UI_Town_Controller);
  v(UI_Controller);
  for (auto* button : {&Btn_Menu_Contents, &Btn_Menu_Shop, &Btn_Menu_Stat, &Btn_Menu_Unit, &Btn_Menu_Supply,
                       &Btn_Menu_Reborn})
    v(*button);
}

void UI_Manager::CloseAll() {
  NumberFormat::SetActiveIfChanged(ObjectOf(UI_Login), false);
  NumberFormat::SetActiveIfChanged(ObjectOf(UI_Resource), false);
  NumberFormat::SetActiveIfChanged(ObjectOf(UI_Town_Controller), false);
  NumberFormat::SetActiveIfChanged(ObjectOf(UI_Controller), false);
}

void UI_Manager::Start() {
  // Only the copy that is the singleton instance sets up screens and subscribes; Update has the
  // same guard.
  if (!IsInstance()) return;
  if (canvas) {
    // With no follow camera yet, the canvas keeps the camera it has, while the plane distance is
    // set either way.
    if (eng::Component* camera = GameCamera()) canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(kPlaneDistance);
  }
  Init(UI_Attendance);
  Init(UI_Attendance_New);
  Init(UI_Pass);
  Init(UI_Gift);
  Init(UI_Sleep);
  // The upgrade screens wait hidden until first shown: their saved side and modes join the load now.
  Init(UI_Upgrade);
  Init(UI_Reborn_Upgrade);
  if (IBonusBoxScreen* bonus = ScreenAs<IBonusBoxScreen>(UI_BonusBox)) Register(bonus->RewardsAutoBonus());
  Register(ScreenAs<ISaveFile>(UI_Rewards_End));
  Register(ScreenAs<ISaveFile>(UI_Review));
  Register(ScreenAs<ISaveFile>(UI_SpecialShop));
  Init(UI_Rewards_AutoHunt);
  if (IWeaponBoxDetailScreen* detail = ScreenAs<IWeaponBoxDetailScreen>(UI_WeaponBox_Detail))
    if (IUiInit* panel = detail->AutoBoxPanel()) panel->Init();
  FollowWeaponScreen();
  // Comes after the Init of the same screen above, which is therefore called before the screen is
  // hidden here.
  NumberFormat::SetActiveIfChanged(ObjectOf(UI_Sleep), false);
  FollowManagers();
  auto& items = GameEvents::Get().onItemChanged;
  items_ += items.Subscribe(ItemCodes::Energy, ChangeListener::Bind<&UI_Manager::UpdateContentsRedDot>(this),
                            false);
  // Soul feeds two dots: the stat dot through the dirty flag and the reborn dot at once. Coin
  // feeds the stat dot only.
  items_ += items.Subscribe(ItemCodes::Coin, ChangeListener::Bind<&UI_Manager::MarkStatDirty>(this), false);
  items_ += items.Subscribe(ItemCodes::Soul, ChangeListener::Bind<&UI_Manager::MarkStatDirty>(this), false);
  items_ += items.Subscribe(ItemCodes::Soul,
                            ChangeListener::Bind<&UI_Manager::UpdateRebornRedDotOnChange>(this), false);
  // A first count, so that the reborn dot need not wait for the next change of soul.
  UpdateRebornRedDot();
  if (CanvasGroup) TutorialViews::SetMainCanvasGroup(CanvasGroup.Get());
}

// Called again on each Update, so the weapon screen's Init has to bear repeated calls and stay
// cheap when nothing has changed.
void UI_Manager::FollowWeaponScreen() {
  if (IWeaponBoxDetailScreen* detail = weapon_detail_view_.Get(UI_WeaponBox_Detail))
    if (IUiInit* weapon = detail->WeaponScreen()) weapon->Init();
}

void UI_Manager::Update() {
  if (!IsInstance()) return;
  FollowManagers();
  FollowWeaponScreen();
  // However many coin and soul changes arrive between two updates, the costly walk over the squad
  // runs once.
  if (statRedDotDirty) {
    UpdateStatRedDot();
    statRedDotDirty = false;
  }
}

void UI_Manager::OnDestroy() {
  JSingletonBehaviour::OnDestroy();
  UnfollowManagers();
  items_.Clear();
  // The link is cleared only while it still points at this canvas group, so a group set by another
  // owner stays in place.
  if (CanvasGroup && TutorialViews::MainCanvasGroup() == CanvasGroup.Get())
    TutorialViews::SetMainCanvasGroup(nullptr);
}

// ---------------------------------------------------------------- the squad's managers

CharacterManager* UI_Manager::Characters() {
  // Each link of the chain from game to player to manager may be absent, and null is then the
  // answer. Callers test for it and treat it as nothing to show.
  GameManager* game = GameManager::Find();
  PlayerController* player = game ? game->Player.Get() : nullptr;
  return player ? player->CharacterManager.get() : nullptr;
}

SupplyItemManager* UI_Manager::Supplies() {
  GameManager* game = GameManager::Find();
  return game ? game->SupplyItemManager.get() : nullptr;
}

StatManager* UI_Manager::Stats() {
  GameManager* game = GameManager::Find();
  PlayerController* player = game ? game->Player.Get() : nullptr;
  return player ? player->Stat.get() : nullptr;
}

eng::Component* UI_Manager::GameCamera() {
  GameManager* game = GameManager::Find();
  if (!game || !game->FollowCam) return nullptr;
  return game->FollowCam->gameObject().GetComponentInChildren<eng::Camera>(true);
}

// Cheap enough for each frame: while both managers stay the same it only compares pointers. On a
// change the old subscriptions go first, then the new manager is followed; a change to null just
// leaves the old one.
void UI_Manager::FollowManagers() {
  CharacterManager* characters = Characters();
  if (followed_characters_ != characters) {
    UnfollowCharacters();
    if (characters) {
      // The dot depends on each character's unit, so each one is subscribed to separately; all of
      // them share one subscription set and are dropped together.
      for (Character* c : characters->GetCharacters())
        unit_changes_ += c->unitChanged.Subscribe(eng::Bind<&UI_Manager::QueueUnitRedDot>(this));
      followed_characters_ = characters;
    }
  }
  SupplyItemManager* supplies = Supplies();
  if (followed_supplies_ != supplies) {
    UnfollowSupplies();
    if (supplies) {
      supply_changes_ += supplies->onChanged.Subscribe(eng::Bind<&UI_Manager::QueueSupplyRedDot>(this));
      followed_supplies_ = supplies;
    }
  }
}

void UI_Manager::UnfollowCharacters() {
  unit_changes_.Clear();
  followed_characters_.Reset();
}

void UI_Manager::UnfollowSupplies() {
  supply_changes_.Clear();
  followed_supplies_.Reset();
}

void UI_Manager::UnfollowManagers() {
  UnfollowCharacters();
  UnfollowSupplies();
}

// ---------------------------------------------------------------- red dots

void UI_Manager::QueueUnitRedDot() { AfterFrame(eng::Bind<&UI_Manager::UpdateUnitRedDot>(this)); }

void UI_Manager::QueueSupplyRedDot() { AfterFrame(eng::Bind<&UI_Manager::UpdateSupplyRedDot>(this)); }

void UI_Manager::MarkStatDirty(ItemChange) { statRedDotDirty = true; }

// Works from the entry in the event and not from the inventory: an amount of 0 or a missing entry
// hides the dot, 1 or more shows it.
void UI_Manager::UpdateContentsRedDot(ItemChange change) {
  if (!TutorialLinks::IsCompleted(kContentsQuest)) return;
  SetDot(Btn_Menu_Contents, change.entry && change.entry->GetAmount() >= 1);
}

// Shows the dot when an unlocked character has no unit. With three characters, one locked and
// empty, one filled and one unlocked and empty, the third decides it.
void UI_Manager::UpdateUnitRedDot() {
  if (!TutorialLinks::IsCompleted(kUnitQuest)) return;
  bool empty_slot = false;
  if (CharacterManager* characters = Characters()) {
    for (Character* c : characters->GetCharacters()) {
      if (!c->IsLocked() && !c->unit) {
        empty_slot = true;
        break;
      }
    }
  }
  SetDot(Btn_Menu_Unit, empty_slot);
}

// One kind with room is enough. With 4 equip slots, a kind with 4 items equipped is full, while
// one with 3 gives 3 < 4 and shows the dot. A kind without a group is passed over.
void UI_Manager::UpdateSupplyRedDot() {
  if (!TutorialLinks::IsCompleted(kSupplyQuest)) return;
  bool free_slot = false;
  if (SupplyItemManager* supplies = Supplies()) {
    for (int32_t code : SupplyItemKind::GetKindCodes()) {
      SupplyItemGroup* group = supplies->GetItemSet(code);
      if (group && static_cast<int32_t>(group->EquippedItems().size()) < supplies->equipSlotCount) {
        free_slot = true;
        break;
      }
    }
  }
  SetDot(Btn_Menu_Supply, free_slot);
}

void UI_Manager::UpdateRebornRedDotOnChange(ItemChange) { UpdateRebornRedDot(); }

void UI_Manager::UpdateRebornRedDot() {
  if (!TutorialLinks::IsCompleted(kRebornQuest)) return;
  bool affordable = false;
  if (StatManager* stats = Stats()) {
    for (const auto& upgrade : stats->soulStats) {
      // The level is tested first, so no cost is asked for an upgrade at its maximum. One upgrade
      // that can be raised by a single level ends the search.
      if (upgrade->EffectiveLevel() < upgrade->MaxLevel() &&
          InventoryManager::Instance().HasEnough(upgrade->GetCost(1))) {
        affordable = true;
        break;
      }
    }
  }
  SetDot(Btn_Menu_Reborn, affordable);
}

void UI_Manager::UpdateStatRedDot() {
  if (!TutorialLinks::IsCompleted(kStatQuest)) return;
  // Filled once, when first needed and a squad exists; an empty list is tried again on the next
  // call.
  if (cachedCharacters.empty()) {
    if (CharacterManager* characters = Characters()) {
      cachedCharacters = characters->GetCharacters();
      cached_squad_ = characters;
    }
  }
  // The list is kept for good; once its squad is gone no character of it is read.
  const bool squad_alive = cached_squad_.Get() != nullptr;
  // Finds the lowest level among unlocked characters with a unit: levels 12, 7 and 9 give 7, and
  // only that level is priced. When nobody qualifies the result stays kNoLevel, and the callers
  // below then ask for no cost.
  auto lowest = [this, squad_alive](auto level_of) {
    int32_t lowest_level = kNoLevel;
    if (squad_alive)
      for (Character* c : cachedCharacters)
        if (!c->IsLocked() && c->unit) lowest_level = std::min(lowest_level, level_of(*c));
    return lowest_level;
  };
  InventoryManager& wallet = InventoryManager::Instance();
  bool shown = false;
  const int32_t coin_level = lowest([](const Character& c) { return c.GetCoinLevel(); });
  if (coin_level != kNoLevel)
    shown = wallet.HasEnough(ItemAmount(ItemCodes::Coin, Balance::GetUnitCoinLevelCost(coin_level), false));
  // Soul levels are looked at only when coins did not already show the dot, and only after a later
  // quest of their own.
  if (!shown && TutorialLinks::IsCompleted(kSoulStatQuest)) {
    const int32_t soul_level = lowest([](const Character& c) { return c.GetSoulLevel(); });
    if (soul_level != kNoLevel)
      shown = wallet.HasEnough(ItemAmount(ItemCodes::Soul, Balance::GetUnitSoulLevelCost(soul_level), false));
  }
  SetDot(Btn_Menu_Stat, shown);
}

}  // namespace game
