// The event screens as an editor would have placed them.
#include "game/content/EventScreensContent.h"

#include <string>
#include <utility>

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/ScrollView.h"
#include "game/content/ModeScreensContent.h"
#include "game/content/PresentationContent.h"
#include "game/content/UiBuild.h"
#include "game/ui/JInputUIClose.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/events/MoneyAlert.h"
#include "game/ui/events/UI_Attendance.h"
#include "game/ui/events/UI_Gift.h"
#include "game/ui/events/UI_Pass_Controller.h"
#include "game/ui/events/UI_Review.h"
#include "game/ui/events/UI_SpecialShop.h"
#include "game/ui/town/Btn_Menu.h"
#include "game/ui/town/UI_Town.h"

namespace game::content {

namespace {

// Builds the event screens' object trees in code and wires their components together.
// BuildEventScreens drives it: it makes the column of menu buttons first, because the screen
// builders take their button as an argument, then fills three town panels and adds the popups to
// the canvas. The small slot and row helpers return the component whose pointers they have just
// set, so the builders above them can store it. Rewards, prices and times are not filled in here;
// their labels start empty. Parts laid over a button mostly have raycasts switched off, so that a
// tap reaches the button.
constexpr eng::Vector2 kMenuSize{150, 110};

// A town menu button with its red dot; hidden until its screen shows it.
Btn_Menu& MenuButton(eng::SceneObject& column, const std::string& name, const std::string& label, float y) {
  eng::SceneObject& o = Box(column, name, kMenuSize, {0, y});
  auto& menu = o.AddComponent<Btn_Menu>();
  menu.button = &MakeButton(o, "Button", label, kMenuSize);
  eng::Image& dot = Picture(o, "RedDot", {26, 26}, {60, 40});
  dot.SetColor(eng::Color::Red());
  // The dot sits inside the button's top right corner (60 + 13 = 73 of 75 across, 40 + 13 = 53 of
  // 55 up), so without this it would take taps meant for the button.
  dot.SetRaycastTarget(false);
  dot.gameObject().SetActive(false);
  menu.redDot = &dot.gameObject();
  o.SetActive(false);
  return menu;
}

// One day's card for either calendar. The day counts from zero while the label shows day + 1, so
// Slot_0 reads as day 1. The claimable effect and the received cover both start hidden.
Slot_Attendance& AttendanceSlot(eng::SceneObject& parent, int day, eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, "Slot_" + std::to_string(day), {170, 200}, position);
  auto& slot = o.AddComponent<Slot_Attendance>();
  // The button shares the card's own object with the background image, so the whole 170 by 200
  // card is the tap area. That is why the label, icon, amount and received mark on top of it opt
  // out of raycasts.
  slot.btn = &o.AddComponent<eng::Button>();
  o.AddComponent<eng::Image>().SetColor({0.25f, 0.25f, 0.3f, 1});
  Label(o, "textDay", std::to_string(day + 1) + "일", {160, 40}, {0, 75}).SetRaycastTarget(false);
  slot.iconItem = &Picture(o, "iconItem", {90, 90}, {0, 10});
  slot.iconItem->SetRaycastTarget(false);
  slot.textAmount = &Label(o, "textAmount", "", {160, 40}, {0, -65});
  slot.textAmount->SetRaycastTarget(false);
  eng::SceneObject& effect = Panel(o, "effectCanReward");
  effect.SetActive(false);
  slot.effectCanReward = &effect;
  eng::SceneObject& received = Panel(o, "panelReceived");
  eng::Image& mark = received.AddComponent<eng::Image>();
  mark.SetColor({0, 0, 0, 0.6f});
  mark.SetRaycastTarget(false);
  received.SetActive(false);
  slot.panelReceived = &received;
  return slot;
}

// Centre of cell i, filled left to right and then downwards, with the columns centred on x = 0.
// With 5 columns, cell 0 is at (-360, 300) and cell 14 at (360, -120); with 4 columns, cell 6 is
// at (90, 90). The steps of 180 and 210 leave 10 between the 170 by 200 cards.
eng::Vector2 GridPosition(int i, int columns) {
  // The column offset divides by 2.0f because an even column count needs half steps (4 columns
  // start at -1.5), while the row relies on whole-number division.
  return {static_cast<float>(i % columns - (columns - 1) / 2.0f) * 180.0f, 300.0f - static_cast<float>(i / columns) * 210.0f};
}

// The monthly calendar, five cards to a row. The screen is given only the grid and no list of
// slots, unlike the new player calendar.
UI_Attendance& BuildMonthly(eng::SceneObject& panel, Btn_Menu& menu) {
  eng::SceneObject& o = Box(panel, "UI_Attendance", {960, 1100});
  o.AddComponent<eng::Image>().SetColor({0.1f, 0.1f, 0.1f, 0.9f});
  Label(o, "Title", "출석 보상", {600, 80}, {0, 480});
  auto& screen = o.AddComponent<UI_Attendance>();
  eng::SceneObject& grid = Box(o, "trGrid", {920, 900}, {0, -40});
  // Cards are created in day order, so a card's place among the grid's children equals its
  // zero-based day.
  for (int i = 0; i < kMonthlyDays; ++i) AttendanceSlot(grid, i, GridPosition(i, 5));
  screen.trGrid = &grid;
  screen.Btn_Menu = &menu;
  return screen;
}

// The new player calendar, four cards in the first row and three in the second. Here the screen
// holds the slots directly.
UI_Attendance_New& BuildNewPlayer(eng::SceneObject& panel, Btn_Menu& menu) {
  eng::SceneObject& o = Box(panel, "UI_Attendance_New", {960, 800});
  o.AddComponent<eng::Image>().SetColor({0.1f, 0.1f, 0.1f, 0.9f});
  auto& screen = o.AddComponent<UI_Attendance_New>();
  // The day slots come first: the guide quest of this calendar points at the screen's first child.
  eng::SceneObject& grid = Box(o, "Slots", {920, 600}, {0, -100});  // its top row under the title
  // Pushed in day order, so slots[i] is day i; changing the loop order would shift the cards
  // against their days.
  for (int i = 0; i < kNewPlayerDays; ++i) screen.slots.push_back(&AttendanceSlot(grid, i, GridPosition(i, 4)));
  Label(o, "Title", "신규 출석 보상", {600, 80}, {0, 330});
  screen.Btn_Menu = &menu;
  return screen;
}

// One reward of a pass row. The lanes are centred at x = -150, 70 and 290, a step of 220 for slots
// 200 wide. Lane 0 gets no lock, so its objectLocked stays unset and code using that field has to
// allow for it.
UI_Slot_Pass& PassSlot(eng::SceneObject& row, int lane) {
  eng::SceneObject& o = Box(row, "Slot_" + std::to_string(lane), {200, 150}, {-150.0f + lane * 220.0f, 0});
  auto& slot = o.AddComponent<UI_Slot_Pass>();
  slot.btnReward = &MakeButton(o, "btnReward", "", {200, 150});
  slot.iconReward = &Picture(o, "iconReward", {80, 80}, {0, 20});
  slot.iconReward->SetRaycastTarget(false);
  slot.textRewardAmount = &Label(o, "textRewardAmount", "", {190, 40}, {0, -50});
  slot.textRewardAmount->SetRaycastTarget(false);
  eng::SceneObject& received = Panel(o, "objectRecieved");
  eng::Image& mark = received.AddComponent<eng::Image>();
  mark.SetColor({0, 0, 0, 0.6f});
  mark.SetRaycastTarget(false);
  received.SetActive(false);
  slot.objectRecieved = &received;
  if (lane > 0) {
    // A lane's lock covers its slot while the pass is not bought.
    eng::SceneObject& locked = Panel(o, "objectLocked");
    // The lock starts visible, and unlike the received mark its image is not taken out of
    // raycasts.
    locked.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.8f});
    Label(locked, "Text", "잠김", {190, 50}).SetRaycastTarget(false);
    slot.objectLocked = &locked;
  }
  return slot;
}

