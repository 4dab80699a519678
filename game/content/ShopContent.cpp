// The shop screens: the box opening screen (ten cards a page) on the canvas, and on the town's shop
// page one content page per tab of its strip: tab 0 the store offers (diamond packs, the one-time
// products, the daily shop), tab 1 the weapon boxes, tab 2 the unit box, tab 3 the
// supply boxes.
#include "game/content/ShopContent.h"

#include <string>

#include "engine/ui/Slider.h"
#include "game/content/UiBuild.h"
#include "game/content/UnitContent.h"
#include "game/content/WidgetContent.h"
#include "game/tutorial/Btn_Tuto.h"
#include "game/tutorial/TutorialPointAnimation.h"
#include "game/tutorial/UI_Tutorial.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/animations/UI_Animation_SequentialOpen.h"
#include "game/ui/shop/BoxManager.h"
#include "game/ui/shop/Button_BuyIAP.h"
#include "game/ui/shop/Panel_DailyShop.h"
#include "game/ui/widgets/JText_ResetDaily.h"
#include "game/content/WeaponBoxContent.h"
#include "game/ui/shop/Panel_SupplyBox.h"
#include "game/ui/shop/Panel_UnitBox.h"
#include "game/ui/shop/Slot_Box.h"
#include "game/ui/shop/Slot_ShopItem.h"
#include "game/ui/shop/Slot_Shop_ConnectInfo.h"
#include "game/ui/shop/UI_Shop.h"
#include "game/ui/shop/UI_Shop_CheckBuy.h"

