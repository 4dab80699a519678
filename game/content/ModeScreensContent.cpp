// The screens around the side modes on the main canvas.
#include "game/content/ModeScreensContent.h"

#include "engine/services/GamesService.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/content/PresentationContent.h"
#include "game/content/SceneNames.h"
#include "game/content/UiBuild.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/modes/ManualScripts.h"
#include "game/ui/modes/Slot_Energy.h"
#include "game/ui/modes/TimeController.h"
#include "game/ui/modes/UI_ContentsInfo.h"
#include "game/ui/modes/UI_Result.h"
#include "game/ui/modes/UI_Result_DPS.h"
#include "game/ui/modes/UI_Result_Mine.h"
#include "game/ui/modes/UI_Rewards_AutoHunt.h"
#include "game/ui/town/UI_Town.h"

namespace game::content {

namespace {

// Only the addresses of these two tags are used: paired with the manual's object they form two
// different callback keys, so opening and closing are not taken for the same listener. Their equal
// values do not matter.
constexpr char kOpenManualTag = 0;
constexpr char kCloseManualTag = 0;

// Takes texts out of hit testing, so that a tap on a caption reaches the button or image beneath
// it. Each pointer is used unchecked, so the texts must be made before they are listed here.
void NoRaycast(std::initializer_list<eng::TextBase*> texts) {
  for (eng::TextBase* text : texts) text->SetRaycastTarget(false);
}

// What every entry panel has: its title, record, energy slot, enter button and lock.
template <class Entry>
Entry& EntryPanel(eng::SceneObject& contents, const std::string& name, const char* title, SceneKind kind,
                  int32_t unlock, float y) {
  // Entry is the panel's own class; it must have the fields filled in below. The title is not
  // stored, as it does not change, while the score and lock texts start empty and are kept on the
  // panel for later filling.
  eng::SceneObject& o = Box(contents, name, {960, 330}, {0, y});
  o.AddComponent<eng::Image>().SetColor({0.2f, 0.2f, 0.25f, 1});
  auto& panel = o.AddComponent<Entry>();
  panel.sceneName = std::string(SceneNameOf(kind));
  panel.unLockMoveAmount = unlock;
  NoRaycast({&Label(o, "textTitle", title, {400, 70}, {-260, 110})});
  panel.textScore = &Label(o, "textScore", "", {400, 70}, {-260, 30});
  panel.slot_Energy = &BuildEnergySlot(o, {220, 110});
  panel.button_Enter = &MakeButton(o, "button_Enter", "입장", {260, 110}, {300, -90});
  // Made after the other children so that it covers them, the enter button included. Its image is
  // not passed to NoRaycast, unlike the texts.
  eng::SceneObject& lock = Panel(o, "panelLock");
  lock.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.8f});
  panel.panelLock = &lock;
  panel.textLock = &Label(lock, "textLock", "", {800, 80});
  NoRaycast({panel.textScore.Get(), panel.textLock.Get()});
  return panel;
}

// The reward and power texts of the block and boss panels.
template <class Entry>
void RewardTexts(Entry& panel) {
  // Carries on the left column that EntryPanel began: the title is at y = 110 and the score at 30,
  // so these two follow at -40 and -110.
  eng::SceneObject& o = panel.gameObject();
  panel.textAmountDia = &Label(o, "textAmountDia", "", {300, 60}, {-260, -40});
  panel.textDPS = &Label(o, "textDPS", "", {400, 60}, {-260, -110});
  NoRaycast({panel.textAmountDia.Get(), panel.textDPS.Get()});
}

// Finds the panel by its object name and skips empty entries. Null means the town has no such
// panel, and the caller must check for it.
eng::SceneObject* ContentsPanel(UI_Town& town) {
  for (const auto& panel : town.panelMenus)
    if (panel && panel->name() == kContentsPanel) return panel.Get();
  return nullptr;
}

}  // namespace

// The closing animation of a panel: its frame fades in when the panel first shows and is kept, so that
// closing can run it backwards.
eng::Ref<eng::TweenAnimation> FadeIn(eng::SceneObject& target) {
  // The frame starts fully transparent and the animation takes it to 1 over 0.3 seconds, so a
  // frame whose animation never plays stays unseen.
  target.AddComponent<eng::CanvasGroup>().SetAlpha(0);
  auto& animation = target.AddComponent<eng::TweenAnimation>();
  animation.animationType = eng::TweenAnimationKind::kFade;
  animation.endValueFloat = 1;
  animation.duration = 0.3f;
  animation.autoKill = false;
  return &animation;
}

