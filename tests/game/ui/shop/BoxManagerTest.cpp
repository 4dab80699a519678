/*
 * Steps the box opening screen and the weapon box animation through simulated time and checks when
 * things happen as well as what is left at the end. The first fixture feeds made-up supply results
 * to the screen, which deals them in pages of ten cards, flips them one after another and then
 * offers its buttons. Its tests watch the cards, camera shake, sounds and music while the world is
 * stepped. The second fixture builds a small scene by hand and samples the scale and position of
 * its parts at set moments of the animation. Both rely on a short fixed step, because several of
 * the checked gaps are far shorter than a tenth of a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/task/TaskScheduler.h"
#include "game/data/supply/SupplyItem.h"
#include "game/ui/shop/BoxAnimation.h"
#include "game/ui/shop/Slot_Box.h"
#include "game/ui/widgets/UI_SlotHoldItem.h"
#include "tests/game/ui/shop/ShopFixture.h"

namespace game {
namespace {

// Step length in seconds. Cards flip 0.02 s apart, which is four steps, so neighbouring flips fall
// into different samples and their order can be seen.
constexpr double kTick = 0.005;

struct BoxManagerTest : ShopFixture {
  // Supply results of grade 0, rare (grade 4) at the given positions, amounts 1, 2, 3, ...
  std::vector<BoxResult> Results(int count, std::vector<int> rare = {}) {
    std::vector<BoxResult> results;
    for (int i = 0; i < count; ++i) {
      bool is_rare = false;
      for (int r : rare) is_rare = is_rare || r == i;
      // Amounts start at 1 and follow the position in the list, so the text on a card tells which
      // result it was dealt.
      results.emplace_back(*Supplies().GetItem(1, is_rare ? 4 : 0, i % 5), i + 1);
    }
    return results;
  }
  Slot_Box& Card(size_t i) { return *Box().slot_boxs[i]; }
  bool Opening(size_t i) {
    Slot_Box& card = Card(i);
    // Common and rare cards use different effect objects, so a flip shows in either one.
    return card.effectOpen->activeSelf() || card.effectOpen_R->activeSelf();
  }
  double Now() { return world->Clock().TimeAsDouble(); }
};

TEST_F(BoxManagerTest, PagesOpenCommonCardsFirstAndShakeOncePerPage) {
  const size_t cards = Box().slot_boxs.size();
  ASSERT_EQ(cards, 10u);
  const double start = Now();
  // Eleven results on ten cards force a second page that holds just the last result, amount 11.
  // The rare ones sit at 2 and 5, in the middle, so flipping them last differs from plain list
  // order.
  Box().OpenPanel(Results(static_cast<int>(cards) + 1, {2, 5}));
  // The first flip of every card and the moment the second page came up.
  std::map<size_t, double> opened;
  std::vector<size_t> order;
  double second_page = -1;
  int shakes = 0;
  float last_shake = 0;
  while (Now() - start < 4) {
    // The time left falls as a shake runs, so a rise from one sample to the next marks a new
    // shake. Counting rises finds one for each page.
    if (cam->shakeTimeLeft > last_shake) {
      ++shakes;
      EXPECT_FLOAT_EQ(cam->shakeStrength, 0.1f);
      EXPECT_FLOAT_EQ(cam->shakeTimeLeft, 0.2f);
    }
    last_shake = cam->shakeTimeLeft;
    // The second page fills card 0 alone, so card 1 going inactive marks its arrival. From then on
    // no flips are recorded, which keeps the second page out of the first page's order.
    if (second_page < 0 && !Card(1).gameObject().activeSelf()) second_page = Now();
    for (size_t i = 0; i < cards; ++i)
      if (second_page < 0 && Opening(i) && !opened.count(i)) {
        opened[i] = Now();
        order.push_back(i);
      }
    world.Step(kTick);
  }
  EXPECT_EQ(order, (std::vector<size_t>{0, 1, 3, 4, 6, 7, 8, 9, 2, 5})) << "rare cards last";
  // Flips are seen only at step boundaries, so each gap may be off by one step; the small extra
  // term absorbs floating-point error.
  for (size_t k = 1; k < order.size(); ++k)
    EXPECT_NEAR(opened[order[k]] - opened[order[k - 1]], 0.02, kTick + 1e-6) << k;
  EXPECT_EQ(shakes, 2);
  // A second above the first page's last card and its spacing, the last page shows one card.
  EXPECT_NEAR(second_page - opened[order.back()], 0.02 + 1.0, 2 * kTick + 1e-6);
  EXPECT_TRUE(Card(0).gameObject().activeSelf());
  for (size_t i = 1; i < cards; ++i) EXPECT_FALSE(Card(i).gameObject().activeSelf()) << i;
  EXPECT_EQ(Card(0).textAmount->text(), "x11");
  EXPECT_TRUE(Box().btnClose->gameObject().activeSelf());
  EXPECT_FALSE(Box().IsOpening());
}

TEST_F(BoxManagerTest, ACardTurnsFaceUpHalfASecondAfterItsFlipWithItsSound) {
  Box().OpenPanel(Results(2, {1}));
  Slot_Box& common = Card(0);
  Slot_Box& rare = Card(1);
  EXPECT_FALSE(common.IsRare());
  EXPECT_TRUE(rare.IsRare());
  EXPECT_TRUE(common.cover_supply->activeSelf()) << "face down";
  EXPECT_FALSE(common.cover_unit->activeSelf());
  // Stops at the first step in which the common card's effect is on; the half second is measured
  // from this moment, not from OpenPanel.
  world.RunUntil([&] { return Opening(0); }, 1000, kTick);
  const double flipped = Now();
  world.RunUntil([&] { return common.imgItem_supply->gameObject().activeSelf(); }, 1000, kTick);
  EXPECT_NEAR(Now() - flipped, 0.5, kTick + 1e-6);
  EXPECT_FALSE(common.cover_supply->activeSelf());
  EXPECT_EQ(Plays(21), 1);
  EXPECT_EQ(Plays(22), 0);
  // The rare card flips 0.02 s after the common one, so its turn is due within these 0.05 s and
  // was not yet due at the check above.
  world.RunFor(0.05, kTick);
  EXPECT_EQ(Plays(22), 1) << "the rare card's own sound";
  EXPECT_TRUE(rare.effectOpen_R->activeSelf());
  EXPECT_FALSE(rare.effectOpen->activeSelf());
  world.RunFor(0.5, kTick);
  EXPECT_FALSE(common.effectOpen->activeSelf()) << "the effect goes half a second later";
  EXPECT_EQ(common.textGrade->text(), "D");
  EXPECT_EQ(rare.textGrade->text(), "S");
  EXPECT_EQ(Plays(20), 1) << "the start of the sequence";
}

TEST_F(BoxManagerTest, MusicTownAndPanelGroupFollowTheScreenOnceTheGameHasLoaded) {
  eng::SceneObject& town = manager->UI_Town_Controller->gameObject();
  eng::SceneObject& group = *Box().panelGroup;
  // Switched on beforehand, so that hiding it on open and bringing it back on close can both be
  // observed.
  group.SetActive(true);
  Box().OpenPanel(Results(1));
  EXPECT_EQ(Music(), Clip(28));
  EXPECT_FALSE(town.activeSelf());
  EXPECT_FALSE(group.activeSelf());
  Box().ClosePanel();
  EXPECT_EQ(Music(), Clip(101));
  EXPECT_TRUE(town.activeSelf());
  EXPECT_TRUE(group.activeSelf());
  for (size_t i = 0; i < Box().slot_boxs.size(); ++i) EXPECT_FALSE(Card(i).gameObject().activeSelf());

  GameConfig::Get().bootFinished = false;
  // Sets a known clip, different from the two that opening and closing would start, so any music
  // change would show.
  JSoundManager::Instance()->PlayBGM(20);
  Box().OpenPanel(Results(1));
  Box().ClosePanel();
  EXPECT_EQ(Music(), Clip(20)) << "before the game has loaded nothing of that happens";
  EXPECT_TRUE(town.activeSelf());
  EXPECT_TRUE(group.activeSelf());
}

TEST_F(BoxManagerTest, TheBuyAgainButtonNeedsARebuySinceTheLastHide) {
  int bought = 0;
  // The rows build on one another: the first must run before any rebuy has been set, and each pass
  // ends by closing the screen, so the next one has to set its own. The middle row keeps the two
  // conditions apart: a rebuy that is set but not allowed is shown and cannot be pressed.
  const struct {
    bool set;
    bool can;
    bool shown;
    bool pressable;
  } kCases[] = {{false, false, false, false}, {true, false, true, false}, {true, true, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.set << c.can);
    Box().OpenPanel(Results(1));
    if (c.set) Box().SetRebuy([&] { ++bought; }, [&] { return c.can; }, "추가 뽑기 x1,500", "75,000");
    // Even with a rebuy set, the button stays hidden while the card is still being opened; the two
    // seconds below let the sequence finish.
    EXPECT_FALSE(Box().btnReBuy->gameObject().activeSelf());
    world.RunFor(2);
    EXPECT_EQ(Box().btnReBuy->gameObject().activeSelf(), c.shown);
    EXPECT_EQ(Box().btnReBuy->interactable(), c.pressable);
    if (c.pressable) {
      EXPECT_EQ(ui.Text(std::string(kBox) + "btnReBuy/textReBuy_Info"), "추가 뽑기 x1,500");
      EXPECT_EQ(ui.Text(std::string(kBox) + "btnReBuy/textReBuy_Cost"), "75,000");
      ASSERT_TRUE(ui.Click(std::string(kBox) + "btnReBuy"));
      world.Step();
      // The counter is shared by the three cases, but only the last one presses the button, so 1
      // means a single call for a single click.
      EXPECT_EQ(bought, 1);
    }
    ASSERT_TRUE(ui.Click(std::string(kBox) + "btnClose"));
    world.Step();
    EXPECT_FALSE(Box().gameObject().activeSelf());
    EXPECT_FALSE(static_cast<bool>(Box().rebuyAction)) << "hiding forgets it";
  }
}

TEST_F(BoxManagerTest, ASecondOpenStopsTheRunningSequence) {
  // Eleven results give the first sequence a second page, which would deal x11 onto card 0 if it
  // were still running after the reopen.
  Box().OpenPanel(Results(11));
  world.RunFor(0.35, kTick);  // the first card flipped at 0.1 s
  ASSERT_TRUE(Opening(0));
  std::vector<BoxResult> one = Results(1);
  // An amount of 7 can be told from both values the old sequence would put on this card, 1 and 11.
  one[0].DrawnAmount = 7;
  Box().OpenPanel(one);
  // Exactly one task may belong to the screen; two would mean the old sequence still runs beside
  // the new one.
  EXPECT_EQ(world->Tasks().RunningCount(&Box()), 1u);
  world.RunFor(0.35,
               kTick);  // past the old flip's turn (0.6 s), before the new one's (0.6 s after the reopen)
  EXPECT_TRUE(Card(0).cover_supply->activeSelf()) << "the dealt card is still face down";
  world.RunFor(3);
  EXPECT_EQ(Card(0).textAmount->text(), "x7") << "the old second page never came";
  for (size_t i = 1; i < Box().slot_boxs.size(); ++i) EXPECT_FALSE(Card(i).gameObject().activeSelf());
  EXPECT_FALSE(Box().IsOpening());
  // The starting sound belongs to each open, so the cut sequence counts as well.
  EXPECT_EQ(Plays(20), 2);
}

TEST_F(BoxManagerTest, AnEmptyListDoesNothing) {
  // With nothing to deal the screen must not even come up, since there would be no sequence to
  // finish.
  Box().OpenPanel({});
  EXPECT_FALSE(Box().gameObject().activeSelf());
}

// The weapon box animation on a box image, two held slots and a sliding panel.
struct BoxAnimationTest : testing::Test {
  eng::TestWorld world;
  BoxAnimation* animation = nullptr;
  eng::RectTransform* box = nullptr;
  eng::RectTransform* panel = nullptr;
  std::vector<UI_SlotHoldItem*> held;

  void SetUp() override {
    // Built inactive: the slide and the scale-grow take their targets at creation.
    eng::SceneObject& root = world.Spawn("UI");
    root.SetActive(false);
    root.AddComponent<eng::RectTransform>();
    eng::SceneObject& image = world.Spawn("Box", &root);
    box = &image.AddComponent<eng::RectTransform>();
    eng::SceneObject& slide_object = world.Spawn("Slide", &root);
    panel = &slide_object.AddComponent<eng::RectTransform>();
    auto& slide = slide_object.AddComponent<UI_Animation_Slide>();
    slide.animationTargets = {panel};
    slide.isPlayEnable = false;
    for (int i = 0; i < 2; ++i) {
      eng::SceneObject& o = world.Spawn("Held" + std::to_string(i), &root);
      auto& rect = o.AddComponent<eng::RectTransform>();
      auto& grow = o.AddComponent<UI_Animation_ScaleGrow>();
      grow.targetRects = {&rect};
      grow.saveVectorList = {eng::Vector3::One()};  // the resting scale, as the layout gives it
      grow.isPlayEnable = false;
      auto& slot = o.AddComponent<UI_SlotHoldItem>();
      slot.ani_Scalgrow = &grow;
      held.push_back(&slot);
    }
    animation = &root.AddComponent<BoxAnimation>();
    // The references are set while the root is still inactive, so they are in place when the tree
    // wakes.
    animation->shakeTarget = box;
    animation->animationslideTarget = &slide;
    for (auto* slot : held) animation->slotHoldItems.emplace_back(slot);
    root.SetActive(true);
    world.Step();
  }
  float Scale() const { return box->transform().localScale().x; }
  float HeldScale(int i) const { return held[static_cast<size_t>(i)]->transform().localScale().x; }
  float PanelY() const { return panel->anchoredPosition().y; }
};

TEST_F(BoxAnimationTest, TimelineOfTheOpening) {
  EXPECT_FLOAT_EQ(animation->GetPlayTime(), 1.4f + 0.45f);
  EXPECT_FLOAT_EQ(animation->scaleUpInsertTime, 0.75f);
  // Taken before playing, because PlayAnimation(true) moves the panel immediately and the resting
  // height could not be read afterwards.
  const float rest_y = PanelY();
  animation->PlayAnimation(true);
  const float play_y = PanelY();
  EXPECT_NE(play_y, rest_y) << "the panel moves to its play position at once";
  EXPECT_FLOAT_EQ(HeldScale(0), 0.7f) << "the held slots start from their minimum";
  // The checks sit just before and after each part's start. The swell begins at 0.75 s, peaks at
  // 1.2 by 0.95 s and is back at 1.0 by 1.25 s, while the held slots and the slide start in
  // between.
  world.RunFor(0.74, kTick);
  EXPECT_NEAR(Scale(), 1.0f, 1e-4) << "no swell before 0.75 s";
  world.RunFor(0.21, kTick);  // 0.95 s
  EXPECT_NEAR(Scale(), 1.2f, 1e-3);
  EXPECT_FLOAT_EQ(HeldScale(1), 0.7f) << "no pop before 1.0 s";
  world.RunFor(0.1, kTick);  // 1.05 s
  EXPECT_GT(HeldScale(0), 0.7f);
  EXPECT_GT(HeldScale(1), 0.7f);
  EXPECT_EQ(PanelY(), play_y) << "no slide before 1.2 s";
  world.RunFor(0.2, kTick);  // 1.25 s
  EXPECT_NEAR(Scale(), 1.0f, 1e-4);
  EXPECT_NE(PanelY(), play_y) << "the slide runs";
}

TEST_F(BoxAnimationTest, WithoutTheSlideThePanelStaysAndARestartEndsAtScaleOne) {
  const float rest_y = PanelY();
  animation->PlayAnimation(false);
  // 0.9 s lies inside the rising part of the swell, between 0.75 s and 0.95 s, so the restart cuts
  // it at a scale above 1.
  world.RunFor(0.9, kTick);
  const float cut = Scale();
  EXPECT_GT(cut, 1.0f);
  animation->PlayAnimation(false);  // restarts from the shake; the cut swell stays where it stood
  world.RunFor(0.7, kTick);
  EXPECT_FLOAT_EQ(Scale(), cut) << "the new swell starts at 0.75 s";
  world.RunFor(0.15, kTick);
  EXPECT_GT(Scale(), cut);
  // Brings the restarted run to 2.85 s, well past its length of 1.85 s, so the sequence must have
  // ended and the scale must be back at 1 despite its raised start.
  world.RunFor(2, kTick);
  EXPECT_NEAR(Scale(), 1.0f, 1e-5);
  EXPECT_FALSE(animation->RunningSequence().IsActive());
  EXPECT_EQ(PanelY(), rest_y);
}

// Openings quicker than the shake (the automatic opener) cut each shake short: the next one starts
// from where the box rests, so the box never wanders off.
TEST_F(BoxAnimationTest, AShakeCutShortLeavesTheBoxWhereItRests) {
  // Recorded before the first shake. If a restart took the displaced position as its resting
  // place, the errors of the five runs would add up and the exact comparison at the end would
  // fail.
  const eng::Vector3 rest = box->transform().localPosition();
  for (int i = 0; i < 5; ++i) {
    animation->PlayAnimation(false);
    world.RunFor(0.3, kTick);
  }
  EXPECT_NE(box->transform().localPosition(), rest) << "the last shake runs";
  world.RunFor(3, kTick);
  EXPECT_EQ(box->transform().localPosition(), rest);
}

}  // namespace
}  // namespace game