// A row of the pass: its distance, the three slots and the lock cover over all of them.
UI_Layer_Pass& PassRow(eng::SceneObject& grid, int index) {
  // Row 0 is at y = 0 and row 19 at -3420. The step of 180 leaves 10 between rows 170 high, and
  // BuildPass uses the same 180 for the height of the grid, so the two must change together.
  eng::SceneObject& o = Box(grid, "Layer_" + std::to_string(index), {900, 170}, {0, -static_cast<float>(index) * 180.0f});
  auto& row = o.AddComponent<UI_Layer_Pass>();
  for (int lane = 0; lane < 3; ++lane) row.slots[static_cast<size_t>(lane)] = &PassSlot(o, lane);
  // Made after the three slots so that it lies over all of them. It also starts visible, so a row
  // is covered until something hides its objectLock.
  eng::SceneObject& lock = Panel(o, "objectLock");
  lock.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.85f});
  row.objectLock = &lock;
  row.textLock = &Label(lock, "textLock", "", {800, 60});
  row.textLock->SetRaycastTarget(false);
  return row;
}

// The distance pass: two purchase buttons on top and a vertical list of rows below. Each button is
// made with an empty caption and gets two labels of its own, the price 30 above its centre and the
// info 30 below.
UI_Pass_Controller& BuildPass(eng::SceneObject& panel, Btn_Menu& menu) {
  eng::SceneObject& o = Box(panel, "UI_Pass_Controller", {960, 1500});
  o.AddComponent<eng::Image>().SetColor({0.1f, 0.1f, 0.1f, 0.9f});
  auto& pass = o.AddComponent<UI_Pass_Controller>();
  Label(o, "Title", "채굴 패스", {600, 80}, {0, 700});
  pass.btn_BuyPass_1 = &MakeButton(o, "btn_BuyPass_1", "", {400, 140}, {-220, 560});
  pass.text_Price_Pass_1 = &Label(pass.btn_BuyPass_1->gameObject(), "text_Price_Pass_1", "", {380, 50}, {0, 30});
  pass.text_Info_Pass_1 = &Label(pass.btn_BuyPass_1->gameObject(), "text_Info_Pass_1", "", {380, 50}, {0, -30});
  pass.btn_BuyPass_2 = &MakeButton(o, "btn_BuyPass_2", "", {400, 140}, {220, 560});
  pass.text_Price_Pass_2 = &Label(pass.btn_BuyPass_2->gameObject(), "text_Price_Pass_2", "", {380, 50}, {0, 30});
  pass.text_Info_Pass_2 = &Label(pass.btn_BuyPass_2->gameObject(), "text_Info_Pass_2", "", {380, 50}, {0, -30});
  // All four labels lie on the purchase buttons and would otherwise catch the presses.
  for (eng::TextBase* t : {pass.text_Price_Pass_1.Get(), pass.text_Info_Pass_1.Get(), pass.text_Price_Pass_2.Get(),
                           pass.text_Info_Pass_2.Get()})
    t->SetRaycastTarget(false);
  eng::SceneObject& view = Box(o, "scroll", {920, 1300}, {0, -130});
  auto& scroll = view.AddComponent<eng::ScrollView>();
  eng::SceneObject& viewport = Panel(view, "Viewport");
  // The content is as tall as all the rows together, 180 * 20 = 3600, against a scroll box 1300
  // high. It hangs under the viewport, which stays still while the content moves.
  eng::SceneObject& grid = Box(viewport, "trGrid", {920, 180.0f * kPassRows}, {0, 0});
  scroll.SetViewport(&eng::RectTransform::Of(viewport));
  scroll.SetContent(&eng::RectTransform::Of(grid));
  scroll.SetHorizontal(false);
  for (int i = 0; i < kPassRows; ++i) PassRow(grid, i);
  pass.scroll = &scroll;
  pass.trGrid = &grid;
  pass.Btn_Menu = &menu;
  return pass;
}