namespace game::content {

namespace {

// These sizes go with the spacing used below. Cards stand 200 apart, leaving gaps of 20 between
// widths of 180, and slots stand 340 apart, leaving gaps of 20 between widths of 320. Changing a
// size means changing the matching step.
constexpr eng::Vector2 kCardSize{180, 240};
constexpr eng::Vector2 kSlotSize{320, 420};

// Hands back the object it was given, so a piece can be created, hidden and stored in a single
// expression.
eng::SceneObject& Hidden(eng::SceneObject& o) {
  o.SetActive(false);
  return o;
}

// A click that shows or hides a window of the layout.
eng::Action SetShown(eng::SceneObject* window, bool shown) {
  // Only the addresses of these two are used, never their values. Being static, each keeps one
  // address across calls, so two actions that show the same window carry equal keys, while showing
  // and hiding it carry different ones.
  static const char kShow = 0;
  static const char kHide = 0;
  return eng::Action(
      eng::CallbackKey{window, shown ? &kShow : &kHide}, [window, shown] { window->SetActive(shown); },
      eng::CallbackOwner::For(window));
}

// Lays the cards out in rows of five. Index 0 lands at x = (0 - 2) * 200 = -400, y = 200; index 7
// gives 7 % 5 = 2, so x = 0, y = -100. Every index from 5 up goes to the second row, so an index
// of 10 would fall on top of card 5, and raising kBoxCards needs a new row here.
Slot_Box& BuildCard(eng::SceneObject& parent, int index) {
  const eng::Vector2 at{(index % 5 - 2) * 200.0f, index < 5 ? 200.0f : -100.0f};
  eng::SceneObject& o = Box(parent, "Slot_Box" + std::to_string(index), kCardSize, at);
  auto& card = o.AddComponent<Slot_Box>();
  card.imgBg = &Picture(o, "imgBg", kCardSize);
  card.imgEdge = &Picture(o, "imgEdge", kCardSize);
  // The unit and supply pictures share one rectangle; they are alternatives for the same spot, as
  // are the two covers further down.
  card.imgItem_unit = &Picture(o, "imgItem_unit", {140, 140}, {0, 20});
  card.imgItem_supply = &Picture(o, "imgItem_supply", {140, 140}, {0, 20});
  card.textGrade = &Label(o, "textGrade", "", {80, 50}, {-50, 90});
  card.textName = &Label(o, "textName", "", {180, 40}, {0, -70});
  card.textAmount = &Label(o, "textAmount", "", {180, 40}, {0, -100});
  // The card keeps only the parent of the stars, so the three pictures are reached as its
  // children. They stand at x = -35, 0 and 35.
  eng::SceneObject& stars = Box(o, "trStars", {180, 30}, {0, -40});
  for (int s = 0; s < 3; ++s) Picture(stars, "Star" + std::to_string(s), {30, 30}, {(s - 1) * 35.0f, 0});
  card.trStars = &stars;
  card.cover_unit = &Picture(o, "cover_unit", kCardSize).gameObject();
  card.cover_supply = &Picture(o, "cover_supply", kCardSize).gameObject();
  card.effectOpen = &Hidden(Panel(o, "effectOpen"));
  card.effectOpen_R = &Hidden(Panel(o, "effectOpen_R"));
  card.effectEdge_R = &Hidden(Panel(o, "effectEdge_R"));
  // The casts give the braced list the single element type that a range-based for needs.
  for (eng::Graphic* g :
       {static_cast<eng::Graphic*>(card.imgBg.Get()), static_cast<eng::Graphic*>(card.imgEdge.Get()),
        static_cast<eng::Graphic*>(card.imgItem_unit.Get()),
        static_cast<eng::Graphic*>(card.imgItem_supply.Get())})
    g->SetRaycastTarget(false);
  return card;
}

// Builds the whole screen and leaves it inactive. The cards, the close button and the rebuy button
// are hidden on their own as well, so activating the screen alone shows the fast-open button on
// the dark background and nothing else to press.
BoxManager& BuildBoxScreen(eng::SceneObject& canvas, UI_Manager& manager) {
  eng::SceneObject& o = Panel(canvas, "BoxManager");
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.85f});
  auto& screen = o.AddComponent<BoxManager>();
  // Copied once from the manager, so the resource bar has to be set there beforehand; otherwise
  // panelGroup stays empty.
  if (manager.UI_Resource) screen.panelGroup = &manager.UI_Resource->gameObject();
  eng::SceneObject& cards = Box(o, "Cards", {1000, 600}, {0, 100});
  for (int i = 0; i < kBoxCards; ++i) {
    Slot_Box& card = BuildCard(cards, i);
    card.gameObject().SetActive(false);
    // Pushed in index order, so slot_boxs[i] is the card named "Slot_Box" plus i and sits at grid
    // place i.
    screen.slot_boxs.push_back(&card);
  }
  screen.btnFastOpen = &MakeButton(o, "btnFastOpen", "빠르게 열기", {240, 100}, {380, 700});
  screen.btnClose = &MakeButton(o, "btnClose", "닫기", {300, 120}, {-200, -600});
  eng::Button& rebuy = MakeButton(o, "btnReBuy", "", {360, 140}, {200, -600});
  screen.btnReBuy = &rebuy;
  // Both texts are children of the button, one above the other at y = 30 and -30, and so appear
  // and vanish with it.
  screen.textReBuy_Info = &Label(rebuy.gameObject(), "textReBuy_Info", "", {340, 50}, {0, 30});
  screen.textReBuy_Cost = &Label(rebuy.gameObject(), "textReBuy_Cost", "", {340, 50}, {0, -30});
  screen.btnClose->gameObject().SetActive(false);
  rebuy.gameObject().SetActive(false);
  o.SetActive(false);
  return screen;
}