// A dimmed full-screen panel with a framed window in the middle; the window.
eng::SceneObject& Window(eng::SceneObject& canvas, const std::string& name, eng::Vector2 size) {
  // The frame is a direct child of the dimmed panel, and the result builders rely on this: they
  // reach the panel through frame.parent() to put their component on it. Putting another object
  // between the two would attach the component to the wrong one.
  eng::SceneObject& o = Panel(canvas, name);
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.6f});
  eng::SceneObject& frame = Box(o, "Frame", size);
  frame.AddComponent<eng::Image>().SetColor({0.15f, 0.15f, 0.2f, 1});
  return frame;
}

Slot_Energy& BuildEnergySlot(eng::SceneObject& parent, eng::Vector2 position) {
  eng::SceneObject& o = Box(parent, "Slot_Energy", {420, 90}, position);
  o.SetActive(false);  // its creation binds the button: on a live parent it waits for the fields
  auto& slot = o.AddComponent<Slot_Energy>();
  slot.text_AmountTicket = &Label(o, "text_AmountTicket", "", {160, 70}, {-110, 0});
  slot.text_LeftTimeTicket = &Label(o, "text_LeftTimeTicket", "", {120, 60}, {30, 0});
  slot.button_TicketBuy = &MakeButton(o, "button_TicketBuy", "+", {80, 80}, {160, 0});
  for (eng::TextBase* text : {slot.text_AmountTicket.Get(), slot.text_LeftTimeTicket.Get()})
    text->SetRaycastTarget(false);
  // Under a parent that is still inactive, as in BuildResult, this does not yet make the slot
  // live; that happens when the parent is switched on.
  o.SetActive(true);
  return slot;
}

// Returns the screen hidden, with its fields filled in, to be switched on when there is a result
// to show.
UI_Result& BuildResult(eng::SceneObject& canvas) {
  eng::SceneObject& frame = Window(canvas, "UI_Result", {900, 1100});
  eng::SceneObject& o = *frame.parent();
  // Switched off before the component is added, so that its creation waits until the fields below
  // are set. The other result screens and the auto-hunt rewards keep the same order.
  o.SetActive(false);
  auto& result = o.AddComponent<UI_Result>();
  // Only the frame fades; the dimmed background behind it is not part of the animation.
  result.animOut.push_back(FadeIn(frame));
  result.textScore = &Label(frame, "textScore", "", {800, 100}, {0, 380});
  result.textDia = &Label(frame, "textDia", "", {400, 80}, {0, 220});
  result.Slot_Energy = &BuildEnergySlot(frame, {0, 60});
  eng::SceneObject& toggle = Box(frame, "togglePlayNext", {420, 80}, {0, -120});
  toggle.AddComponent<eng::Image>();
  result.togglePlayNext = &toggle.AddComponent<eng::Toggle>();
  result.togglePlayNext->SetIsOnWithoutNotify(false);  // the player asks for the next attempt
  Label(toggle, "Text", "바로 다시 도전", {320, 70}, {40, 0}).SetRaycastTarget(false);
  result.btnGoHome = &MakeButton(frame, "btnGoHome", "마을로", {300, 120}, {-200, -420});
  result.btnAds = &MakeButton(frame, "btnAds", "광고 보고 3배", {300, 120}, {200, -420});
  // A child of the button, so it moves and hides with it. The text is taken out of hit testing
  // below, or it would catch taps meant for the button.
  result.textDia_Ads = &Label(result.btnAds->gameObject(), "textDia_Ads", "", {280, 50}, {0, -40});
  for (eng::TextBase* text : {result.textScore.Get(), result.textDia.Get(), result.textDia_Ads.Get()})
    text->SetRaycastTarget(false);
  return result;
}