// Gift rows live under the list's own parent; the template row lies beside it, hidden.
UI_Gift& BuildGift(eng::SceneObject& canvas) {
  eng::SceneObject& frame = Window(canvas, "UI_Gift", {900, 1300});
  // Window returns the inner frame, and its parent is the popup's root. The screen components go
  // on the root, which is also the object hidden at the end and opened by the menu, so the frame
  // follows it.
  eng::SceneObject& o = *frame.parent();
  o.AddComponent<JInputUIClose>();
  auto& gift = o.AddComponent<UI_Gift>();
  Label(frame, "Title", "선물함", {600, 80}, {0, 580});
  gift.inputField = &Input(frame, "inputField", {560, 100}, {-140, 460});
  gift.inputField->SetCharacterLimit(static_cast<int>(UI_Gift::kCodeLength));
  gift.btnUseCoupon = &MakeButton(frame, "btnUseCoupon", "쿠폰 사용", {240, 100}, {300, 460});
  eng::SceneObject& sample_object = Box(frame, "Slot_Gift_Sample", {820, 130});
  auto& sample = sample_object.AddComponent<Slot_Gift>();
  sample.imgIcon = &Picture(sample_object, "imgIcon", {90, 90}, {-330, 0});
  sample.imgIcon->SetRaycastTarget(false);
  sample.textAmount = &Label(sample_object, "textAmount", "", {400, 60}, {-60, 0});
  sample.textAmount->SetRaycastTarget(false);
  sample.btnGet = &MakeButton(sample_object, "btnGet", "받기", {200, 100}, {290, 0});
  sample_object.SetActive(false);
  // The list is a separate box from the sample row, so the sample is never counted among the
  // list's children.
  eng::SceneObject& list = Box(frame, "Inventory_Gift", {820, 900}, {0, -40});
  auto& inventory = list.AddComponent<Inventory_Gift>();
  inventory.sample = &sample;
  gift.Inventory_Gift = &inventory;
  MakeButton(frame, "btnClose", "닫기", {240, 100}, {0, -580})
      .onClick.AddListener(eng::Bind<&JInputUIClose::Close>(o.GetComponent<JInputUIClose>()));
  o.SetActive(false);
  return gift;
}

