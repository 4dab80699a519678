// The sale's icon bursts and their holder, UI_Animations, which shows the equipment box manager's sales.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/testing/TestWorld.h"
#include "game/content/ShellContent.h"
#include "game/content/UiBuild.h"
#include "game/data/equipment/EquipBoxViews.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/animations/ItemSellAnimation.h"
#include "game/ui/animations/UI_Animations.h"

namespace game {
namespace {

// Tick-exact frames (250,000 ticks), so the bounce times fall on frame ends.
constexpr double kFrame = 0.025;
// Raw 32-bit generator outputs at the two ends. For a draw over `width` values the lowest gives
// index 0 and the highest gives index width - 1, so a test can pin either end without knowing the
// width.
constexpr uint32_t kLowest = 0;
constexpr uint32_t kHighest = 0xFFFFFFFFu;

// The raw value whose integer draw in [0, width) is `index`.
uint32_t RawFor(int index, int width) {
  // Widened to 64 bits before the shift, because any index above 0 moved up by 32 bits no longer
  // fits in 32.
  const uint64_t scaled = uint64_t{static_cast<uint32_t>(index)} << 32;
  // Rounded up, since the draw computes raw * width / 2^32 and drops the fraction. For index 1 of
  // 3 the quotient is 1431655765.33; 1431655765 would still draw 0, while 1431655766 draws 1.
  return static_cast<uint32_t>(scaled / width + (scaled % width ? 1 : 0));
}

// Two calls with the same name still give two distinct objects, and the sprite test compares by
// pointer.
eng::SpritePtr Sprite(const std::string& name) {
  return std::make_shared<const eng::Sprite>(eng::Sprite{name, "", {64, 64}});
}

// The raw draws of one burst of `count` icons: the count, then per icon the height, the spread, the
// sprite, the second height, the start height and the bounce count; every other draw is the lowest.
std::vector<uint32_t> Burst(int count, uint32_t sprite = kLowest, uint32_t bounces = kLowest) {
  // `count` has to lie between kMinIcons and kMinIcons + 2. One more would give index 3 of 3,
  // whose raw value of 2^32 wraps to 0 and asks for the smallest burst instead.
  std::vector<uint32_t> raw = {RawFor(count - ItemSellAnimation::kMinIcons, 3)};
  // The script is positional: one value for the count and six per icon, so 31 for a burst of five.
  // A new draw in the animation, or a changed order, shifts every value after it and has to be
  // matched here.
  for (int i = 0; i < count; ++i)
    raw.insert(raw.end(), {kLowest, kLowest, sprite, kLowest, kLowest, bounces});
  return raw;
}

// Builds one burst holder on a canvas and plays it with scripted draws. A test calls Make first,
// because the pointers below are null until then, and may call it again after destroying the
// holder.
struct SellFixture : testing::Test {
  eng::TestWorld world;
  eng::SceneObject* canvas = nullptr;
  ItemSellAnimation* burst = nullptr;
  eng::Image* icon = nullptr;
  eng::Transform* landing = nullptr;
  // Unequal channels, so an icon put back to plain white or to another icon's colour fails the
  // comparison in ExpectAllBack.
  const eng::Color kStart{0.9f, 0.8f, 0.7f, 1};
  eng::SpritePtr a = Sprite("A"), b = Sprite("B"), c = Sprite("C");

