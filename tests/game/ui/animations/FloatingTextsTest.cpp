// The gain texts that slide away, their binding to one item, the pulsing alert mark and the item pop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestWorld.h"
#include "game/content/Content.h"
#include "game/content/ShellContent.h"
#include "game/content/UiBuild.h"
#include "game/core/JObjectManager.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameEvents.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemChange.h"
#include "game/data/save/SoundCodes.h"
#include "game/managers/GameManager.h"
#include "game/ui/animations/AlertAnimation.h"
#include "game/ui/animations/ItemPop.h"
#include "game/ui/animations/UI_SlideTextAwayDisplay.h"
#include "game/ui/animations/UI_SlideTextAwayDisplay_Item.h"

namespace game {
namespace {

// Tick-exact frames (250,000 ticks), so the pulse's times fall on frame ends.
constexpr double kFrame = 0.025;
// Just a code for the binding to listen to; the next code up serves as the item it must ignore.
constexpr int32_t kBoundItem = 9;

// The raw value whose integer draw in [0, width) is `index`.
uint32_t RawFor(int index, int width) {
  // Widened to 64 bits before the shift, which would otherwise lose the index. The index has to be
  // below width for the result to fit 32 bits.
  const uint64_t scaled = uint64_t{static_cast<uint32_t>(index)} << 32;
  // Rounds up to the smallest raw value that draws the index, the draw being raw × width / 2^32.
  // For index 2 of 5 that is 1717986919; times 5 it just passes 2 × 2^32, while the rounded-down
  // 1717986918 would draw 1.
  return static_cast<uint32_t>(scaled / width + (scaled % width ? 1 : 0));
}

struct FloatingFixture : testing::Test {
  eng::TestWorld world;
  eng::SceneObject* canvas = nullptr;

  FloatingFixture() {
    canvas = &world.Spawn("Canvas");
    content::MakeCanvas(*canvas, 0);
  }
  // Rounds to the nearest whole frame: 0.25 s is 10 frames. Without the added half, a quotient
  // just below 10 would be cut to 9.
  void Run(double seconds) { world.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
};

// ---------------------------------------------------------------- slide displays

struct SlideTextTest : FloatingFixture {
  UI_SlideTextAwayDisplay* display = nullptr;
  eng::RectTransform* group = nullptr;
  eng::Image* icon = nullptr;
  eng::TextBase* label = nullptr;
  // Icon and text differ in colour and alpha, so the tests can tell whether each one fades from,
  // and returns to, its own.
  const eng::Color kIconColor{1, 0.5f, 0.25f, 1};
  const eng::Color kTextColor{0.2f, 1, 0.4f, 0.9f};