// Laid out like BuildResult, with a heading for each outcome and a tip that starts hidden.
UI_Result_Mine& BuildResultMine(eng::SceneObject& canvas) {
  eng::SceneObject& frame = Window(canvas, "UI_Result_Mine", {900, 1200});
  eng::SceneObject& o = *frame.parent();
  o.SetActive(false);
  auto& result = o.AddComponent<UI_Result_Mine>();
  result.animOut.push_back(FadeIn(frame));
  eng::SceneObject& win = Box(frame, "decoWin", {600, 120}, {0, 500});
  NoRaycast({&Label(win, "Text", "성공", {600, 120})});
  // Stands at the same place as the win heading, so only one of the two may be shown at a time.
  // Both are left active here.
  eng::SceneObject& lose = Box(frame, "decoLose", {600, 120}, {0, 500});
  NoRaycast({&Label(lose, "Text", "실패", {600, 120})});
  result.decoWin = &win;
  result.decoLose = &lose;
  result.textPlayTime = &Label(frame, "textPlayTime", "", {800, 70}, {0, 340});
  result.textCoinPerSec = &Label(frame, "textCoinPerSec", "", {800, 70}, {0, 260});
  result.textCoin = &Label(frame, "textCoin", "", {600, 70}, {0, 140});
  result.textGem = &Label(frame, "textGem", "", {600, 70}, {0, 60});
  result.btnGoHome = &MakeButton(frame, "btnGoHome", "마을로", {300, 120}, {-200, -450});
  // The button's own caption stays empty because textAds, a label laid over it, carries the words
  // and can be changed through the result's field.
  result.btnAds = &MakeButton(frame, "btnAds", "", {300, 120}, {200, -450});
  result.textAds = &Label(result.btnAds->gameObject(), "textAds", "", {280, 110});
  eng::SceneObject& effect = Box(frame, "effectAds", {320, 140}, {200, -300});
  result.effectAds = &effect;
  eng::SceneObject& tip = Box(frame, "tipAdsDouble", {400, 80}, {200, -330});
  NoRaycast({&Label(tip, "Text", "광고 보고 두 배로", {400, 80})});
  tip.SetActive(false);
  result.tipAdsDouble = &tip;
  NoRaycast({result.textPlayTime.Get(), result.textCoinPerSec.Get(), result.textCoin.Get(),
             result.textGem.Get(), result.textAds.Get()});
  return result;
}

// The medal, rank and damage are filled in later, so they start without content. The reward button
// has an empty caption of its own and shows textGetRewardButton instead, while the text about the
// next reward sits above the button as a separate label.
UI_Result_DPS& BuildResultDps(eng::SceneObject& canvas) {
  eng::SceneObject& frame = Window(canvas, "UI_Result_DPS", {900, 1000});
  eng::SceneObject& o = *frame.parent();
  o.SetActive(false);
  auto& result = o.AddComponent<UI_Result_DPS>();
  result.animOut.push_back(FadeIn(frame));
  result.imgMedal = &Picture(frame, "imgMedal", {160, 160}, {0, 350});
  result.imgMedal->SetRaycastTarget(false);
  result.textRank = &Label(frame, "textRank", "", {800, 80}, {0, 200});
  result.textDamage = &Label(frame, "textDamage", "", {800, 80}, {0, 110});
  result.btnHome = &MakeButton(frame, "btnHome", "마을로", {300, 120}, {-200, -380});
  result.btnReward = &MakeButton(frame, "btnReward", "", {300, 120}, {200, -380});
  result.textGetRewardButton =
      &Label(result.btnReward->gameObject(), "textGetRewardButton", "보상 받기", {280, 110});
  result.textGetRewardNextTime = &Label(frame, "textGetRewardNextTime", "", {500, 70}, {200, -270});
  NoRaycast({result.textRank.Get(), result.textDamage.Get(), result.textGetRewardButton.Get(),
             result.textGetRewardNextTime.Get()});
  return result;
}

UI_Rewards_AutoHunt& BuildRewardsAutoHunt(eng::SceneObject& canvas) {
  eng::SceneObject& frame = Window(canvas, "UI_Rewards_AutoHunt", {900, 1000});
  eng::SceneObject& o = *frame.parent();
  o.SetActive(false);
  auto& rewards = o.AddComponent<UI_Rewards_AutoHunt>();
  rewards.animOut.push_back(FadeIn(frame));
  NoRaycast({&Label(frame, "textTitle", "자동 사냥 보상", {800, 90}, {0, 400})});
  rewards.text_floor = &Label(frame, "text_floor", "", {800, 70}, {0, 300});
  for (int i = 0; i < 3; ++i) {
    // The middle slot is centred: i = 0, 1 and 2 give x = -240, 0 and 240.
    Slot_Item& slot = BuildSlotItem(frame, "slot_Item" + std::to_string(i), {(i - 1) * 240.0f, 100});
    // Each slot starts hidden, so one that gets no item leaves no empty frame on the screen.
    slot.gameObject().SetActive(false);
    rewards.slot_Items.push_back(&slot);
  }
  eng::SceneObject& bar = Box(frame, "slider", {700, 40}, {0, -80});
  rewards.slider = &bar.AddComponent<eng::Slider>();
  // The bar only shows progress; the player cannot drag it.
  rewards.slider->SetInteractable(false);
  rewards.text_slider = &Label(frame, "text_slider", "", {700, 60}, {0, -150});
  rewards.btnReward = &MakeButton(frame, "btnReward", "받기", {300, 120}, {-200, -350});
  rewards.btnReward_Ads = &MakeButton(frame, "btnReward_Ads", "광고 보고 3배", {300, 120}, {200, -350});
  NoRaycast({rewards.text_floor.Get(), rewards.text_slider.Get()});
  return rewards;
}