  SellFixture() {
    canvas = &world.Spawn("Canvas");
    content::MakeCanvas(*canvas, 0);
  }
  // The burst made hidden, so that its fields are set before its creation.
  void Make(std::vector<eng::SpritePtr> sprites, int bounce_count = 2) {
    eng::SceneObject& holder = content::Box(*canvas, "Sell", {100, 100}, {0, -300});
    holder.SetActive(false);
    icon = &content::Picture(holder, "Icon", {60, 60});
    icon->SetColor(kStart);
    // The template stays hidden, so Flying counts only icons that a burst has switched on.
    icon->gameObject().SetActive(false);
    // Stands on the canvas and not in the holder, so destroying the holder leaves it there and the
    // next Make adds another.
    landing = &content::Box(*canvas, "Landing", {10, 10}, {100, -800}).transform();
    burst = &holder.AddComponent<ItemSellAnimation>();
    burst->imageObject = icon;
    burst->sprites = std::move(sprites);
    burst->sellBoxPosition = landing;
    burst->BounceCount = bounce_count;
    holder.SetActive(true);
  }
  void Play(const std::vector<uint32_t>& raw) {
    world->CosmeticRandom().Script(raw);
    burst->PlayAnimation();
    // Nothing left over proves that the burst took at least as many draws as Burst wrote, which
    // guards the positional script against a dropped draw.
    EXPECT_EQ(world->CosmeticRandom().ScriptedLeft(), 0u);
    world->CosmeticRandom().ClearScript();
  }
  // Reads the pool from the scene: the copies are siblings of the template, so the template's
  // parent lists them all, the template included.
  std::vector<eng::Image*> Icons() const {
    std::vector<eng::Image*> icons;
    for (eng::SceneObject* child : icon->gameObject().parent()->children())
      if (auto* image = child->GetComponent<eng::Image>()) icons.push_back(image);
    return icons;
  }
  std::vector<eng::Image*> Flying() const {
    std::vector<eng::Image*> flying;
    for (eng::Image* image : Icons())
      if (image->gameObject().activeSelf()) flying.push_back(image);
    return flying;
  }
  // Adding 0.5 rounds to the nearest frame. A quotient that comes out just under a whole number
  // would otherwise lose a frame to the cast.
  void Run(double seconds) { world.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  // An icon is back when it is free in the pool, hidden, and has its faded colour restored; a
  // missing colour reset would show only in the next burst.
  void ExpectAllBack(size_t icons) {
    EXPECT_EQ(burst->FreeIconCount(), icons);
    for (eng::Image* image : Icons()) {
      EXPECT_FALSE(image->gameObject().activeSelf());
      EXPECT_EQ(image->color(), kStart);
    }
  }
};

TEST_F(SellFixture, TheFirstBurstCopiesTheTemplateWithOneSpareAndEveryIconComesBack) {
  Make({a, b});
  EXPECT_EQ(burst->StartColor(), kStart);
  Play(Burst(5));
  EXPECT_EQ(burst->IconCount(), 6u) << "the template and five copies";
  EXPECT_EQ(Icons().size(), 6u) << "the copies sit beside the template";
  EXPECT_EQ(Flying().size(), 5u);
  EXPECT_EQ(burst->FreeIconCount(), 1u);
  Run(2);
  ExpectAllBack(6);
}

// The pool grows until one icon is still free after the burst. With one free and seven wanted, 7 -
// 1 + 1 = 7 are made: 6 become 13, of which 5 + 7 fly and 1 is free. The third burst makes 6 in
// the same way, giving 19.
TEST_F(SellFixture, AnOverlappingBurstTakesTheFreeIconsAndMakesOnlyTheMissingOnes) {
  Make({a, b});
  const struct {
    int count;
    size_t icons_after, free_after;
  } kBursts[] = {{5, 6, 1}, {7, 13, 1}, {6, 19, 1}};
  for (const auto& step : kBursts) {
    SCOPED_TRACE(step.count);
    Play(Burst(step.count));
    EXPECT_EQ(burst->IconCount(), step.icons_after);
    EXPECT_EQ(burst->FreeIconCount(), step.free_after);
    // Far shorter than a flight, so the earlier bursts are still in the air when the next one asks
    // for icons.
    Run(0.1);
  }
  Run(2);
  ExpectAllBack(19);
  Play(Burst(7));
  EXPECT_EQ(burst->IconCount(), 19u) << "a burst within the pool makes nothing";
}

// The jump lands at 0.5 s. The first bounce rises and falls in 0.15 s each, ending at 0.8 s; the
// second takes 0.075 s each way, ending at 0.95 s. The fade starts with the last down move at
// 0.875 s and ends at 1.375 s.
TEST_F(SellFixture, AnIconJumpsBouncesTwiceAndFadesFromTheLastDownMove) {
  Make({a, b});
  Play(Burst(5));
  eng::Image* flying = Flying().front();
  // Lowest draws: a jump of 125 (half of 250), a spread of -200, bounces of 25 and 12.5.
  const eng::Vector3 target = landing->position() + eng::Vector3{-200, 0, 0};
  EXPECT_FLOAT_EQ(flying->transform().localPosition().y, -50) << "starts 50 below its button";
  const struct {
    double at;
    float height;
    bool fading;
  } kSteps[] = {{0.5, 0, false},       {0.65, 25, false}, {0.8, 0, false},
                {0.875, 12.5f, false}, {0.95, 0, true},   {1.35, 0, true}};
  double now = 0;
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.at);
    // The table holds times since the burst, so only the difference to the previous step is run.
    Run(step.at - now);
    now = step.at;
    const eng::Vector3 at = flying->transform().position();
    EXPECT_NEAR(at.x, target.x, 0.01);
    EXPECT_NEAR(at.y, target.y + step.height, 0.01);
    if (step.fading) {
      EXPECT_LT(flying->color().a, kStart.a);
      EXPECT_GT(flying->color().a, 0.0f);
    } else {
      EXPECT_FLOAT_EQ(flying->color().a, kStart.a);
    }
    EXPECT_TRUE(flying->gameObject().activeSelf());
  }
  // From 1.35 s to 1.4 s, across the end of the fade at 1.375 s.
  Run(0.05);
  EXPECT_FALSE(flying->gameObject().activeSelf()) << "the fade ends 0.5 s after the last down move";
  EXPECT_EQ(flying->color(), kStart);
}

TEST_F(SellFixture, WithoutBouncesTheIconLandsAndFadesWithTheJump) {
  // BounceCount 0 draws 0 or -1 bounces; BounceCount 1 draws 1 or 0. One bounce ends its down move
  // at 0.8 s and its fade, begun with that move at 0.65 s, at 1.15 s.
  const struct {
    int bounce_count;
    uint32_t draw;
    double hidden_after;
  } kCases[] = {{0, kLowest, 0.525}, {0, kHighest, 0.525}, {1, kHighest, 0.525}, {1, kLowest, 1.175}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.bounce_count << " " << c.draw);
    Make({a, b}, c.bounce_count);
    Play(Burst(5, kLowest, c.draw));
    // Each case is checked on both sides of its end: the one-bounce icon still flies at 1.125 s
    // and is gone at 1.175 s, around the expected 1.15 s.
    Run(c.hidden_after - 0.05);
    EXPECT_EQ(Flying().size(), 5u);
    Run(0.05);
    EXPECT_TRUE(Flying().empty());
    ExpectAllBack(6);
    // The next case needs a pool that starts from its template alone, or the count of six would
    // not hold.
    world->Destroy(&burst->gameObject());
    world.Step();
  }
}