  // A display and its group made hidden, so that the fields are set before creation.
  eng::SceneObject& MakeDisplay(const std::string& name) {
    eng::SceneObject& holder = content::Box(*canvas, name, {200, 80});
    holder.SetActive(false);
    eng::SceneObject& moving = content::Box(holder, "Group", {200, 80});
    group = &eng::RectTransform::Of(moving);
    icon = &content::Picture(moving, "Icon", {40, 40}, {-60, 0});
    icon->SetColor(kIconColor);
    label = &content::Label(moving, "Text", "", {150, 60}, {30, 0});
    label->SetColor(kTextColor);
    display = &holder.AddComponent<UI_SlideTextAwayDisplay>();
    display->parentRect = group;
    display->itemImage = icon;
    display->text = label;
    return holder;
  }
  bool GroupShown() const { return group->gameObject().activeSelf(); }
};

TEST_F(SlideTextTest, PlayMovesTheGroupThenFadesIconAndTextAndStaysShown) {
  // The timeline is the same both ways: half a second of movement to 50 up or down, then half a
  // second of fading. The checks fall at the middle and end of each half.
  const struct {
    UI_SlideTextAwayDisplay::SlideDirection direction;
    float end_y;
  } kCases[] = {{UI_SlideTextAwayDisplay::SlideDirection::Up, 50},
                {UI_SlideTextAwayDisplay::SlideDirection::Down, -50}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.end_y);
    eng::SceneObject& holder = MakeDisplay("Display");
    holder.SetActive(true);
    EXPECT_FALSE(GroupShown()) << "hidden until the first play";
    display->PlayAnmation("+1,500", c.direction);
    EXPECT_TRUE(GroupShown());
    EXPECT_EQ(label->text(), "+1,500");
    Run(0.25);
    // Strictly between start and end, so a jump straight to the end position would fail.
    EXPECT_GT(std::abs(group->anchoredPosition().y), 1.0f);
    EXPECT_LT(std::abs(group->anchoredPosition().y), 50.0f);
    EXPECT_FLOAT_EQ(icon->color().a, kIconColor.a) << "no fade during the move";
    Run(0.25);
    EXPECT_NEAR(group->anchoredPosition().y, c.end_y, 1e-4);
    Run(0.25);
    EXPECT_GT(icon->color().a, 0.0f);
    EXPECT_LT(icon->color().a, 1.0f);
    EXPECT_GT(label->color().a, 0.0f);
    // The text starts at alpha 0.9, so its fade is measured against that and not against 1.
    EXPECT_LT(label->color().a, kTextColor.a);
    Run(0.25);
    EXPECT_FLOAT_EQ(icon->color().a, 0);
    EXPECT_FLOAT_EQ(label->color().a, 0);
    EXPECT_FLOAT_EQ(icon->color().r, kIconColor.r) << "only the alpha fades";
    // Long after the fade nothing hides the group or moves it back; only another play resets it.
    Run(1);
    EXPECT_TRUE(GroupShown()) << "transparent, still shown";
    EXPECT_NEAR(group->anchoredPosition().y, c.end_y, 1e-4);
    // Removed within its case, since the next one builds a display of the same name.
    world->Destroy(&holder);
    world.Step();
  }
}

TEST_F(SlideTextTest, AReplayRestartsFromTheCentreWithFullColours) {
  MakeDisplay("Display").SetActive(true);
  display->PlayAnmation("+1", UI_SlideTextAwayDisplay::SlideDirection::Up);
  Run(0.2);
  // Where the first move stands after 0.2 s; the replay is measured against this height.
  const float first_y = group->anchoredPosition().y;
  ASSERT_GT(first_y, 10.0f);
  display->PlayAnmation("+2", UI_SlideTextAwayDisplay::SlideDirection::Up);
  // Checked before any frame runs, so the reset happens inside the play call itself.
  EXPECT_EQ(group->transform().localPosition(), eng::Vector3::Zero());
  EXPECT_EQ(icon->color(), kIconColor);
  EXPECT_EQ(label->color(), kTextColor);
  EXPECT_EQ(label->text(), "+2");
  // One frame into the new move the group has to be lower than before. A first move still running
  // would have carried it further up.
  world.Step(kFrame);
  EXPECT_LT(group->anchoredPosition().y, first_y) << "the first move was killed";
  // With the frame above this makes 0.525 s, just past the end of the move; the next half second
  // takes it past the fade.
  Run(0.5);
  EXPECT_NEAR(group->anchoredPosition().y, 50, 1e-4);
  Run(0.5);
  EXPECT_FLOAT_EQ(label->color().a, 0);
}

TEST_F(SlideTextTest, ABoundItemShowsItsGainsAndSpendsOnly) {
  eng::SceneObject& holder = MakeDisplay("Display");
  eng::SceneObject& binder_object = content::Box(*canvas, "Binding", {10, 10});
  // Hidden while its fields are set, because the binding checks them when it is first shown.
  binder_object.SetActive(false);
  auto& binding = binder_object.AddComponent<UI_SlideTextAwayDisplay_Item>();
  binding.slideTextAwayDisplay = display;
  binding.targetItemCode = kBoundItem;
  // The display is shown before the binding that plays it.
  holder.SetActive(true);
  binder_object.SetActive(true);
  // A gain gets a plus and a spend a minus, each after a leading space and with thousands
  // separators; a spend of 0 still plays as -0. Other results and other items leave the text
  // alone.
  const struct {
    int32_t code;
    double amount;
    ItemChangeResult result;
    const char* shown;  // null: nothing played
  } kCases[] = {
      {kBoundItem, 1500, ItemChangeResult::INSERT, " +1,500"},
      {kBoundItem, 0, ItemChangeResult::USE, " -0"},
      {kBoundItem, 1234567, ItemChangeResult::USE, " -1,234,567"},
      {kBoundItem, 5, ItemChangeResult::NONE, nullptr},
      {kBoundItem, 5, ItemChangeResult::NOT_ENOUGH, nullptr},
      {kBoundItem + 1, 5, ItemChangeResult::INSERT, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.amount << " " << static_cast<int>(c.result));
    // A marker text, so that an event which plays nothing can be told from one which plays the
    // same text again.
    label->SetText("before");
    GameEvents::Get().onItemChanged.Invoke(
        c.code, ItemChange(nullptr, ItemAmount(c.code, c.amount, false), c.result));
    EXPECT_EQ(label->text(), c.shown ? c.shown : "before");
  }
  // The wallet's own change event reaches it too.
  InventoryManager::Instance().Insert(ItemAmount(kBoundItem, 1500, false));
  EXPECT_EQ(label->text(), " +1,500");
  Run(0.25);
  EXPECT_GT(group->anchoredPosition().y, 1.0f) << "played sliding up";
}

TEST_F(SlideTextTest, ABindingWithoutDisplayOrCodeLogsAndListensToNothing) {
  // One binding lacks its display and the other its item code; each logs its own message, ending
  // in the object's name.
  const struct {
    bool with_display;
    int32_t code;
    std::string error;
  } kCases[] = {{false, kBoundItem, std::string(UI_SlideTextAwayDisplay_Item::kMissingDisplay) + "Binding"},
                {true, UI_SlideTextAwayDisplay_Item::kNoItemCode,
                 std::string(UI_SlideTextAwayDisplay_Item::kMissingCode) + "Binding"}};
  EXPECT_EQ(std::string(UI_SlideTextAwayDisplay_Item::kMissingCode), "아이템 코드를 지정해야함 이름 : ");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.error);
    eng::SceneObject& holder = MakeDisplay("Display");
    holder.SetActive(true);
    eng::SceneObject& binder_object = content::Box(*canvas, "Binding", {10, 10});
    binder_object.SetActive(false);
    auto& binding = binder_object.AddComponent<UI_SlideTextAwayDisplay_Item>();
    if (c.with_display) binding.slideTextAwayDisplay = display;
    binding.targetItemCode = c.code;
    // Taken right before the binding is shown, so that an equal count afterwards means it added no
    // listener.
    const size_t before = GameEvents::Get().onItemChanged.allKeyListeners.size();
    binder_object.SetActive(true);
    EXPECT_TRUE(world.log().Contains(c.error));
    EXPECT_EQ(GameEvents::Get().onItemChanged.allKeyListeners.size(), before);
    world->Destroy(&holder);
    world->Destroy(&binder_object);
    world.Step();
  }
}

