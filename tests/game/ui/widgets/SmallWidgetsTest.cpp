/*
 * Checks small UI components, from the resource counter to the rect copier, on one shared canvas.
 * Tests mostly build an object hidden, set the component's fields and then activate it, because
 * the widgets read those fields when they wake. Inventory changes reach a resource widget through
 * GameEvents under its item code and mark it dirty; the next world step rewrites the text. Tests
 * that touch the screen go through the UI driver and step the world between press and release.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/content/UiBuild.h"
#include "game/core/JSceneManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/ui/Button_SceneMove.h"
#include "game/ui/widgets/JCopyRectTransform.h"
#include "game/ui/widgets/JUI_LockScroll.h"
#include "game/ui/widgets/JUI_Resource.h"
#include "game/ui/widgets/SideGradient.h"
#include "game/ui/widgets/TextChanger.h"
#include "game/ui/widgets/ToggleName.h"
#include "game/ui/widgets/UI_Resource.h"

using testing::ElementsAre;

namespace game {
namespace {

struct WidgetFixture : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  eng::SceneObject* root = nullptr;
  void SetUp() override {
    root = &world.Spawn("Screen");
    content::MakeCanvas(*root, 0);
  }
  // Inactive from the start, so a component added to it does not wake before the test has filled
  // in its fields.
  eng::SceneObject& Hidden(const std::string& name) {
    eng::SceneObject& o = content::Box(*root, name, {100, 100});
    o.SetActive(false);
    return o;
  }
  static void Give(int code, double amount) {
    // Inserting adds to the amount already held, so a test can build up a total from several
    // calls.
    InventoryManager::Instance().Insert(ItemAmount(code, amount, false));
  }
};

TEST_F(WidgetFixture, ResourceWritesTheFirstAmountInFullAndLaterOnesOncePerFrameInUnits) {
  Give(ItemCodes::Coin, 12345678);
  eng::SceneObject& o = Hidden("Coins");
  auto& text = content::Label(o, "Amount", "");
  auto& widget = o.AddComponent<JUI_Resource>();
  widget.textAmount = &text;
  widget.iconResource = &content::Picture(o, "Icon", {40, 40});
  widget.itemCode = ItemCodes::Coin;
  o.SetActive(true);
  EXPECT_EQ(text.text(), "12,345,678");
  EXPECT_EQ(widget.item->itemCode, ItemCodes::Coin);
  // No amount changes between the two text checks. The notice the widget gets on starting to
  // listen is enough for this step to replace the full number with the short form.
  world.Step();
  EXPECT_EQ(text.text(), NumberFormat::FormatShort(12345678.0)) << "told at once of the current amount";
  // Ten changes within one frame leave the text alone and just set the flag. The step then writes
  // the total, 12345678 + 10 * 1000000 = 22345678.
  for (int i = 0; i < 10; ++i) Give(ItemCodes::Coin, 1000000);
  EXPECT_TRUE(widget.isDirty);
  EXPECT_EQ(text.text(), NumberFormat::FormatShort(12345678.0)) << "not rewritten within the frame";
  world.Step();
  EXPECT_FALSE(widget.isDirty);
  EXPECT_EQ(text.text(), NumberFormat::FormatShort(22345678.0));

  widget.SetItem(ItemCodes::Gem);
  EXPECT_EQ(text.text(), "0");
  // Uses up a mark the switch to gems may have left, so that the flag checked below can come from
  // nothing but the new change.
  world.Step();
  Give(ItemCodes::Coin, 5);
  EXPECT_FALSE(widget.isDirty) << "coins no longer mark it";
  Give(ItemCodes::Gem, 7);
  EXPECT_TRUE(widget.isDirty);
  // The code -1 is refused, and the widget keeps its gems.
  widget.SetItem(-1);
  EXPECT_EQ(widget.item->itemCode, ItemCodes::Gem);
}

TEST_F(WidgetFixture, ResourceWithoutATextLogsAndNeverListens) {
  eng::SceneObject& o = Hidden("Coins");
  // textAmount stays null, so activation stops at the log message: item is never set, and the
  // change given below finds no listener.
  auto& widget = o.AddComponent<JUI_Resource>();
  widget.itemCode = ItemCodes::Coin;
  o.SetActive(true);
  EXPECT_TRUE(world.log().Contains(JUI_Resource::kTextRequired));
  EXPECT_EQ(widget.item, nullptr);
  Give(ItemCodes::Coin, 5);
  EXPECT_FALSE(widget.isDirty);
}

TEST_F(WidgetFixture, ResourceStopsListeningWhenDestroyed) {
  eng::SceneObject& o = Hidden("Coins");
  auto& widget = o.AddComponent<JUI_Resource>();
  widget.textAmount = &content::Label(o, "Amount", "");
  widget.itemCode = ItemCodes::Soul;
  o.SetActive(true);
  EXPECT_EQ(GameEvents::Get().onItemChanged.CountFor(ItemCodes::Soul), 1u);
  world->Destroy(&o);
  // The destruction is carried out during the step, so the count is read after it. A listener left
  // behind would be called on a widget that is gone.
  world.Step();
  EXPECT_EQ(GameEvents::Get().onItemChanged.CountFor(ItemCodes::Soul), 0u);
}

// Switching by a held stack replaces the item before the new one is shown: the item heard before
// must still be let go, whichever way the widget is switched.
TEST_F(WidgetFixture, ResourceSwitchedToAnotherItemHearsOnlyTheNewOne) {
  Give(ItemCodes::Gem, 1);
  Give(ItemCodes::Soul, 1);
  const struct {
    const char* how;
    // The lambdas capture nothing and so convert to a plain function pointer, which lets one table
    // cover three overloads of SetItem.
    void (*to)(JUI_Resource&, int);
  } kCases[] = {
      {"by code", [](JUI_Resource& w, int code) { w.SetItem(code); }},
      {"by stack", [](JUI_Resource& w, int code) { w.SetItem(InventoryManager::Instance().GetEntry(code)); }},
      {"by stack and style",
       [](JUI_Resource& w, int code) {
         w.SetItem(InventoryManager::Instance().GetEntry(code), NumberStyle::Comma);
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.how);
    eng::SceneObject& o = Hidden(std::string("Resource ") + c.how);
    auto& widget = o.AddComponent<JUI_Resource>();
    widget.textAmount = &content::Label(o, "Amount", "");
    widget.itemCode = ItemCodes::Gem;
    o.SetActive(true);
    auto& items = GameEvents::Get().onItemChanged;
    ASSERT_EQ(items.CountFor(ItemCodes::Gem), 1u);
    c.to(widget, ItemCodes::Soul);
    EXPECT_EQ(items.CountFor(ItemCodes::Gem), 0u);
    EXPECT_EQ(items.CountFor(ItemCodes::Soul), 1u);
    // Clears a mark the switch itself may have left; otherwise the check on gems below could fail
    // for the wrong reason.
    world.Step();
    Give(ItemCodes::Gem, 5);
    EXPECT_FALSE(widget.isDirty) << "gems no longer mark it";
    // The next round expects exact listener counts again, so this widget has to be gone before it
    // starts.
    world->Destroy(&o);
    world.Step();
    EXPECT_EQ(items.CountFor(ItemCodes::Soul), 0u);
  }
}

TEST_F(WidgetFixture, RebornVariantsWriteTheirStyleAndWaitForAChange) {
  Give(ItemCodes::Gem, 1234567);
  eng::SceneObject& o = Hidden("Gems");
  auto& text = content::Label(o, "Amount", "");
  auto& widget = o.AddComponent<JUI_Resource>();
  widget.textAmount = &text;
  o.SetActive(true);
  widget.SetItem(InventoryManager::Instance().GetEntry(ItemCodes::Gem), NumberStyle::Normal);
  EXPECT_EQ(text.text(), NumberFormat::FormatByStyle(1234567, NumberStyle::Normal));
  // After activation with an item code, a step like this puts the amount in short form. A switch
  // by stack and style sends no such first notice, so the text must keep the style it was given.
  world.Step();
  EXPECT_FALSE(widget.isDirty) << "no immediate notification";
  EXPECT_EQ(text.text(), NumberFormat::FormatByStyle(1234567, NumberStyle::Normal));
}

TEST_F(WidgetFixture, ResourceBarShowsGemsFirst) {
  Give(ItemCodes::Gem, 42);
  eng::SceneObject& o = Hidden("UI_Resource");
  auto& widget = o.AddComponent<JUI_Resource>();
  widget.textAmount = &content::Label(o, "Amount", "");
  auto& bar = o.AddComponent<UI_Resource>();
  bar.ui_resource = &widget;
  o.SetActive(true);
  EXPECT_THAT(bar.resourceCodes, ElementsAre(ItemCodes::Gem, ItemCodes::Dia, ItemCodes::Soul));
  // SetUI gives the widget the first entry of resourceCodes, so the order of that list decides
  // what is shown.
  bar.SetUI();
  EXPECT_EQ(widget.item->itemCode, ItemCodes::Gem);
  EXPECT_EQ(widget.textAmount->text(), "42");
}

TEST_F(WidgetFixture, SceneMoveLoadsAtTheTouchOncePerPress) {
  content::RegisterCoreTemplates(world.world());
  std::vector<std::string> loaded;
  // Empty scenes will do, as the test watches the loads themselves through SceneLoaded.
  for (const char* name : {"Main", "Mine"}) world->RegisterScene(name, [](eng::World&, eng::Scene&) {});
  eng::Connection conn =
      world->SceneLoaded().Connect([&](eng::Scene& s, eng::LoadSceneMode) { loaded.push_back(s.name); });
  // Keeps the screen with its button alive through the boot and both later loads; it would
  // otherwise go with the scene it was spawned in.
  world->DontDestroyOnLoad(root);
  auto& scenes = world.Spawn("JSceneManager").AddComponent<JSceneManager>();
  scenes.mainScene = "Main";
  ASSERT_TRUE(world.RunUntil([] { return GameConfig::Get().bootFinished; }, 100));
  // Drops what was loaded during boot, so the count below covers the two presses alone.
  loaded.clear();
  auto& move = content::Picture(*root, "Move", {200, 200}).gameObject().AddComponent<Button_SceneMove>();
  move.SceneName = "Mine";
  ASSERT_TRUE(ui.Press("Screen/Move"));
  world.Step();
  EXPECT_TRUE(scenes.isLoading()) << "asked at the touch";
  ui.Release();
  move.OnPointerDown({});  // a second touch before the loading panel covers the button
  // A touch during a load is not dropped: two presses give two loads of the same scene. Waiting
  // for isLoading to end as well keeps the second one from being cut short.
  ASSERT_TRUE(world.RunUntil([&] { return loaded.size() == 2 && !scenes.isLoading(); }, 300));
  EXPECT_THAT(loaded, ElementsAre("Mine", "Mine"));
}

TEST_F(WidgetFixture, SideGradientsFollowTheScreensAspectAtCreation) {
  struct Case {
    int width, height;
    float x;
  };
  // Height over width is about 2.22, exactly 2 and about 1.78. The first screen is taller than 2
  // to 1 and gets the nearer 14.24; the other two get 17, which puts a ratio of exactly 2 on the
  // wide side.
  for (const Case c : {Case{1080, 2400, 14.24f}, Case{1080, 2160, 17}, Case{1080, 1920, 17}}) {
    SCOPED_TRACE(c.height);
    world->Screen().width = c.width;
    world->Screen().height = c.height;
    eng::SceneObject& left = world.Spawn("Left");
    eng::SceneObject& right = world.Spawn("Right");
    eng::SceneObject& holder = world.Spawn("Gradients");
    holder.SetActive(false);
    auto& gradient = holder.AddComponent<SideGradient>();
    gradient.SideGradient_Left = &left;
    gradient.SideGradient_Right = &right;
    // The gradients are placed on activation, so the screen size and both references have to be
    // set before this.
    holder.SetActive(true);
    EXPECT_EQ(left.transform().position(), (eng::Vector3{-c.x, 0.05f, -0.37f}));
    EXPECT_EQ(right.transform().position(), (eng::Vector3{c.x, 0.05f, -0.37f}));
    // This makes the ratio about 2.78, beyond the first case, so a gradient still following the
    // screen would be expected to leave 17 in the other two.
    world->Screen().height = 3000;
    world.Step();
    EXPECT_EQ(left.transform().position().x, -c.x) << "not updated later";
    for (eng::SceneObject* o : {&left, &right, &holder}) world->Destroy(o);
    world.Step();
  }
}

TEST_F(WidgetFixture, TextChangerConvertsOnceAndRemovesItself) {
  eng::SceneObject& o = Hidden("Label");
  // An unusual size, to show that the rect survives the exchange of one text component for
  // another.
  eng::RectTransform::Of(o).SetSizeDelta({321, 45});
  auto& plain = o.AddComponent<eng::Text>();
  plain.SetText("용병 레벨");
  plain.SetFontSize(28);
  plain.SetAutoSize(true);
  plain.SetColor({1, 0, 0, 1});
  o.AddComponent<eng::OutlineEffect>();
  o.AddComponent<TextChanger>();
  // The whole conversion happens inside this call. The checks follow without a step, so the plain
  // text, its outline and the changer itself must already be gone.
  o.SetActive(true);
  EXPECT_TRUE(world.log().Contains(TextChanger::kConverting));
  EXPECT_EQ(o.GetComponent<eng::Text>(), nullptr);
  EXPECT_EQ(o.GetComponent<eng::OutlineEffect>(), nullptr);
  EXPECT_EQ(o.GetComponent<TextChanger>(), nullptr);
  auto* styled = o.GetComponent<eng::StyledText>();
  ASSERT_NE(styled, nullptr);
  EXPECT_EQ(styled->text(), "용병 레벨");
  EXPECT_EQ(styled->fontSize(), 28);
  EXPECT_TRUE(styled->autoSize());
  EXPECT_EQ(styled->minFontSize(), 8);
  EXPECT_EQ(styled->color(), (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(styled->alignment(),
            (eng::TextAlignment{eng::HorizontalAlignment::Center, eng::VerticalAlignment::Middle}));
  EXPECT_EQ(eng::RectTransform::Of(o).sizeDelta(), (eng::Vector2{321, 45}));

  eng::SceneObject& bare = Hidden("Bare");
  bare.AddComponent<TextChanger>();
  // With no text to convert, the changer still removes itself and adds no styled text.
  bare.SetActive(true);
  EXPECT_EQ(bare.GetComponent<TextChanger>(), nullptr);
  EXPECT_EQ(bare.GetComponent<eng::StyledText>(), nullptr);
  world.Step();
}

TEST_F(WidgetFixture, LockScrollHoldsItsListWhilePressed) {
  eng::SceneObject& list = content::Box(*root, "List", {600, 800});
  auto& scroll = list.AddComponent<eng::ScrollView>();
  scroll.SetEnabled(false);  // switched off by other code before the press
  auto& lock_a =
      content::Picture(list, "A", {200, 100}, {0, 200}).gameObject().AddComponent<JUI_LockScroll>();
  lock_a.lockScroll = &scroll;
  content::Picture(list, "B", {200, 100}, {0, -200}).gameObject().AddComponent<JUI_LockScroll>().lockScroll =
      &scroll;
  // Its lockScroll stays null, so the click on it further down has to pass without touching the
  // list.
  content::Picture(list, "Free", {200, 100}, {0, 0}).gameObject().AddComponent<JUI_LockScroll>();
  ASSERT_TRUE(ui.Press("Screen/List/A"));
  world.Step();
  EXPECT_FALSE(scroll.enabled());
  // A release does not bring back the state from before the press: the list was off then and is
  // switched on now. Code that turns a list off for its own reasons loses that setting at the next
  // release.
  ui.Release();
  world.Step();
  EXPECT_TRUE(scroll.enabled()) << "every release enables it";
  // The list is enabled this time, so this press proves that the lock switches it off; at A it was
  // off already.
  ASSERT_TRUE(ui.Press("Screen/List/B"));
  world.Step();
  EXPECT_FALSE(scroll.enabled());
  ui.Release();
  world.Step();
  EXPECT_TRUE(scroll.enabled());
  ASSERT_TRUE(ui.Click("Screen/List/Free"));
  world.Step();
  EXPECT_TRUE(scroll.enabled());
}

TEST_F(WidgetFixture, ToggleNameShowsItsEffectsWhileOff) {
  std::vector<eng::SceneObject*> effects;
  eng::SceneObject& holder = Hidden("Names");
  auto& toggle = holder.AddComponent<ToggleName>();
  for (int i = 0; i < 3; ++i) {  // fewer than four: the ones present are switched
    effects.push_back(&Hidden("Effect" + std::to_string(i)));
    toggle.nameEffectText.push_back(effects.back());
  }
  holder.SetActive(true);
  // The effects were made inactive, so finding them active after this shows that the toggle
  // applies its off state when it starts, without waiting for a change.
  world.Step();
  for (auto* e : effects) EXPECT_TRUE(e->activeSelf());
  // The flag works in reverse: on hides the effects and off shows them.
  toggle.ToggleChanged(true);
  for (auto* e : effects) EXPECT_FALSE(e->activeSelf());
  toggle.ToggleChanged(false);
  for (auto* e : effects) EXPECT_TRUE(e->activeSelf());
}

TEST_F(WidgetFixture, CopyRectTakesTheSourcesCurrentRectEachTimeItIsShown) {
  auto& source = eng::RectTransform::Of(content::Box(*root, "Source", {300, 200}, {40, 50}));
  eng::SceneObject& copy = Hidden("Copy");
  copy.AddComponent<JCopyRectTransform>().originalRectTransform = &source;
  copy.SetActive(true);
  auto& rect = eng::RectTransform::Of(copy);
  EXPECT_EQ(rect.sizeDelta(), (eng::Vector2{300, 200}));
  EXPECT_EQ(rect.anchoredPosition(), (eng::Vector2{40, 50}));
  // The copy is hidden while the source changes, so the new anchors, pivot, position and size can
  // reach it no earlier than the next activation.
  copy.SetActive(false);
  source.SetAnchors({0, 0}, {0, 0});
  source.SetPivot({0, 1});
  source.SetAnchoredPosition({10, -20});
  source.SetSizeDelta({64, 32});
  copy.SetActive(true);
  EXPECT_EQ(rect.anchorMin(), (eng::Vector2{0, 0}));
  EXPECT_EQ(rect.pivot(), (eng::Vector2{0, 1}));
  EXPECT_EQ(rect.sizeDelta(), (eng::Vector2{64, 32}));
  // Both objects hang under the same root, so equal anchors, pivot and offset must also give equal
  // world positions.
  EXPECT_EQ(rect.transform().position(), source.transform().position());
}

}  // namespace
}  // namespace game
