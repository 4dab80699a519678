/*
 * Shows the first waiting item of the box bag next to its worn counterpart and carries out the
 * equip and sell choices. The handlers look the bag up afresh, and Follow moves the subscription
 * when a different bag appears. Opened boxes set showNewMark, which the next UpdateUI displays and
 * clears. The shared automatic mode picks the visible buttons and decides what follows a sale.
 * Showing and hiding the screen also moves the camera offset and the slot highlight.
 */
#include "game/ui/equipment/UI_Weapon.h"

#include "game/core/JCore_UI.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/save/SoundCodes.h"
#include "game/managers/GameManager.h"
#include "game/mine/FollowCam.h"
#include "game/ui/CorePopups.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/autobox/AutoBoxLinks.h"
#include "game/ui/autobox/Panel_AutoBox.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"

namespace game {

namespace {
void SetGap(int32_t gap) {
  GameManager* game = GameManager::Find();
  if (!game || !game->FollowCam) return;
  if (FollowCam* follow = game->FollowCam->gameObject().GetComponent<FollowCam>()) follow->gapY = gap;
}

void ShowButton(const eng::Ref<eng::Button>& button, bool shown) {
  if (button) NumberFormat::SetActiveIfChanged(&button->gameObject(), shown);
}
}  // namespace

void UI_Weapon::VisitRefs(eng::RefVisitor& v) {
  v(btn_Sell);
  v(btn_Equip);
  v(btn_Upgrade);
  v(btn_PauseAuto);
  v(infoEquiped);
  v(infoNew);
  v(infoItem);
  v(weaponBox_Detail);
  v(UI_Weapon_Upgrade);
  v(centerBounceAnimation);
  v(itemSellAnimation);
  v(btn_NewEquip);
}

void UI_Weapon::Awake() {
  Init();
  if (!GameConfig::Get().dataLoaded) gameObject().SetActive(false);
}

void UI_Weapon::Init() {
  // Init can be called before Awake as well as by it. The flag keeps the listeners from being
  // added twice, which would make one click sell or equip two items.
  if (created_) {
    Follow();
    return;
  }
  created_ = true;
  if (btn_Sell) btn_Sell->onClick.AddListener(eng::Bind<&UI_Weapon::OnClickSell>(this));
  if (btn_Equip) btn_Equip->onClick.AddListener(eng::Bind<&UI_Weapon::OnClickEquip>(this));
  if (btn_Upgrade) btn_Upgrade->onClick.AddListener(eng::Bind<&UI_Weapon::OnClickUpgrade>(this));
  if (btn_PauseAuto) btn_PauseAuto->onClick.AddListener(eng::Bind<&UI_Weapon::StopAuto>(this));
  Follow();
  mode_ += Panel_AutoBox::Mode().OnChanged().Subscribe(
      eng::Callback<AutoBoxMode>::Bind<&UI_Weapon::SetModeAuto>(this));
  // Applies the mode already in force, so the buttons are right before the first change arrives.
  SetModeAuto(Panel_AutoBox::Mode().Value());
}

void UI_Weapon::OnDestroy() {
  Unfollow();
  mode_.Clear();
}

void UI_Weapon::Update() { Follow(); }

void UI_Weapon::Follow() {
  EquipBoxManager* bag = AutoBoxLinks::Bag();
  // Called on every Update, so the usual case is this one comparison. When the bag is gone or
  // replaced, the old subscription is dropped before a new one is made.
  if (followed_ == bag) return;
  Unfollow();
  if (!bag) return;
  opened_ += bag->onBoxesOpened.Subscribe(eng::Callback<int32_t>::Bind<&UI_Weapon::OnBoxesOpened>(this));
  // The bag is no Lifetime; its own events live exactly as long as it does.
  followed_ = eng::Weak<EquipBoxManager>(bag, bag->onPendingChanged);
}

void UI_Weapon::Unfollow() {
  opened_.Clear();
  followed_.Reset();
}

void UI_Weapon::OnBoxesOpened(int32_t) { showNewMark = true; }

void UI_Weapon::StopAuto() { Panel_AutoBox::Mode().SetValue(AutoBoxMode::STOP); }

void UI_Weapon::OnEnable() { SetGap(kGapShown); }

void UI_Weapon::OnDisable() {
  if (!GameConfig::Get().dataLoaded || !GameManager::Find()) return;
  if (weaponBox_Detail) {
    // Hidden with its parent: the parent's own offset stands.
    if (weaponBox_Detail->gameObject().activeInHierarchy()) SetGap(kGapParent);
    weaponBox_Detail->SetEquipSlotHighlight(false);
  }
}

// STOP and PAUSE give the same buttons here; they differ only in what SellAndContinue does next.
void UI_Weapon::SetModeAuto(AutoBoxMode mode) {
  const bool playing = mode == AutoBoxMode::PLAYING;
  ShowButton(btn_Equip, !playing);
  ShowButton(btn_Sell, !playing);
  ShowButton(btn_Upgrade, false);
  ShowButton(btn_PauseAuto, playing);
}

void UI_Weapon::OpenUI() {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  if (infoItem) infoItem->gameObject().SetActive(false);
  if (weaponBox_Detail) weaponBox_Detail->SetEquipSlotHighlight(true);
  UpdateUI();
}

void UI_Weapon::UpdateUI() {
  EquipBoxManager* bag = AutoBoxLinks::Bag();
  // Null when there is no bag or no worn item to compare with. The worn side is then hidden and
  // selling is disabled.
  const EquipItem* counterpart = bag ? bag->GetEquippedForFirstPending() : nullptr;
  if (infoEquiped) NumberFormat::SetActiveIfChanged(&infoEquiped->gameObject(), counterpart != nullptr);
  if (btn_Sell) btn_Sell->SetInteractable(counterpart != nullptr);
  if (infoNew && infoNew->newIcon) NumberFormat::SetActiveIfChanged(infoNew->newIcon.Get(), showNewMark);
  // The mark lasts for one refresh: after equipping, the next waiting item appears without it
  // unless more boxes were opened meanwhile.
  showNewMark = false;
  if (infoEquiped) infoEquiped->SetItem(counterpart);
  if (infoNew) infoNew->SetItem(bag ? bag->GetFirstPending() : nullptr, counterpart);
}

void UI_Weapon::OnClickSell() {
  EquipBoxManager* bag = AutoBoxLinks::Bag();
  if (!bag || !bag->GetFirstPending()) return;
  const char* question = nullptr;
  // The upgrade question comes first, so an item that is both upgraded and better asks about the
  // upgrade. Any other item is sold without asking.
  if (infoNew && infoNew->IsUpgraded())
    question = kSellUpgraded;
  else if (infoNew && infoNew->IsBetterItem())
    question = kSellBetter;
  if (!question) {
    SellAndContinue();
    return;
  }
  JCore_UI* core = JCore_UI::Find();
  if (!core || !core->JCore_UI_Confirm) {
    eng::Log::Error("UI_Weapon: no confirm popup to ask before a sale");
    return;
  }
  core->JCore_UI_Confirm->OpenConfirm(eng::Bind<&UI_Weapon::SellAndContinue>(this), question, nullptr, false);
}

void UI_Weapon::SellAndContinue() {
  EquipBoxManager* bag = AutoBoxLinks::Bag();
  // Checked again because this may run later, from the confirm popup, when the waiting item may be
  // gone.
  if (!bag || !bag->GetFirstPending()) return;
  gameObject().SetActive(false);
  bag->SellFirstPending();
  if (itemSellAnimation) itemSellAnimation->PlayAnimation();
  if (bag->GetFirstPending()) {
    OpenUI();
    return;
  }
  // Nothing waits any more. With no box left the shop opens; with boxes left and the mode not
  // paused, the open button's screen opens. In PAUSE the code goes on to the start button below in
  // both cases.
  const bool paused = Panel_AutoBox::Mode().Value() == AutoBoxMode::PAUSE;
  IBoxOpenButton* button = ScreenAs<IBoxOpenButton>(btn_NewEquip);
  if (!bag->HasBoxes(1)) {
    if (button) button->OpenShopBox();
    if (!paused) return;
  } else if (!paused) {
    if (button) button->OpenUI();
    return;
  }
  // Back to the automatic opening.
  if (!weaponBox_Detail) return;
  // Clicking the panel's own button runs whatever listeners a player's tap would run.
  if (auto* panel = dynamic_cast<Panel_AutoBox*>(weaponBox_Detail->Panel_AutoBox.Get()))
    if (panel->btnStart) panel->btnStart->Click();
}

void UI_Weapon::OnClickEquip() {
  EquipBoxManager* bag = AutoBoxLinks::Bag();
  if (!bag || !bag->GetFirstPending()) return;
  bag->EquipFirstPending();
  // If an item still waits, the screen stays open and shows it; otherwise it closes. Unlike a
  // sale, equipping does not go on to the next box.
  if (bag->GetFirstPending()) {
    if (centerBounceAnimation) centerBounceAnimation->PlayAnimation();
    UpdateUI();
  } else {
    gameObject().SetActive(false);
  }
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShot(SoundCodes::EquipItem, 1.0f);
}

void UI_Weapon::OnClickUpgrade() {
  EquipBoxManager* bag = AutoBoxLinks::Bag();
  if (UI_Weapon_Upgrade && bag) UI_Weapon_Upgrade->OpenPanel(bag->GetFirstPending());
}

}  // namespace game