// The special offer popup. It takes the menu button's scene object rather than its Btn_Menu,
// because the time label is hung on that object as well.
UI_SpecialShop& BuildSpecialShop(eng::SceneObject& canvas, eng::SceneObject& menu) {
  eng::SceneObject& frame = Window(canvas, "UI_SpecialShop", {900, 1100});
  eng::SceneObject& o = *frame.parent();
  auto& shop = o.AddComponent<UI_SpecialShop>();
  shop.animOut.push_back(FadeIn(frame));
  Label(frame, "Title", "스페셜 패키지", {600, 80}, {0, 480});
  shop.textTime = &Label(frame, "textTime", "", {600, 60}, {0, 400});
  // Four slots are centred at x = -300, -100, 100 and 300. The start of -300 suits exactly four,
  // so another kSpecialItemSlots needs a new start to stay centred.
  for (int i = 0; i < kSpecialItemSlots; ++i)
    shop.slot_Items.push_back(&BuildSlotItem(frame, "Slot_Item" + std::to_string(i), {-300.0f + i * 200.0f, 150}));
  shop.btnBuy = &MakeButton(frame, "btnBuy", "", {420, 140}, {0, -250});
  shop.imagePrice = &Picture(shop.btnBuy->gameObject(), "imagePrice", {60, 60}, {-150, 0});
  shop.imagePrice->SetRaycastTarget(false);
  shop.textPrice = &Label(shop.btnBuy->gameObject(), "textPrice", "", {300, 60}, {30, 0});
  shop.textPrice->SetRaycastTarget(false);
  eng::SceneObject& deco = Box(frame, "decoTextAdsFree", {400, 50}, {0, -160});
  Label(deco, "Text", "광고 제거 적용", {400, 50}).SetRaycastTarget(false);
  deco.SetActive(false);
  shop.decoTextAdsFree = &deco;
  shop.btnExit = &MakeButton(frame, "btnExit", "X", {100, 100}, {380, 480});
  shop.btnClose = &MakeButton(frame, "btnClose", "닫기", {240, 100}, {0, -440});
  shop.Btn_Menu = &menu;
  // This label belongs to the menu button, not the popup, so it shows and hides with the button
  // even while the shop is closed. It hangs below the button, where the column has room because
  // this is its lowest entry.
  shop.text_Btn_Time = &Label(menu, "text_Btn_Time", "", {150, 50}, {0, -75});
  shop.text_Btn_Time->SetRaycastTarget(false);
  o.SetActive(false);
  return shop;
}

// The review prompt. Its three buttons are 240 wide and 270 apart, so they span -390 to 390 inside
// the 860 frame. They are only handed to the screen; no press handler is attached here.
UI_Review& BuildReview(eng::SceneObject& canvas) {
  eng::SceneObject& frame = Window(canvas, "UI_Review", {860, 700});
  eng::SceneObject& o = *frame.parent();
  auto& review = o.AddComponent<UI_Review>();
  review.animOut.push_back(FadeIn(frame));
  Label(frame, "textInfo", "게임이 마음에 드셨나요?\n리뷰를 남겨주세요", {780, 200}, {0, 170});
  review.btnReview = &MakeButton(frame, "btnReview", "리뷰하기", {240, 120}, {-270, -200});
  review.btnLater = &MakeButton(frame, "btnLater", "나중에", {240, 120}, {0, -200});
  review.btnReject = &MakeButton(frame, "btnReject", "안할래요", {240, 120}, {270, -200});
  o.SetActive(false);
  return review;
}

}  // namespace

