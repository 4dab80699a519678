#pragma once
// The distance pass: 20 rows that open one after another as the record mining distance grows (row n at
// n x 1,000 m). Each row has three reward slots: a free lane of diamonds, a lane of timers opened by
// the one-time product "pass_1" and a lane of ten times the free diamonds opened by "pass_2", which
// can be bought only after "pass_1". Every reward is claimed once, by hand; the claims are saved under
// key 21 as three lists of row indices joined by "_" ("{0,1}_{0}_{}"). A claim needs the row's distance
// and, in a paid lane, the pass: the lock covers alone do not stop a press.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/event/Weak.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/ActionList.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/save/ISaveFile.h"
#include "game/data/save/SaveKeys.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/town/Btn_Menu.h"

namespace game {

class MoveAmountController;
class OneTimeProduct;
class UI_Layer_Pass;
class UI_Pass_Controller;

class UI_Slot_Pass : public eng::Component {
  ENG_COMPONENT(UI_Slot_Pass)

 public:
  eng::Ref<eng::Button> btnReward;
  eng::Ref<eng::Image> iconReward;
  eng::Ref<eng::TextBase> textRewardAmount;
  eng::Ref<eng::SceneObject> objectRecieved;
  eng::Ref<eng::SceneObject> objectLocked;
  ItemAmount reward;
  bool IsRewarded = false;
  // The row and lane the slot belongs to, set with its item.
  eng::Ref<UI_Layer_Pass> layer;
  int32_t lane = 0;

  void SetItem(const ItemAmount& item);
  // Not claimed and its own lock cover not shown.
  bool IsCanReward() const;
  void UpdateUI();
  // Pays the reward once: the wallet, sound 9, the notice, then the pass screen's onEvent.
  void ClaimReward();

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(btnReward);
    v(iconReward);
    v(textRewardAmount);
    v(objectRecieved);
    v(objectLocked);
    v(layer);
  }
};

class UI_Layer_Pass : public eng::Component {
  ENG_COMPONENT(UI_Layer_Pass)

 public:
  std::array<eng::Ref<UI_Slot_Pass>, 3> slots;
  eng::Ref<eng::SceneObject> objectLock;
  eng::Ref<eng::TextBase> textLock;
  int32_t requiredDistance = 0;
  eng::Ref<UI_Pass_Controller> controller;

  void SetSlots(const ItemAmount& free, const ItemAmount& pass1, const ItemAmount& pass2, int32_t distance);
  void UpdateMoveAmount();
  void UpdateUI(bool pass1Bought, bool pass2Bought);
  bool IsHaveRewardSlot() const;
  // The record distance has reached the row, and a paid lane's pass is owned.
  bool CanClaim(int32_t lane) const;

  static void Fields(eng::FieldList<Self> f) {
    f(&Self::slots, &Self::objectLock, &Self::textLock, &Self::requiredDistance, &Self::controller);
  }
};

class UI_Pass_Controller : public eng::Component, public IUiInit, public ISaveFile {
  ENG_COMPONENT(UI_Pass_Controller)

 public:
  static constexpr int32_t kSaveKey = SaveKeys::PassRewards;
  static constexpr int32_t kRowCount = 20;
  static constexpr int32_t kMenuQuest = 56;
  static constexpr const char* kPass1 = "pass_1";
  static constexpr const char* kPass2 = "pass_2";
  static constexpr const char* kBought = "구매완료";

  struct PassRow {
    double free;
    double timers;
    double diamonds;
  };
  // Row n (1..20) needs n x 1,000 m.
  static const std::array<PassRow, kRowCount> kPassTable;

  UI_Pass_Controller() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::btn_BuyPass_1, &Self::text_Price_Pass_1, &Self::text_Info_Pass_1, &Self::btn_BuyPass_2,
      &Self::text_Price_Pass_2, &Self::text_Info_Pass_2, &Self::scroll, &Self::trGrid, &Self::Btn_Menu);
  }

  eng::Ref<eng::Button> btn_BuyPass_1;
  eng::Ref<eng::TextBase> text_Price_Pass_1;
  eng::Ref<eng::TextBase> text_Info_Pass_1;
  eng::Ref<eng::Button> btn_BuyPass_2;
  eng::Ref<eng::TextBase> text_Price_Pass_2;
  eng::Ref<eng::TextBase> text_Info_Pass_2;
  eng::Ref<eng::ScrollView> scroll;
  eng::Ref<eng::SceneObject> trGrid;
  std::vector<eng::Ref<UI_Layer_Pass>> listPasses;
  eng::Ref<game::Btn_Menu> Btn_Menu;

  // Raised on every change of claims or purchases; the screens' UpdateUI listen. One per world.
  static ActionList& onEvent();
  // The player's record distance in metres (0 without a squad).
  static int32_t RecordDistance();

  // The products from the shop; null while the shop has none.
  OneTimeProduct* productPass1() const;
  OneTimeProduct* productPass2() const;
  bool IsPass1Bought() const;
  bool IsPass2Bought() const;

  void Init() override;
  void UpdateUI();
  void UpdateRedDot();
  void UpdateDistanceLocks();
  void UpdateBuyButtons();
  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "UI_Pass_Controller"; }

  void OnClickBuyPass1();
  void OnClickBuyPass2();
  void OnPass1Purchased();
  void OnPass2Purchased();
  void OnRecordDistanceChanged(int32_t distance);
  void OnTutorialProgress();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void CollectRows();
  void SetPassTable();
  // Follows the squad's depth record when it is there (the squad may come after the screen).
  void FollowDepth();
  void StopFollowingTutorial();
  std::vector<int32_t> GetRewardedRows(int32_t lane) const;

  eng::Weak<MoveAmountController> followed_depth_;
  eng::Subscriptions depth_;     // the followed depth record's best depth
  eng::Subscriptions tutorial_;  // the tutorial's progress, from Init to the first enable
  eng::Subscriptions events_;    // the pass events, for the screen's whole life
};

}  // namespace game