// The common product slot of the diamond packs, both box pages and the daily shop. Texts start
// empty and the component only receives references, so what is on sale is not decided here. The
// caller picks the name and position and stores the slot in its own list.
Slot_ShopItem& BuildShopSlot(eng::SceneObject& parent, const std::string& name, eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, name, kSlotSize, position);
  auto& slot = o.AddComponent<Slot_ShopItem>();
  // The background is on the slot's own object, behind the children added after it.
  slot.colorBG = &o.AddComponent<eng::Image>();
  slot.textName = &Label(o, "textName", "", {300, 50}, {0, 170});
  slot.Icon = &Picture(o, "Icon", {160, 160}, {0, 60});
  slot.textAmount = &Label(o, "textAmount", "", {300, 40}, {0, -50});
  slot.textInfo = &Label(o, "textInfo", "", {300, 40}, {0, -95});
  eng::Button& buy = MakeButton(o, "btnBuy", "", {280, 90}, {0, -160});
  slot.btnBuy = &buy;
  slot.textBuy = &Label(buy.gameObject(), "textBuy", "", {200, 80}, {30, 0});
  slot.IconCost = &Picture(buy.gameObject(), "IconCost", {50, 50}, {-110, 0});
  // As with the cards, the casts bring texts and images to one common type. With raycasts off,
  // these pieces do not catch clicks in place of the button.
  for (eng::Graphic* g :
       {static_cast<eng::Graphic*>(slot.textName.Get()), static_cast<eng::Graphic*>(slot.Icon.Get()),
        static_cast<eng::Graphic*>(slot.textAmount.Get()), static_cast<eng::Graphic*>(slot.textInfo.Get()),
        static_cast<eng::Graphic*>(slot.IconCost.Get())})
    g->SetRaycastTarget(false);
  return slot;
}

// A level bar with its level and progress texts.
void BuildLevelBar(eng::SceneObject& page, eng::Ref<eng::Slider>& slider, eng::Ref<eng::TextBase>& level,
                   eng::Ref<eng::TextBase>& progress) {
  // Shared by the unit and supply pages, which pass their own fields to be filled by reference.
  // The progress text is a child of the bar, while the level text hangs on the page above it.
  eng::SceneObject& bar = Box(page, "sliderLevel", {700, 40}, {0, 300});
  slider = &bar.AddComponent<eng::Slider>();
  // The bar only displays progress; the player must not be able to drag it.
  slider->SetInteractable(false);
  level = &Label(page, "textLevel", "", {400, 50}, {0, 360});
  progress = &Label(bar, "textSlider", "", {400, 40});
  progress->SetRaycastTarget(false);
}

// The window of the full rate text, hidden, with its open and close buttons.
void BuildRatePanel(eng::SceneObject& page, eng::Ref<eng::SceneObject>& panel,
                    eng::Ref<eng::TextBase>& text) {
  // The opening button belongs to the page and the closing one to the window. An opening button
  // inside the window would be hidden along with it and could never be pressed.
  eng::SceneObject& o = Hidden(Box(page, "Panel_Rate", {900, 1200}, {0, 0}));
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  text = &Label(o, "text_RateInfo", "", {860, 1080}, {0, 40});
  text->SetRaycastTarget(false);
  panel = &o;
  MakeButton(o, "btnClose", "닫기", {200, 80}, {0, -550}).onClick.AddListener(SetShown(&o, false));
  MakeButton(page, "btnRate", "확률 보기", {200, 70}, {380, 360}).onClick.AddListener(SetShown(&o, true));
}

template <class T>
T& TutorialButton(eng::SceneObject& page, const std::string& name, eng::Vector2 position) {
  // T is the quest component placed on the button's own object. It appears only in the return
  // type, so callers have to name it explicitly, as in TutorialButton<Btn_Tuto_UnitBox>.
  eng::Button& button = MakeButton(page, name, "무료 획득", {260, 90}, position);
  auto& tutorial = button.gameObject().AddComponent<T>();
  button.gameObject().SetActive(false);  // the quests show it
  return tutorial;
}