MoneyAlert& BuildMoneyAlert(eng::SceneObject& parent, eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, "MoneyAlert", {500, 200}, position);
  auto& alert = o.AddComponent<MoneyAlert>();
  for (size_t i = 0; i < alert.texts.size(); ++i) {
    // The lines are centred at y = 75, 25, -25 and -75, which fills the 200 high box exactly.
    alert.texts[i] = &Label(o, "Line" + std::to_string(i), "", {500, 50}, {0, 75.0f - static_cast<float>(i) * 50.0f});
    alert.texts[i]->SetRaycastTarget(false);
  }
  return alert;
}

void BuildEventScreens(eng::SceneObject& canvas, UI_Manager& manager) {
  // The buttons and three of the screens live inside the town, so without it nothing is built at
  // all: the manager's event fields stay as they were and the ticker is not made either.
  UI_Town* town = manager.UI_Town_Controller.Get();
  if (!town) return;
  // Below the guide-quest panel of the in-run screen, which would cover the top button.
  eng::SceneObject& column = Box(town->gameObject(), "EventMenu", {160, 700}, {-460, -200});
  // Buttons are 120 apart and 110 high. The first three name a town panel to open through
  // openPanelName; the gift and special buttons get an openObject further down, once their popups
  // exist.
  Btn_Menu& monthly_menu = MenuButton(column, "Btn_Menu_Attendance", "출석", 300);
  monthly_menu.openPanelName = "attendance";
  Btn_Menu& new_menu = MenuButton(column, "Btn_Menu_AttendanceNew", "신규출석", 180);
  new_menu.openPanelName = "attendanceNew";
  Btn_Menu& pass_menu = MenuButton(column, "Btn_Menu_Pass", "패스", 60);
  pass_menu.openPanelName = "pass";
  Btn_Menu& gift_menu = MenuButton(column, "Btn_Menu_Gift", "선물함", -60);
  gift_menu.gameObject().SetActive(true);  // the gift box is always there
  Btn_Menu& special_menu = MenuButton(column, "Btn_Menu_Special", "스페셜", -180);

  // The names passed here must match the openPanelName values above and be known to
  // UI_Town::PanelIndex, since its result indexes panelMenus directly.
  auto panel = [town](const char* name) -> eng::SceneObject& {
    return *town->panelMenus[static_cast<size_t>(UI_Town::PanelIndex(name))];
  };
  manager.UI_Attendance = &BuildMonthly(panel("attendance"), monthly_menu);
  manager.UI_Attendance_New = &BuildNewPlayer(panel("attendanceNew"), new_menu);
  manager.UI_Pass = &BuildPass(panel("pass"), pass_menu);
  // The event column steps back behind an open panel: each event panel closes by its own button,
  // beside its title.
  const std::pair<eng::Component*, float> closable[] = {{manager.UI_Attendance.Get(), 480},
                                                        {manager.UI_Attendance_New.Get(), 330},
                                                        {manager.UI_Pass.Get(), 700}};
  // The heights repeat the y of each screen's title, so moving a title means changing its entry
  // too. At x = 390 the button's left edge is 310, just clear of the title's right edge at 300.
  // The screens are read back from the manager, so this has to follow the assignments above.
  for (const auto& [screen, title_y] : closable)
    MakeButton(screen->gameObject(), "btnClose", "닫기", {160, 90}, {390, title_y})
        .onClick.AddListener(eng::Bind<&UI_Town::CloseSubTown>(town));
  UI_Gift& gift = BuildGift(canvas);
  gift_menu.openObject = &gift.gameObject();
  manager.UI_Gift = &gift;
  UI_SpecialShop& special = BuildSpecialShop(canvas, special_menu.gameObject());
  special_menu.openObject = &special.gameObject();
  manager.UI_SpecialShop = &special;
  // The review prompt has no button in the column and is reachable from here only through the
  // manager's field.
  manager.UI_Review = &BuildReview(canvas);
  BuildMoneyAlert(canvas, {0, 600});
}

}  // namespace game::content