// ---------------------------------------------------------------- alert mark

struct AlertTest : FloatingFixture {
  AlertAnimation* alert = nullptr;
  eng::SceneObject* mark = nullptr;
  AlertTest() {
    mark = &content::Box(*canvas, "Alert", {50, 50});
    mark->SetActive(false);
    // The rest scale is 0.7 and not 1, so a pulse that returned to a fixed scale of 1 would show.
    // It is set before the mark is first active.
    mark->transform().SetLocalScale({0.7f, 0.7f, 0.7f});
    alert = &mark->AddComponent<AlertAnimation>();
    world->SetTimeScale(0);  // the pulse runs on real time
  }
  // Reads x alone; the pulse test checks once that y follows it.
  float Scale() const { return mark->transform().localScale().x; }
};

TEST_F(AlertTest, PulsesThroughItsStepsInA2Point4SecondLoopOnRealTime) {
  mark->SetActive(true);
  // (time since the show, scale)
  const struct {
    // Down to half the rest scale at 0.2 s, up to 1.2 times it at 0.5 s, held until 0.65 s, back
    // at rest by 0.9 s and still until 2.4 s. The last two rows are the first two moved on by 2.4
    // s, which proves the loop.
    double at;
    float scale;
  } kSteps[] = {{0.2, 0.35f}, {0.5, 0.84f}, {0.65, 0.84f}, {0.9, 0.7f},
                {2.4, 0.7f},  {2.6, 0.35f}, {2.9, 0.84f}};
  double now = 0;
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.at);
    // The times count from the show, so only the distance to the last step is run: from 0.5 to
    // 0.65 that is 6 frames.
    Run(step.at - now);
    now = step.at;
    EXPECT_NEAR(Scale(), step.scale, 1e-4);
  }
  EXPECT_EQ(mark->transform().localScale().y, mark->transform().localScale().x) << "uniform";
}

TEST_F(AlertTest, HiddenMidPulseItIsBackAtRestAndStartsAgainWhenShown) {
  mark->SetActive(true);
  Run(0.1);
  // Makes sure the pulse is well under way, otherwise finding the rest scale below would prove
  // nothing.
  ASSERT_LT(Scale(), 0.7f - 0.05f);
  mark->SetActive(false);
  // The reset comes with the hiding itself, before any frame runs.
  EXPECT_FLOAT_EQ(Scale(), 0.7f);
  // A pulse that went on while hidden would have moved the scale by now.
  Run(1);
  EXPECT_FLOAT_EQ(Scale(), 0.7f);
  mark->SetActive(true);
  Run(0.2);
  EXPECT_NEAR(Scale(), 0.35f, 1e-4) << "a new pulse from its beginning";
}

// ---------------------------------------------------------------- item pop

struct ItemPopTest : testing::Test {
  eng::TestWorld world;
  GameManager* manager = nullptr;
  JObjectManager* pool = nullptr;