// Fills the page component and its opening animation side by side. Each slot is entered in both
// slots_Normal and targetRects, so the animation covers exactly the slots of the page, from left
// to right at x = -340, 0 and 340.
Panel_UnitBox& BuildUnitBoxPage(eng::SceneObject& parent) {
  eng::SceneObject& o = Panel(parent, "Panel_UnitBox");
  auto& page = o.AddComponent<Panel_UnitBox>();
  auto& open = o.AddComponent<UI_Animation_SequentialOpen>();
  // Enabling the page must not start the sequence by itself; it has to be started by a call.
  open.PlayOnEnable = false;
  BuildLevelBar(o, page.sliderLevel, page.textLevel, page.textSlider);
  page.gradeRate = &BuildGradeRatePackage(o, "gradeRate", 5, {0, 220});
  for (int i = 0; i < 3; ++i) {
    Slot_ShopItem& slot = BuildShopSlot(o, "Slot_UnitBox" + std::to_string(i), {(i - 1) * 340.0f, -100});
    page.slots_Normal.push_back(&slot);
    open.targetRects.push_back(&eng::RectTransform::Of(slot.gameObject()));
  }
  // These are further references to the buttons of the first two slots, not new buttons. They have
  // to follow the loop, since the list is empty before it.
  page.btn_Buy10 = page.slots_Normal[0]->btnBuy;
  page.btn_Buy100 = page.slots_Normal[1]->btnBuy;
  page.buttonTutorial = &TutorialButton<Btn_Tuto_UnitBox>(o, "buttonTutorial", {-200, -420});
  page.buttonTutorial_5 = &TutorialButton<Btn_Tuto_UnitBox>(o, "buttonTutorial_5", {200, -420});
  BuildRatePanel(o, page.Panel_Rate, page.text_RateInfo);
  return page;
}

// Follows the unit box page, with a strip of three type tabs on top and a single quest button.
Panel_SupplyBox& BuildSupplyBoxPage(eng::SceneObject& parent) {
  static constexpr const char* kTypeTabs[] = {"전투용품", "생활용품", "소모품"};
  eng::SceneObject& o = Panel(parent, "Panel_SupplyBox");
  auto& page = o.AddComponent<Panel_SupplyBox>();
  auto& open = o.AddComponent<UI_Animation_SequentialOpen>();
  open.PlayOnEnable = false;
  page.tap_Controller = &BuildTabStrip(o, "tap_Controller", kTypeTabs, {260, 90}, {0, 460});
  BuildLevelBar(o, page.sliderLevel, page.textLevel, page.textSlider);
  page.gradeRate = &BuildGradeRatePackage(o, "gradeRate", 5, {0, 220});
  for (int i = 0; i < 3; ++i) {
    Slot_ShopItem& slot = BuildShopSlot(o, "Slot_SupplyBox" + std::to_string(i), {(i - 1) * 340.0f, -100});
    page.slots.push_back(&slot);
    open.targetRects.push_back(&eng::RectTransform::Of(slot.gameObject()));
  }
  // Taken from slots 0 and 1 after the loop has filled the list; reordering the slots would change
  // which button each name refers to.
  page.btnBuy_30 = page.slots[0]->btnBuy;
  page.btnBuy_300 = page.slots[1]->btnBuy;
  page.buttonTutorial = &TutorialButton<Btn_Tuto_SupplyBox>(o, "buttonTutorial", {0, -420});
  BuildRatePanel(o, page.Panel_Rate, page.text_RateInfo);
  return page;
}

// Stays hidden until something opens it. Cancelling goes through the dialog's own ClosePanel, not
// SetShown, so closing stays in the component's hands.
UI_Shop_CheckBuy& BuildCheckBuy(eng::SceneObject& parent) {
  eng::SceneObject& o = Box(parent, "UI_Shop_CheckBuy", {800, 700});
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  auto& dialog = o.AddComponent<UI_Shop_CheckBuy>();
  dialog.textName = &Label(o, "textName", "", {700, 60}, {0, 280});
  dialog.iconProduct = &Picture(o, "iconProduct", {160, 160}, {0, 150});
  dialog.textAmount = &Label(o, "textAmount", "", {700, 50}, {0, 40});
  dialog.textInfo = &Label(o, "textInfo", "", {760, 80}, {0, -40});
  eng::Button& buy = MakeButton(o, "btnBuy", "", {300, 110}, {160, -250});
  dialog.btnBuy = &buy;
  dialog.textCost = &Label(buy.gameObject(), "textCost", "", {220, 90}, {30, 0});
  dialog.iconCost = &Picture(buy.gameObject(), "iconCost", {50, 50}, {-120, 0});
  MakeButton(o, "btnCancel", "취소", {240, 110}, {-200, -250})
      .onClick.AddListener(eng::Bind<&UI_Shop_CheckBuy::ClosePanel>(&dialog));
  o.SetActive(false);
  return dialog;
}

