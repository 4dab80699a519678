/*
 * Checks the slot widget that draws an ISlotDisplayData record, its item variant with highlight
 * effects, and the bundle that gathers objects into a scrolling row. The fixtures place the
 * widgets on one canvas; UpdateUI takes text, icon and colour from the record, and selecting the
 * slot afterwards starts its effect in that same colour. A bundle puts its row back to the start
 * at the end of the frame, so those tests look both before and after running one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteSet.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiDriver.h"
#include "game/content/PresentationContent.h"
#include "game/content/UiBuild.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/equipment/Rarity.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/items/ItemRegistry.h"
#include "game/ui/widgets/JDisplay_Bundle.h"
#include "game/ui/widgets/JUI_SlotDisplay.h"

namespace game {
namespace {

// A record that draws what it is given.
struct Drawn : ISlotDisplayData {
  std::string text;
  eng::SpritePtr icon;
  eng::Color color;
  Drawn(std::string t, eng::SpritePtr i, eng::Color c) : text(std::move(t)), icon(std::move(i)), color(c) {}
  std::string GetSlotText() const override { return text; }
  eng::SpritePtr GetSlotIcon() const override { return icon; }
  eng::Color GetSlotColor() const override { return color; }
};

// The tests compare sprites by pointer, so two sprites made under the same name still count as
// different.
eng::SpritePtr MakeSprite(const std::string& name) {
  return std::make_shared<eng::Sprite>(eng::Sprite{name, "", {64, 64}});
}

struct SlotFixture : testing::Test {
  // Must stay the first member: ui and canvas are initialised from it, and members are initialised
  // in the order they are declared.
  eng::TestWorld world;
  eng::UiDriver ui{world};
  eng::SceneObject& canvas = world.Spawn("Canvas");
  SlotFixture() { content::MakeCanvas(canvas, 0); }
};

TEST_F(SlotFixture, ShowsIconAmountTextAndTheItemsColour) {
  auto atlas = eng::SpriteAtlas::Register(world.world(), "Atlas/Atlas_UI_Controller");
  eng::SpritePtr coin = atlas->Add("Coin", {64, 64});
  AtlasRegistry::Instance().RegisterAtlas(AtlasRegistry::AtlasCode_UI_Controller, atlas);
  // The icon name given here has to match the sprite added to the atlas, as the slot is expected
  // to show that very sprite.
  ItemRegistry::Register(0, "코인", "Coin", 6);
  JUI_SlotDisplay& slot = content::BuildSlotDisplay(canvas, "Slot");

  const ItemAmount reward(0, 1500, false);
  slot.UpdateUI(&reward);
  EXPECT_TRUE(ui.IsShown("Canvas/Slot"));
  EXPECT_EQ(slot.Icon->sprite(), coin);
  EXPECT_EQ(ui.Text("Canvas/Slot/textInfo"), "x 1,500");
  EXPECT_EQ(slot.colorBG->color(), Rarity::Legend().color);

  // Nothing hides the slot and keeps what it drew; the next item shows it again.
  slot.UpdateUI(nullptr);
  EXPECT_FALSE(slot.gameObject().activeSelf());
  EXPECT_EQ(slot.textInfo->text(), "x 1,500");
  const Drawn gem("7", MakeSprite("Gem"), eng::Color(0.2f, 0.4f, 1, 1));
  slot.UpdateUI(&gem);
  EXPECT_TRUE(slot.gameObject().activeSelf());
  EXPECT_EQ(slot.Icon->sprite(), gem.icon);
  EXPECT_EQ(slot.textInfo->text(), "7");
  EXPECT_EQ(slot.colorBG->color(), gem.color);
}

// What graded records (supply items, units, equipment) give as their slot colour.
struct Graded : ISlotDisplayData {
  int grade;
  explicit Graded(int g) : grade(g) {}
  std::string GetSlotText() const override { return GradeInfo::Get(grade).name; }
  eng::SpritePtr GetSlotIcon() const override { return nullptr; }
  eng::Color GetSlotColor() const override { return GradeInfo::Get(grade).TopLeftColor(); }
};

TEST_F(SlotFixture, GradedItemsTintTheSlotAndItsHighlightWithTheGradeColour) {
  // The game manager's start registers the grades with their gradients.
  for (int g = 0; g < GradeInfo::kGradeCount; ++g)
    GradeInfo::Register(g, GradeInfo::kLetters[g], GradeInfo::StandardGradient(g));
  Slot_Item& slot = content::BuildSlotItem(canvas, "Slot");
  // Grade 10 checks the far end: it has no letter, and a grade not below kGradeCount is expected
  // to give white instead of a gradient colour.
  const struct {
    int grade;
    const char* letter;
  } kCases[] = {{0, "D"}, {4, "S"}, {9, "Z"}, {10, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.grade);
    const Graded item(c.grade);
    const eng::Color want =
        c.grade < GradeInfo::kGradeCount ? GradeInfo::StandardGradient(c.grade).topLeft : eng::Color::White();
    slot.UpdateUI(&item);
    // Selected again after each update, so the effect has to take the new grade's colour and can't
    // keep the one from the round before.
    slot.SetEffectSelected(true);
    EXPECT_EQ(slot.textInfo->text(), c.letter);
    EXPECT_EQ(slot.colorBG->color(), want);
    EXPECT_EQ(slot.effectSelected->main.startColor, want);
  }
  // Guards the cases above: if these two grades shared a colour, the tint checks would prove much
  // less.
  EXPECT_NE(GradeInfo::StandardGradient(0).topLeft, GradeInfo::StandardGradient(4).topLeft);
}

TEST_F(SlotFixture, WithoutABackgroundTheColourIsLeftAlone) {
  JUI_SlotDisplay& slot = content::BuildSlotDisplay(canvas, "Slot");
  // Keeps hold of the image, because the slot's own pointer to it is cleared below. The grey
  // differs from the record's red, so a stray write would show.
  eng::Image& bg = *slot.colorBG;
  bg.SetColor(eng::Color(0.5f, 0.5f, 0.5f, 1));
  slot.colorBG = nullptr;
  const Drawn item("x 3", MakeSprite("Bolt"), eng::Color::Red());
  slot.UpdateUI(&item);
  EXPECT_EQ(bg.color(), eng::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(slot.Icon->sprite(), item.icon);
  EXPECT_EQ(slot.textInfo->text(), "x 3");
}

TEST_F(SlotFixture, ATapCallsTheOwnersCallbackWithTheSlot) {
  JUI_SlotDisplay& slot = content::BuildSlotDisplay(canvas, "Slot");
  auto* button = slot.gameObject().GetComponent<eng::Button>();
  ASSERT_NE(button, nullptr);
  // None here, against ColorTint on the ready-made button below, tells the two kinds of button
  // apart.
  EXPECT_EQ(button->transition(), eng::Transition::None);
  world.RunFrames(1);
  EXPECT_TRUE(ui.Click("Canvas/Slot"));  // no callback yet: nothing
  world.RunFrames(1);
  std::vector<JUI_SlotDisplay*> tapped;
  // Set after the first tap, so the single entry expected in tapped also shows that the earlier
  // tap is not delivered late.
  slot.onClick = [&](JUI_SlotDisplay* s) { tapped.push_back(s); };
  EXPECT_TRUE(ui.Click("Canvas/Slot"));
  world.RunFrames(1);
  EXPECT_THAT(tapped, testing::ElementsAre(&slot));

  // A slot that already has a button keeps it, with its look.
  eng::SceneObject& own = content::Box(canvas, "Own", {100, 100}, {300, 0});
  own.AddComponent<eng::Image>();
  auto& ownButton = own.AddComponent<eng::Button>();
  // The slot comes last so that it meets a button already in place; a count of one then shows that
  // it did not add a second.
  own.AddComponent<JUI_SlotDisplay>();
  EXPECT_EQ(own.GetComponents<eng::Button>().size(), 1u);
  EXPECT_EQ(ownButton.transition(), eng::Transition::ColorTint);
}

TEST_F(SlotFixture, SelectedEffectRestartsInTheBackgroundColour) {
  Slot_Item& slot = content::BuildSlotItem(canvas, "Slot");
  const Drawn item("x 1", MakeSprite("Dia"), eng::Color(1, 0.7f, 0.2f, 1));
  slot.UpdateUI(&item);
  eng::ParticleSystem& effect = *slot.effectSelected;
  EXPECT_FALSE(effect.gameObject().activeSelf());
  // Taken as a base, since the effect may have played before. Two selections in a row give before
  // + 2, and switching off adds nothing.
  const int before = effect.PlayCount();
  slot.SetEffectSelected(true);
  slot.SetEffectSelected(true);  // restarts
  EXPECT_TRUE(effect.gameObject().activeSelf());
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_EQ(effect.PlayCount(), before + 2);
  EXPECT_EQ(effect.main.startColor, item.color);
  slot.SetEffectSelected(false);
  EXPECT_FALSE(effect.gameObject().activeSelf());
  EXPECT_EQ(effect.PlayCount(), before + 2);

  slot.SetEffectChecked(true);
  EXPECT_TRUE(slot.effectChecked->activeSelf());
  slot.SetEffectChecked(false);
  EXPECT_FALSE(slot.effectChecked->activeSelf());
}

TEST_F(SlotFixture, SlotTemplatesAreTheSlotsThemselves) {
  content::RegisterNoticeTemplates(world.world());
  const struct {
    const char* path;
    bool isItem;
  } kCases[] = {{"Corvane/JUI_SlotDisplay", false}, {"Corvane/Slot_Item", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    eng::SceneObject* proto = world->LoadTemplate(c.path);
    ASSERT_NE(proto, nullptr);
    eng::SceneObject& copy = world->Instantiate(*proto);
    copy.SetParent(&canvas, false);
    auto* slot = copy.GetComponent<JUI_SlotDisplay>();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->Icon && slot->colorBG && slot->textInfo);
    // The copy's references must point at its own children. One still pointing into the template
    // would have a different parent, and drawing on the copy would change the template.
    EXPECT_EQ(slot->Icon->gameObject().parent(), &copy);
    // Both templates hold a JUI_SlotDisplay, so the cast is what separates the plain slot from the
    // item slot.
    EXPECT_EQ(dynamic_cast<Slot_Item*>(slot) != nullptr, c.isItem);
    EXPECT_NE(copy.GetComponent<eng::Button>(), nullptr);
  }
}

// A bundle with a scroll view whose row is wider than its view.
struct BundleFixture : SlotFixture {
  JDisplay_Bundle& Make(const std::string& name) {
    eng::SceneObject& o = content::Box(canvas, name, {400, 160});
    auto& scroll = o.AddComponent<eng::ScrollView>();
    // A row of 1600 in a view of 400 leaves 1200 to scroll, so the normalized positions 0 and 1
    // are really different places.
    eng::SceneObject& grid = content::Box(o, "trGrid", {1600, 160});
    scroll.SetContent(&eng::RectTransform::Of(grid));
    scroll.SetVertical(false);
    // Added after the scroll view, because a bundle reports a missing one as soon as it is added.
    auto& bundle = o.AddComponent<JDisplay_Bundle>();
    bundle.trGrid = &grid;
    return bundle;
  }
};

TEST_F(BundleFixture, AddedObjectsJoinTheRowWhichScrollsToItsStartAtTheEndOfTheFrame) {
  JDisplay_Bundle& bundle = Make("Bundle");
  // Starting hidden and scrolled to the far end means that AddObjects has to show the bundle and
  // bring the row back.
  bundle.gameObject().SetActive(false);
  bundle.ScrollView()->SetHorizontalNormalizedPosition(1);
  for (int i = 0; i < 3; ++i) {
    auto& item = world.Spawn("item" + std::to_string(i));
    // A scale other than 1 makes the reset done by AddObjects visible in the check below.
    item.transform().SetLocalScale({2, 2, 2});
    bundle.AddObjects(item);
  }
  EXPECT_TRUE(bundle.gameObject().activeSelf());
  ASSERT_EQ(bundle.trGrid->children().size(), 3u);
  for (eng::SceneObject* child : bundle.trGrid->children())
    EXPECT_EQ(child->transform().localScale(), eng::Vector3(1, 1, 1));
  EXPECT_FLOAT_EQ(bundle.ScrollView()->horizontalNormalizedPosition(), 1);  // not before the frame ends
  world.RunFrames(1);
  EXPECT_FLOAT_EQ(bundle.ScrollView()->horizontalNormalizedPosition(), 0);

  bundle.Clear();
  // The row is checked a frame after Clear, so the test does not promise that it empties at once.
  world.RunFrames(1);
  EXPECT_TRUE(bundle.trGrid->children().empty());
}

TEST_F(BundleFixture, OneScrollResetRunsForAllBundles) {
  JDisplay_Bundle& a = Make("A");
  JDisplay_Bundle& b = Make("B");
  a.ScrollView()->SetHorizontalNormalizedPosition(1);
  b.ScrollView()->SetHorizontalNormalizedPosition(1);
  a.AddObjects(world.Spawn("x"));
  b.AddObjects(world.Spawn("y"));  // replaces the reset still waiting for a
  world.RunFrames(1);
  // The bundles share one pending reset. The request from b took the place of the one from a, so a
  // stays at its far end: of several bundles filled in one frame, the last returns to its start.
  EXPECT_FLOAT_EQ(a.ScrollView()->horizontalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(b.ScrollView()->horizontalNormalizedPosition(), 0);
}

TEST_F(BundleFixture, ABundleWithoutScrollViewIsReportedAndStillTakesObjects) {
  eng::SceneObject& o = content::Box(canvas, "Bare", {400, 160});
  eng::SceneObject& grid = content::Box(o, "trGrid", {400, 160});
  auto& bundle = o.AddComponent<JDisplay_Bundle>();
  bundle.trGrid = &grid;
  EXPECT_TRUE(world.log().Contains("ScrollRect 컴포넌트를 찾을 수 없습니다"));
  bundle.AddObjects(world.Spawn("x"));
  // The frame has to run, because the scroll reset falls due at its end and here finds no view to
  // move.
  world.RunFrames(1);
  EXPECT_EQ(grid.children().size(), 1u);
}

}  // namespace
}  // namespace game