  ItemPopTest() {
    content::RegisterContent(world.world());
    // The pop looks at the game manager's current scene, so there has to be one even without a
    // scene loaded.
    manager = &content::BuildGameManager(world.world());
    pool = JObjectManager::Instance();
    eng::SceneObject* proto = world->LoadTemplate(std::string(content::kMineFolder) + content::kItemPopName);
    pool->RegistObject(content::kItemPopName, *proto, 0);
    JSoundManager* sound = JSoundManager::Instance();
    // Every pick-up sound gets a clip of its own, so whichever is chosen can be recognised by
    // name.
    for (int32_t code : SoundCodes::pickupSounds)
      sound->RegistAudio(code,
                         eng::AudioClip::Register(world.world(), "Test/pop" + std::to_string(code), 0.2f));
  }
  eng::SceneObject& Take() { return *pool->GetObject(content::kItemPopName); }
  // Counts from the start of the world, so a test with several pops compares against a running
  // total.
  int PopSounds() { return world->System<eng::AudioSystem>().Count(eng::AudioEventKind::kOneShot); }
  std::string LastSound() {
    const auto& events = world->System<eng::AudioSystem>().Events();
    // Walks backwards to the newest one-shot; an empty string means none was played.
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->kind == eng::AudioEventKind::kOneShot) return std::string(it->clip);
    return "";
  }
};

TEST_F(ItemPopTest, InTheMineItIsThrownWithAKickAndSpinAndReturnsWithASound) {
  // Set before the pop is activated, as it decides then whether to throw itself.
  manager->sceneNow = SceneKind::MINE;
  // Kicks drawn from -2..2; 0 reads as 2.
  const struct {
    int a_draw, b_draw;
    float a, b;
  } kCases[] = {{-2, 0, -2, 2}, {0, 2, 2, 2}, {-1, 1, -1, 1}};
  int sounds = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.a_draw << " " << c.b_draw);
    eng::SceneObject& pop = Take();
    // Counted after the pop was taken, so its return shows as exactly one more.
    const size_t idle = pool->IdleCount(content::kItemPopName);
    auto* body = pop.GetComponent<eng::Rigidbody>();
    // Leftover motion as a reused pop may have it. The 7s have to vanish, while the spin of 1 is
    // kept and added to.
    body->SetVelocity({7, 7, 7});
    body->SetAngularVelocity({1, 1, 1});
    // Moves a kick of -2..2 to an index of 0..4: -2 becomes 0 and 2 becomes 4. Scripted before the
    // activation, which makes the draws.
    world->CosmeticRandom().Script({RawFor(c.a_draw + 2, 5), RawFor(c.b_draw + 2, 5)});
    pop.SetActive(true);
    EXPECT_EQ(body->velocity(), (eng::Vector3{c.a, 10, c.b})) << "velocity cleared, then the impulse";
    // For the kicks -2 and 2 this is (-9, 1, 11): five times each kick on top of the spin left
    // from before.
    EXPECT_EQ(body->angularVelocity(), (eng::Vector3{1 + 5 * c.a, 1, 1 + 5 * c.b})) << "the spin adds up";
    // Both scripted values were used up, one for each kick.
    EXPECT_EQ(world->CosmeticRandom().ScriptedLeft(), 0u);
    // 0.68 s and then 0.72 s lie on either side of the 0.7 s after which the pop returns.
    world.RunFor(0.68);
    EXPECT_TRUE(pop.activeSelf());
    EXPECT_EQ(PopSounds(), sounds);
    world.RunFor(0.04);
    EXPECT_FALSE(pop.activeSelf()) << "back in its pool after 0.7 s";
    EXPECT_EQ(pool->IdleCount(content::kItemPopName), idle + 1);
    EXPECT_EQ(PopSounds(), ++sounds) << "one of the pick-up sounds";
    // The sound is picked at random, so any of the three clips will do.
    EXPECT_THAT(LastSound(), testing::AnyOf("pop1", "pop2", "pop3"));
  }
}

TEST_F(ItemPopTest, OutsideTheMineItStaysStillAndOut) {
  for (SceneKind kind : {SceneKind::TOWN, SceneKind::LOGIN, SceneKind::BOSS}) {
    SCOPED_TRACE(static_cast<int>(kind));
    manager->sceneNow = kind;
    eng::SceneObject& pop = Take();
    auto* body = pop.GetComponent<eng::Rigidbody>();
    // Without this the pop would fall during the two seconds below.
    body->SetUseGravity(false);
    const uint64_t draws = world->CosmeticRandom().DrawCount();
    pop.SetActive(true);
    EXPECT_EQ(body->velocity(), eng::Vector3::Zero());
    // No kick is drawn outside the mine, so the random sequence is not moved on either.
    EXPECT_EQ(world->CosmeticRandom().DrawCount(), draws);
    // Well past the 0.7 s after which a pop in the mine goes back.
    world.RunFor(2);
    EXPECT_TRUE(pop.activeSelf()) << "not returned by itself";
    EXPECT_EQ(PopSounds(), 0);
    // Since it does not go back by itself, the test returns it before the next scene kind takes
    // one.
    pool->ReturnObject(&pop);
  }
}

}  // namespace
}  // namespace game