// Tab 0: the diamond packs, the ads removal and automatic bonus buttons, the two passes with their
// information, and the daily shop.
eng::SceneObject& BuildStorePage(eng::SceneObject& parent, UI_Shop& shop) {
  // One height for the two purchase buttons and the two pass cells, which together form a single
  // row.
  constexpr float kButtonRowY = 280;
  eng::SceneObject& o = Panel(parent, "Panel_Store");
  eng::SceneObject& dias = Box(o, "Panel_Dia", {1040, 440}, {0, 620});  // just under the tabs
  for (int i = 0; i < 3; ++i)
    shop.slot_Dias.push_back(&BuildShopSlot(dias, "Slot_Dia" + std::to_string(i), {(i - 1) * 340.0f, 0}));
  const std::pair<const char*, const char*> buttons[] = {{"ads_skip", "광고 제거"},
                                                         {"auto_bonus", "보급선 자동"}};
  // Runs on through both loops below, giving x = -390, -130, 130 and 390: four places in a row
  // centred on 0. A fifth entry in either list would continue to the right and break the centring.
  float x = -390;
  for (const auto& [key, label] : buttons) {
    eng::Button& button =
        MakeButton(o, std::string("Button_BuyIAP_") + key, label, {240, 120}, {x, kButtonRowY});
    auto& buy = button.gameObject().AddComponent<Button_BuyIAP>();
    // The same key names the object and identifies the product, so "ads_skip" gives
    // "Button_BuyIAP_ads_skip".
    buy.productID = key;
    buy.textPrice = &Label(button.gameObject(), "textPrice", "", {240, 40}, {0, -40});
    x += 260;
  }
  // Hangs on the parent of the pages, not on the store page, so it has an active state of its own.
  // One window serves both passes.
  eng::SceneObject& info = Hidden(Box(parent, "Panel_Info_Products", {900, 800}));
  info.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.9f});
  MakeButton(info, "btnClose", "닫기", {200, 80}, {0, -350}).onClick.AddListener(SetShown(&info, false));
  shop.Panel_Info_Products = &info;
  for (const char* key : {"pass_1", "pass_2"}) {
    eng::SceneObject& cell =
        Box(o, std::string("Slot_Shop_ConnectInfo_") + key, {240, 120}, {x, kButtonRowY});
    auto& slot = cell.AddComponent<Slot_Shop_ConnectInfo>();
    slot.productID = key;
    // The key is turned into a string so that the text is compared; comparing the bare pointers
    // would only compare addresses.
    slot.btn =
        &MakeButton(cell, "btn", std::string(key) == "pass_1" ? "시간 가속패스" : "다이아 패스", {240, 120});
    slot.textPrice = &Label(cell, "textPrice", "", {240, 40}, {0, -40});
    // Each pass has its own detail box inside the shared window, and each starts hidden. Opening a
    // pass takes both steps: showing the window and showing the right detail.
    slot.infoDetail = &Hidden(Box(info, std::string("infoDetail_") + key, {860, 600}, {0, 60}));
    x += 260;
  }
  // Above the town's menu bar, with its reset time between the two.
  eng::SceneObject& daily = Box(o, "Panel_DailyShop", {1040, 500}, {0, -200});
  auto& panel = daily.AddComponent<Panel_DailyShop>();
  // With two slots, the offset of 0.5 centres the pair: x = -170 and 170.
  for (int i = 0; i < 2; ++i)
    panel.slots.push_back(&BuildShopSlot(daily, "Slot_Daily" + std::to_string(i), {(i - 0.5f) * 340.0f, 30}));
  // The time to the next daily reset, under the daily products.
  eng::StyledText& reset = Label(daily, "JText_ResetDaily", "", {600, 50}, {0, -215});
  reset.SetRaycastTarget(false);
  // Sits on the label's own object, next to the text it belongs to.
  reset.gameObject().AddComponent<JText_ResetDaily>();
  return o;
}

