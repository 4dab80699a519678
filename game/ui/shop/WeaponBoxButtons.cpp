/*
 * Leads the player to weapon boxes from three widgets and keeps their numbers current. Each widget
 * subscribes to item changes when it is created or started, drops that subscription in OnDestroy,
 * and ignores events while it is hidden; OnEnable then catches up on what was missed. The bag,
 * reached through AutoBoxLinks, supplies the waiting items, the free-box progress and the prices,
 * while the held amounts come from the inventory. Every use of the bag allows for there being
 * none.
 */
#include "game/ui/shop/WeaponBoxButtons.h"

#include "game/core/JCoroutineManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/CurrencyValue.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/autobox/AutoBoxLinks.h"
#include "game/ui/autobox/Panel_AutoBox.h"
#include "game/ui/shop/UI_Shop.h"
#include "game/ui/widgets/JTap_Controller.h"

namespace game {

namespace {
using ChangeListener = eng::Callback<ItemChange>;
using DepthListener = eng::Callback<int32_t>;

// No inventory entry for the boxes counts as zero boxes held.
double HeldBoxes() {
  auto entry = InventoryManager::Instance().GetEntry(ItemCodes::WeaponBox);
  return entry ? entry->GetAmount() : 0;
}
float FreeBoxProgress() {
  const EquipBoxManager* bag = AutoBoxLinks::Bag();
  return bag ? bag->GetMilestoneProgress() : 0;
}
}  // namespace

// --- The new-equipment button ---

void Btn_NewEquip::Awake() {
  // If there is no depth controller yet, the fill is refreshed by OnEnable alone.
  if (MoveAmountController* depth = PlayerLinks::Depth()) {
    depth_ += depth->onMetresChanged.Subscribe(DepthListener::Bind<&Btn_NewEquip::RefreshFill>(this));
  }
  boxes_ += GameEvents::Get().onItemChanged.Subscribe(
      ItemCodes::WeaponBox, ChangeListener::Bind<&Btn_NewEquip::RefreshAmount>(this), false);
  if (eng::Button* button = gameObject().GetComponent<eng::Button>())
    button->onClick.AddListener(eng::Bind<&Btn_NewEquip::OpenUI>(this));
}

void Btn_NewEquip::OnDestroy() {
  boxes_.Clear();
  depth_.Clear();
}

void Btn_NewEquip::OnEnable() {
  // Before the scene is loaded nothing is drawn, and this enable is not repeated later by itself.
  if (!GameConfig::Get().sceneLoaded) return;
  RefreshFill();
  RefreshAmount(ItemChange(ItemCodes::WeaponBox));
}

// The metres are ignored: the event only says that something changed, and the progress is read
// from the bag. The default argument lets OnEnable call this without an event.
void Btn_NewEquip::RefreshFill(int32_t) {
  if (!gameObject().activeInHierarchy() || !imageFilled) return;
  imageFilled->SetFillAmount(FreeBoxProgress());
}

void Btn_NewEquip::RefreshAmount(ItemChange) {
  if (!gameObject().activeInHierarchy() || !textAmount) return;
  textAmount->SetText(NumberFormat::FormatByStyle(HeldBoxes(), NumberStyle::CommaGrade));
}

void Btn_NewEquip::OpenWeaponScreen() {
  if (INewWeaponScreen* screen = ScreenAs<INewWeaponScreen>(UI_Weapon)) screen->OpenUI();
}

// Tries three things in a fixed order: show an item that already waits, open one box, go to the
// shop. The order matters, because opening a box while an item waits would spend a box before the
// earlier draw was dealt with.
void Btn_NewEquip::OpenUI() {
  // The automatic opener owns the boxes while it plays.
  if (Panel_AutoBox::Mode().Value() == AutoBoxMode::PLAYING) return;
  EquipBoxManager* bag = AutoBoxLinks::Bag();
  if (!bag) return;
  if (bag->GetFirstPending()) {
    OpenWeaponScreen();
    return;
  }
  // A false result means no box was opened, and the tap then leads to the shop. The animation is
  // optional and plays only after a box was really opened, not for an item that was waiting.
  if (bag->OpenBoxes(1)) {
    OpenWeaponScreen();
    if (IBoxAnimation* animation = ScreenAs<IBoxAnimation>(boxAnimation)) animation->PlayAnimation(true);
    return;
  }
  OpenShopBox();
}

void Btn_NewEquip::OpenShopBox() {
  // While a tutorial manager exists, the shop stays closed to this tap until step 1 is current or
  // completed. Without a manager there is no such gate.
  if (const TutorialManager* tutorial = TutorialLinks::Tutorial())
    if (!tutorial->IsCompletedOrCurrent(kShopStep)) return;
  UI_Manager* manager = UI_Manager::Find();
  if (!manager) return;
  if (UI_Town* town = manager->UI_Town_Controller.Get()) town->OpenPanel("shop", kShopOpacity);
  // The tab is chosen 0.01 seconds after the town is told to open the shop, not in the same call.
  // SelectShopTab therefore looks up the manager and the shop anew.
  NumberFormat::StartDelayedCall(JCoroutineManager::Find(), eng::Bind<&Btn_NewEquip::SelectShopTab>(this),
                                 kTabDelay);
  if (manager->UI_WeaponBox_Detail) manager->UI_WeaponBox_Detail->gameObject().SetActive(false);
}

void Btn_NewEquip::SelectShopTab() {
  UI_Manager* manager = UI_Manager::Find();
  UI_Shop* shop = manager ? ScreenAs<UI_Shop>(manager->UI_Shop) : nullptr;
  if (shop && shop->tap) shop->tap->SetSelectedIndex(kShopBoxTab);
}

// --- The town's detail button ---

eng::SceneObject& Btn_OpenUI_WeaponBoxDetail::PressedObject() const {
  if (eng::Button* tap = button.Get()) return tap->gameObject();
  return const_cast<eng::SceneObject&>(gameObject());
}

eng::SceneObject* Btn_OpenUI_WeaponBoxDetail::DetailScreen() const {
  // An object set in the layout wins over the manager's detail screen. The result is null when
  // neither exists, and callers must check it.
  if (UI_WeaponBoxDetail) return UI_WeaponBoxDetail.Get();
  const UI_Manager* manager = UI_Manager::Find();
  return manager && manager->UI_WeaponBox_Detail ? &manager->UI_WeaponBox_Detail->gameObject() : nullptr;
}

void Btn_OpenUI_WeaponBoxDetail::Start() {
  // Set before the OnEnable call at the end of Start, which would otherwise return without
  // drawing. Until then the flag makes any earlier enable do nothing.
  started_ = true;
  if (MoveAmountController* depth = PlayerLinks::Depth())
    depth->onMetresChanged.AddListener(DepthListener::Bind<&Btn_OpenUI_WeaponBoxDetail::RefreshFill>(this));
  listening_ += GameEvents::Get().onItemChanged.Subscribe(
      ItemCodes::WeaponBox, ChangeListener::Bind<&Btn_OpenUI_WeaponBoxDetail::RefreshAmount>(this), false);
  if (button) button->onClick.AddListener(eng::Bind<&Btn_OpenUI_WeaponBoxDetail::OnClick>(this));
  NumberFormat::SetActiveIfChanged(effectBox.Get(), false);
  listening_ += Panel_AutoBox::Mode().OnChanged().Subscribe(
      eng::Callback<AutoBoxMode>::Bind<&Btn_OpenUI_WeaponBoxDetail::OnModeChanged>(this));
  OnEnable();  // the first refresh comes after the subscriptions
}

void Btn_OpenUI_WeaponBoxDetail::OnDestroy() { listening_.Clear(); }

void Btn_OpenUI_WeaponBoxDetail::OnEnable() {
  if (!started_ || !GameConfig::Get().sceneLoaded) return;
  RefreshFill();
  RefreshAmount(ItemChange(ItemCodes::WeaponBox));
}

void Btn_OpenUI_WeaponBoxDetail::OnClick() {
  UI_Manager* manager = UI_Manager::Find();
  if (manager && manager->UI_Town_Controller) manager->UI_Town_Controller->CloseSubTown();
  if (eng::SceneObject* detail = DetailScreen()) detail->SetActive(true);
  // Opening the detail screen answers the hint, so the effect goes out until OnModeChanged lights
  // it again.
  NumberFormat::SetActiveIfChanged(effectBox.Get(), false);
}

void Btn_OpenUI_WeaponBoxDetail::OnModeChanged(AutoBoxMode mode) {
  // The effect lights only when the opener pauses with an item still waiting and the detail screen
  // is not visible. Other modes leave the effect as it is; they do not switch it off.
  if (mode != AutoBoxMode::PAUSE) return;
  const eng::SceneObject* detail = DetailScreen();
  const EquipBoxManager* bag = AutoBoxLinks::Bag();
  if ((!detail || !detail->activeInHierarchy()) && bag && bag->GetFirstPending())
    NumberFormat::SetActiveIfChanged(effectBox.Get(), true);
}

void Btn_OpenUI_WeaponBoxDetail::RefreshFill(int32_t) {
  if (!gameObject().activeInHierarchy() || !imageFilled) return;
  imageFilled->SetFillAmount(FreeBoxProgress());
}

void Btn_OpenUI_WeaponBoxDetail::RefreshAmount(ItemChange) {
  if (!gameObject().activeInHierarchy() || !textAmount) return;
  const double held = HeldBoxes();
  const std::string text = NumberFormat::FormatByStyle(held, NumberStyle::CommaGradeShort);
  // The number is formatted first and coloured after, so a count of zero keeps its usual form and
  // only turns red.
  textAmount->SetText(held == 0 ? NumberFormat::MarkRed(text) : text);
}

// --- The shop slot ---

void Slot_ShopWeaponBox::Awake() {
  if (btnBuy) btnBuy->onPressed.Add(eng::Bind<&Slot_ShopWeaponBox::Buy>(this));
  coins_ += GameEvents::Get().onItemChanged.Subscribe(
      ItemCodes::Coin, ChangeListener::Bind<&Slot_ShopWeaponBox::OnCoinsChanged>(this), false);
}

void Slot_ShopWeaponBox::OnDestroy() { coins_.Clear(); }

void Slot_ShopWeaponBox::OnEnable() { Refresh(); }

void Slot_ShopWeaponBox::OnCoinsChanged(ItemChange) { Refresh(); }

void Slot_ShopWeaponBox::Refresh() {
  if (!gameObject().activeInHierarchy()) return;
  const EquipBoxManager* bag = AutoBoxLinks::Bag();
  if (!bag) return;
  // The cost is kept in a field and used for both the button and the text, so the two cannot
  // disagree. It is asked for the whole Amount: a slot with Amount 10 is enabled only if the coins
  // cover all ten boxes.
  cost = bag->GetBuyCost(Amount);
  if (btnBuy) btnBuy->SetEnabled(InventoryManager::Instance().HasEnough(cost));
  if (textCost) textCost->SetText(NumberFormat::FormatCost(cost, true, false));
}

void Slot_ShopWeaponBox::Buy() {
  if (EquipBoxManager* bag = AutoBoxLinks::Bag()) bag->BuyBoxes(Amount);
  // Redraws whether or not the purchase succeeded, so the price and the button match the state
  // left behind.
  Refresh();
}

}  // namespace game