// The draw covers at most the first two sprites: the highest draw over three gives b and never c,
// and over a single sprite it can give only a.
TEST_F(SellFixture, TheSpriteIsTheFirstOrSecondAsFarAsThereAreAny) {
  const struct {
    std::vector<eng::SpritePtr> sprites;
    uint32_t draw;
    const eng::Sprite* want;  // null: no burst at all
  } kCases[] = {
      {{a, b, c}, kLowest, a.get()}, {{a, b, c}, kHighest, b.get()}, {{a, b}, kHighest, b.get()},
      {{a}, kHighest, a.get()},      {{}, kHighest, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.sprites.size() << " " << c.draw);
    Make(c.sprites);
    if (!c.want) {
      // Play does not fit here, as its script would be left over. An unchanged draw count shows
      // that the burst gives up before drawing anything.
      const uint64_t draws = world->CosmeticRandom().DrawCount();
      burst->PlayAnimation();
      EXPECT_EQ(world->CosmeticRandom().DrawCount(), draws);
      EXPECT_TRUE(Flying().empty());
      EXPECT_EQ(burst->IconCount(), 1u);
      EXPECT_TRUE(world.log().Contains(std::string(ItemSellAnimation::kNoSprites) + "Sell"));
    } else {
      Play(Burst(5, c.draw));
      ASSERT_EQ(Flying().size(), 5u);
      for (eng::Image* image : Flying()) EXPECT_EQ(image->sprite().get(), c.want);
    }
    world->Destroy(&burst->gameObject());
    world.Step();
  }
}