// Finds the page by its object name, so renaming "Panel_shop" would leave the town without a shop.
// Empty entries are skipped, and a null result covers both a missing town and a missing panel.
eng::SceneObject* ShopPanel(UI_Manager& manager) {
  UI_Town* town = manager.UI_Town_Controller.Get();
  if (!town) return nullptr;
  for (const auto& panel : town->panelMenus)
    if (panel && panel->name() == "Panel_shop") return panel.Get();
  return nullptr;
}

// Without a shop panel this does nothing and manager.UI_Shop stays as it was. Otherwise the
// component goes on the existing panel, the pages are built beneath it, and the manager learns of
// the shop only once all fields are filled.
void BuildShop(UI_Manager& manager) {
  eng::SceneObject* panel = ShopPanel(manager);
  if (!panel) return;
  auto& shop = panel->AddComponent<UI_Shop>();
  // The strip must already be a child named "tap"; if it is not there, shop.tap stays unset.
  if (eng::SceneObject* strip = panel->FindChild("tap")) shop.tap = strip->GetComponent<JTap_Controller>();
  eng::SceneObject& pages = Box(*panel, "Pages", {1080, 1500}, {0, -200});
  // The push order is the tab order, so a new page has to be inserted at the index of its tab.
  shop.panels.push_back(&BuildStorePage(pages, shop));
  eng::SceneObject& weaponBoxes = BuildWeaponBoxPage(pages);
  shop.panels.push_back(&weaponBoxes);
  // Looked up by path, so it depends on the object names used in the weapon box page. If the path
  // does not resolve, the field is left unset.
  if (eng::Transform* buy = weaponBoxes.transform().Find("Slot_ShopWeaponBox_1/btnBuy"))
    shop.btn_BuyWeaponBox_1 = &buy->gameObject();
  Panel_UnitBox& units = BuildUnitBoxPage(pages);
  shop.panels.push_back(&units.gameObject());
  shop.Panel_UnitBox = &units;
  Panel_SupplyBox& supplies = BuildSupplyBoxPage(pages);
  shop.panels.push_back(&supplies.gameObject());
  shop.Panel_SupplyBox = &supplies;
  // Starts at 1 so that the store page stays visible as the first tab; exactly one page is active
  // after building.
  for (size_t i = 1; i < shop.panels.size(); ++i) shop.panels[i]->SetActive(false);
  // Built on the panel itself, outside the page area, so the dialog does not depend on which page
  // is active.
  shop.UI_Shop_CheckBuy = &BuildCheckBuy(*panel);
  manager.UI_Shop = &shop;
}

// The quest pointer bobs on a picture of its own, so the pointer object keeps its place.
void BuildPointerAnimation(UI_Manager& manager) {
  // Gives up quietly at each gap: no in-run screen, no tutorial panel, a panel of another type
  // (the dynamic_cast then yields null) or no pointer object. The picture is added only when the
  // whole chain is present.
  UI_Controller* hud = manager.UI_Controller.Get();
  auto* quest = hud && hud->UI_Tutorial ? dynamic_cast<UI_Tutorial*>(hud->UI_Tutorial.Get()) : nullptr;
  if (!quest || !quest->guidePointer) return;
  eng::Image& arrow = Picture(*quest->guidePointer, "imgPointer", {80, 80});
  arrow.SetRaycastTarget(false);
  auto& bob = arrow.gameObject().AddComponent<TutorialPointAnimation>();
  bob.rect = &eng::RectTransform::Of(arrow.gameObject());
}

}  // namespace

// The box screen is built first and does not depend on the town, so manager.BoxManager is set even
// when the shop or the pointer has nothing to attach to.
void BuildShopScreens(eng::SceneObject& canvas, UI_Manager& manager) {
  manager.BoxManager = &BuildBoxScreen(canvas, manager);
  BuildShop(manager);
  BuildPointerAnimation(manager);
}

}  // namespace game::content
