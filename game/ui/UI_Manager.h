#pragma once
// The main UI canvas and the hub of its screens: every part of the game reaches a screen through the
// manager's field of it. The canvas lives in the set-up scene for the whole run; its screens are made
// with it and never created or destroyed at run time. At start the manager binds the canvas to the
// game camera, initialises and registers the screens that need it, and from then on keeps the red
// dots of the six town menu buttons current from game events.
#include <memory>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/CastCache.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/items/ItemChange.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/modes/UI_ContentsInfo.h"
#include "game/ui/modes/UI_Result.h"
#include "game/ui/town/Btn_Menu_Town.h"
#include "game/ui/town/UI_Town.h"
#include "game/ui/widgets/UI_Resource.h"

namespace game {

class Character;
class CharacterManager;
class StatManager;
class SupplyItemManager;

class UI_Manager : public JSingletonBehaviour<UI_Manager> {
  ENG_COMPONENT(UI_Manager)

 public:
  // Guide quests that open each red dot.
  static constexpr int32_t kContentsQuest = 300;
  static constexpr int32_t kUnitQuest = 60;
  static constexpr int32_t kSupplyQuest = 70;
  static constexpr int32_t kRebornQuest = 52;
  static constexpr int32_t kStatQuest = 400;
  static constexpr int32_t kSoulStatQuest = 600;
  // No character has a level this high.
  static constexpr int32_t kNoLevel = 10000;
  static constexpr float kPlaneDistance = -150.0f;

  UI_Manager() = default;
  UI_Manager(const UI_Manager&) = delete;

  eng::Ref<eng::Canvas> canvas;
  eng::Ref<eng::CanvasGroup> CanvasGroup;
  eng::Ref<eng::Component> UI_Login;
  eng::Ref<game::UI_Resource> UI_Resource;
  eng::Ref<UI_Town> UI_Town_Controller;
  eng::Ref<game::UI_Controller> UI_Controller;
  eng::Ref<eng::Component> UI_SupplyItem;
  eng::Ref<game::UI_Result> UI_Result;
  eng::Ref<eng::Component> UI_Shop;
  eng::Ref<eng::Component> UI_Setting;
  eng::Ref<eng::Component> UI_Gift;
  eng::Ref<eng::Component> UI_Unit;
  eng::Ref<eng::Component> UI_Reborn_Upgrade;
  eng::Ref<eng::Component> UI_Animations;
  eng::Ref<eng::Component> UI_StartCount;
  eng::Ref<eng::Component> Btn_OpenUI_WeaponBoxDetail;
  eng::Ref<eng::Component> UI_WeaponBox_Detail;
  eng::Ref<eng::Component> UI_Upgrade;
  eng::Ref<eng::Component> UI_Attendance;
  eng::Ref<eng::Component> UI_Attendance_New;
  eng::Ref<eng::Component> UI_Pass;
  eng::Ref<game::UI_Boss> UI_Boss;
  eng::Ref<Btn_Menu_Town> Btn_Menu_Contents;
  eng::Ref<Btn_Menu_Town> Btn_Menu_Shop;
  eng::Ref<Btn_Menu_Town> Btn_Menu_Stat;
  eng::Ref<Btn_Menu_Town> Btn_Menu_Unit;
  eng::Ref<Btn_Menu_Town> Btn_Menu_Supply;
  eng::Ref<Btn_Menu_Town> Btn_Menu_Reborn;
  eng::Ref<eng::Component> UI_BonusBox;
  eng::Ref<eng::Component> UI_Rewards_End;
  eng::Ref<eng::Component> UI_Rewards_AutoHunt;
  eng::Ref<eng::Component> UI_FirstAds;
  eng::Ref<eng::Component> UI_Review;
  eng::Ref<eng::Component> UI_Floor;
  eng::Ref<eng::Component> BoxManager;
  eng::Ref<eng::Component> UI_Sleep;
  eng::Ref<eng::Component> UI_SpecialShop;
  std::vector<Character*> cachedCharacters;
  bool statRedDotDirty = false;

  // Hides the login screen, the resource bar, the town screen and the in-run screen (each only when
  // shown).
  void CloseAll();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  void QueueUnitRedDot();
  void QueueSupplyRedDot();
  void MarkStatDirty(ItemChange change);
  void UpdateContentsRedDot(ItemChange change);
  void UpdateUnitRedDot();
  void UpdateSupplyRedDot();
  void UpdateRebornRedDotOnChange(ItemChange change);
  void UpdateRebornRedDot();
  void UpdateStatRedDot();
  // Follows the events of the squad's managers present now, leaving those followed before while they
  // live; the squad of a run comes after the canvas.
  void FollowManagers();
  // Initialises the new weapon screen once and keeps it following the player's box manager.
  void FollowWeaponScreen();
  void UnfollowCharacters();
  void UnfollowSupplies();
  void UnfollowManagers();

  // The game's managers behind the red dots, and the camera of the follow camera; null while there
  // is none.
  static CharacterManager* Characters();
  static SupplyItemManager* Supplies();
  static StatManager* Stats();
  static eng::Component* GameCamera();

  eng::Weak<CharacterManager> followed_characters_;
  eng::Subscriptions unit_changes_;           // each character of the followed squad
  eng::Weak<CharacterManager> cached_squad_;  // the squad of cachedCharacters
  eng::Weak<SupplyItemManager> followed_supplies_;
  eng::Subscriptions supply_changes_;
  eng::Subscriptions items_;  // the item counts behind the red dots
  // The weapon box detail screen as its interface, cast once per screen (followed every frame).
  CastCache<IWeaponBoxDetailScreen> weapon_detail_view_;
};

}  // namespace game