// ---------------------------------------------------------------- the sale on UI_Animations

struct SaleTest : testing::Test {
  eng::TestWorld world;
  EquipItemManager equipment;
  UI_Animations* animations = nullptr;
  eng::SceneObject* detail = nullptr;

  SaleTest() {
    eng::SceneObject& root = world.Spawn("UI_Manager");
    content::MakeCanvas(root, 0);
    auto& manager = root.AddComponent<UI_Manager>();
    detail = &content::Box(root, "UI_WeaponBox_Detail", {10, 10});
    manager.UI_WeaponBox_Detail = &detail->AddComponent<eng::Image>();
    animations = &content::BuildUiAnimations(root);
    manager.UI_Animations = animations;
  }
  std::string Text(const eng::Ref<UI_SlideTextAwayDisplay>& display) { return display->text->text(); }
  bool Flying(const eng::Ref<ItemSellAnimation>& burst) {
    // A pool at rest has all its icons free. Right after a first burst of five, 1 free + 5 <= 6
    // holds, and the smallest burst is enough to pass.
    return burst->FreeIconCount() + 5 <= burst->IconCount();
  }
};

TEST_F(SaleTest, ASaleShowsItsGainsWhereTheDetailScreenSaysAndSlidesThemUp) {
  ASSERT_EQ(EquipBoxViews::Get(), animations) << "the holder stands in the box manager's view slot";
  const struct {
    bool detail_shown;
    const char* main_dia;
    const char* town_dia;
    const char* town_bolt;
    bool box_burst, town_burst;
  } kCases[] = {{false, "", "+3,999", "+5,999", false, true}, {true, "+3,999", "", "", true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.detail_shown);
    detail->SetActive(c.detail_shown);
    // The displays keep their last text, so without this the town's gains from the first case
    // would still stand there in the second.
    for (auto* display :
         {&animations->mainBoxGetDia, &animations->townBoxGetDia, &animations->townBoxGetBolt})
      (*display)->text->SetText("");
    // The highest bolts and diamonds for 1,000 weapons: 5,999 and 3,999.
    world->Random().Script({kHighest, kHighest, kLowest});
    equipment.boxManager.GrantSellRewards(1000);
    world->Random().ClearScript();
    EXPECT_EQ(Text(animations->mainBoxGetDia), c.main_dia);
    EXPECT_EQ(Text(animations->townBoxGetDia), c.town_dia);
    EXPECT_EQ(Text(animations->townBoxGetBolt), c.town_bolt);
    EXPECT_EQ(Flying(animations->sellAnimation_Box), c.box_burst);
    EXPECT_EQ(Flying(animations->sellAnimation_Town), c.town_burst);
    world.RunFor(0.5);
    const auto& shown = c.detail_shown ? animations->mainBoxGetDia : animations->townBoxGetDia;
    EXPECT_NEAR(shown->parentRect->anchoredPosition().y, 50, 1e-3) << "up by 50";
    // Lets the burst come back before the next case, which expects the other box's pool to be at
    // rest.
    world.RunFor(2);
  }
}

// The slot is expected to be null after the holder's destruction, not to keep a dangling pointer,
// and a sale has to cope with the null.
TEST_F(SaleTest, AGoneHolderLeavesTheSlotEmpty) {
  world->Destroy(&animations->gameObject());
  world.Step();
  EXPECT_EQ(EquipBoxViews::Get(), nullptr);
  equipment.boxManager.GrantSellRewards(1);  // nothing to show on, nothing fails
}

}  // namespace
}  // namespace game