// The panels are 330 high and their centres 350 apart (620, 270, -80, -430), which leaves a gap of
// 20 between neighbours. A new panel or another height has to keep that spacing. The number before
// the position is the move amount at which the panel unlocks, rising from 1000 to 5000.
EntryPanels BuildEntryPanels(eng::SceneObject& contents) {
  EntryPanels panels;
  panels.infiniteMine =
      &EntryPanel<UI_InfiniteMine>(contents, "UI_InfiniteMine", "무한 광산", SceneKind::INFINITEMINE, 1000, 620);
  panels.goldenTemple =
      &EntryPanel<UI_GoldenTemple>(contents, "UI_GoldenTemple", "황금 광산", SceneKind::GOLDENTEMPLE, 2000, 270);
  auto& block = EntryPanel<UI_BlockMine>(contents, "UI_BlockMine", "블록 광산", SceneKind::BLOCK, 3000, -80);
  RewardTexts(block);
  panels.blockMine = &block;
  auto& boss = EntryPanel<UI_Boss>(contents, "UI_Boss", "특수 광산", SceneKind::BOSS, 5000, -430);
  RewardTexts(boss);
  panels.boss = &boss;
  return panels;
}

// Builds the manual hidden, together with the button that opens it. That button belongs to the
// contents panel and not to the manual, since a button inside a hidden object could not be pressed
// to show it.
ManualScripts& BuildManual(eng::SceneObject& contents) {
  eng::SceneObject& o = Panel(contents, "ManualScripts");
  o.AddComponent<eng::Image>().SetColor({0, 0, 0, 0.85f});
  auto& manual = o.AddComponent<ManualScripts>();
  // Page 0 stands empty; the bounds show pages 1 to 5.
  for (int i = 0; i <= manual.maxPage; ++i) {
    eng::SceneObject& page = Box(o, "Page" + std::to_string(i), {900, 1000}, {0, 100});
    NoRaycast({&Label(page, "Text", i == 0 ? "" : "컨텐츠 안내 " + std::to_string(i), {860, 900})});
    manual.PageObj.push_back(&page);
  }
  manual.txtPage = &Label(o, "txtPage", "", {400, 70}, {0, -480});
  NoRaycast({manual.txtPage.Get()});
  MakeButton(o, "btnPrev", "<", {140, 110}, {-300, -480})
      .onClick.AddListener(eng::Bind<&ManualScripts::ShowPreviousPage>(&manual));
  MakeButton(o, "btnNext", ">", {140, 110}, {300, -480})
      .onClick.AddListener(eng::Bind<&ManualScripts::ShowNextPage>(&manual));
  eng::Button& close = MakeButton(o, "btnClose", "닫기", {200, 100}, {380, 560});
  o.SetActive(false);
  // The callbacks capture this pointer by value, as they outlive the function. Their owner is the
  // manual component, which sits on the very object they switch on and off.
  eng::SceneObject* manual_object = &o;
  eng::Button& open = MakeButton(contents, "btnManual", "?", {100, 100}, {440, 820});
  open.onClick.AddListener(eng::Action(
      eng::CallbackKey{manual_object, &kOpenManualTag}, [manual_object] { manual_object->SetActive(true); },
      eng::CallbackOwner::Of(&manual)));
  close.onClick.AddListener(eng::Action(
      eng::CallbackKey{manual_object, &kCloseManualTag}, [manual_object] { manual_object->SetActive(false); },
      eng::CallbackOwner::Of(&manual)));
  return manual;
}

// The town's panelMenus must be filled before this call, as the contents panel is looked up there.
// If it is not found, neither the entry panels nor the manual are built and UI_Boss is not set,
// but the result screens are still made.
void BuildModeScreens(eng::SceneObject& canvas, UI_Manager& manager, UI_Town& town) {
  if (eng::SceneObject* contents = ContentsPanel(town)) {
    manager.UI_Boss = BuildEntryPanels(*contents).boss;
    BuildManual(*contents);
  }
  manager.UI_Result = &BuildResult(canvas);
  // This screen and the next are not stored on the manager here, unlike UI_Result and
  // UI_Rewards_AutoHunt.
  BuildResultMine(canvas);
  BuildResultDps(canvas);
  manager.UI_Rewards_AutoHunt = &BuildRewardsAutoHunt(canvas);
  // A development aid: the game's speed from the keyboard.
  if constexpr (eng::kDebugBuild)
    canvas.world().CreateObject("TimeController", &canvas).AddComponent<TimeController>();
}

}  // namespace game::content
