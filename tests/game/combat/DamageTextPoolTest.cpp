// The damage numbers: the size and gradient of each kind, the recycled texts, the styles' single
// registration, and the rise-and-shrink display on scaled time.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/combat/DamageTextPool.h"
#include "game/combat/JDamageText.h"
#include "game/content/Content.h"
#include "game/managers/DamageTextStyleTable.h"

namespace game {
namespace {

constexpr double kFrame = 0.05;

// The same colour at all four corners, with only red varying, so one number tells two styles
// apart.
eng::ColorGradient Solid(float r) {
  const eng::Color c{r, 0, 0, 1};
  return eng::ColorGradient{c, c, c, c};
}

// Templates are registered before a test first asks for the pool. Kinds 0 to 3 get red values from
// 0.1 to 0.4, while kind 4 is left without a style for the case that has no gradient.
struct DamageTextPoolTest : testing::Test {
  eng::TestWorld world;

  DamageTextPoolTest() {
    content::RegisterCombatTemplates(world.world());
    for (int kind = 0; kind < 4; ++kind) {
      DamageTextStyleTable::Instance().RegistStyle(kind, Solid(0.1f * static_cast<float>(kind + 1)),
                                                   LocalizedName("k" + std::to_string(kind)));
    }
  }
  static float Scale(const JDamageText& text) { return text.transform().localScale().x; }
};

TEST_F(DamageTextPoolTest, EachKindHasItsSizeAndGradientCappedAtTwo) {
  struct Case {
    int kind;
    float base;
    float scale;
    bool gradient;
  };
  const Case cases[] = {{0, 1, 1, true}, {1, 1, 1.2f, true}, {2, 1, 1.4f, true},
                        {3, 1, 1, true}, {2, 1.8f, 2, true}, {4, 1.5f, 1.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " base " << c.base);
    const DamageData damage(nullptr, "Character 0", 1234, c.kind);
    JDamageText* text = DamageTextPool::Instance().ShowDamage(damage, {1, 2, 3}, c.base);
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(Scale(*text), c.scale);
    EXPECT_TRUE(text->gameObject().activeSelf());
    EXPECT_EQ(text->transform().position(), (eng::Vector3{1, 2, 3}));
    EXPECT_EQ(text->textDamage->text(), damage.ToString());
    if (c.gradient) {
      EXPECT_EQ(text->textDamage->colorGradient(), Solid(0.1f * static_cast<float>(c.kind + 1)));
    } else {
      EXPECT_FALSE(text->textDamage->colorGradient().has_value());
    }
  }
  // SizeOfKind gives the product before the cap; the limit of 2 applies when the text is shown.
  EXPECT_FLOAT_EQ(DamageTextPool::SizeOfKind(2, 1.8f), 2.52f);
}

// Counts the pool's objects through a full batch. Texts in use stay under the root, so its child
// count covers idle and shown ones together.
TEST_F(DamageTextPoolTest, TextsAreMadeTenAtATimeAndTheEmptyDamageShowsNothing) {
  DamageTextPool& pool = DamageTextPool::Instance();
  EXPECT_EQ(pool.ShowDamage(DamageData::Empty, {0, 0, 0}, 1), nullptr);
  ASSERT_NE(pool.root(), nullptr);
  EXPECT_EQ(pool.root()->children().size(), 0u) << "nothing is made for no damage";
  EXPECT_EQ(pool.root()->parent()->name(), "WaitList");
  EXPECT_EQ(pool.root()->name(), "JDamageText");

  // An amount of 0 is still a hit and differs from DamageData::Empty. This first request makes ten
  // texts and hands out one, leaving nine idle.
  JDamageText* first = pool.ShowDamage(DamageData(nullptr, "", 0, 0), {0, 0, 0}, 1);
  ASSERT_NE(first, nullptr) << "an amount of 0 is shown";
  EXPECT_EQ(pool.root()->children().size(), 10u);
  EXPECT_EQ(pool.IdleCount(), 9u);
  EXPECT_EQ(first->gameObject().parent(), pool.root());
  for (int i = 0; i < 9; ++i) pool.ShowTextAt("x", std::nullopt, {0, 0, 0}, 1);
  EXPECT_EQ(pool.IdleCount(), 0u);
  EXPECT_EQ(pool.root()->children().size(), 10u);
  // The eleventh request finds the queue empty, so a second batch is made: 20 children, of which
  // 11 are in use and 9 idle.
  pool.ShowTextAt("x", std::nullopt, {0, 0, 0}, 1);
  EXPECT_EQ(pool.root()->children().size(), 20u) << "the next batch of ten";
  EXPECT_EQ(pool.IdleCount(), 9u);
}

TEST_F(DamageTextPoolTest, ASecondStyleForAKindIsRefused) {
  DamageTextStyleTable& table = DamageTextStyleTable::Instance();
  table.RegistStyle(1, Solid(0.9f), LocalizedName("other"));
  EXPECT_EQ(world.log().Count("중복 등록 시도 : 1"), 1);
  // The first style stays, for the gradient and the label alike. The exact comparison holds
  // because doubling 0.1f gives precisely 0.2f.
  EXPECT_EQ(table.GetGradient(1), Solid(0.2f));
  EXPECT_EQ(table.labels.at(1).korean, "k1");
  EXPECT_EQ(table.labels.at(1).english, "-");
  EXPECT_FALSE(table.GetGradient(7).has_value());
}

TEST_F(DamageTextPoolTest, ATextRisesShrinksAndIsQueuedOnceOnScaledTime) {
  DamageTextPool& pool = DamageTextPool::Instance();
  JDamageText* text = pool.ShowTextAt("12", std::nullopt, {0, 5, 0}, 1);
  ASSERT_NE(text, nullptr);
  world->SetTimeScale(0.5f);
  // 0.3 s of game time is 12 frames at half speed; the shrink, made by the rise's completion, starts
  // in the frame after it.
  world.RunFrames(11, kFrame);
  EXPECT_LT(text->transform().position().y, 5.3f);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(text->transform().position().y, 5.3f);
  EXPECT_FLOAT_EQ(Scale(*text), 1);
  world->SetTimeScale(1);
  // Back at full speed the shrink takes three frames, 0.15 s. After two the text must still be
  // showing.
  world.RunFrames(2, kFrame);
  EXPECT_TRUE(text->gameObject().activeSelf());
  EXPECT_GT(Scale(*text), 0.1f);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(Scale(*text), 0.1f);
  EXPECT_FALSE(text->gameObject().activeSelf());
  EXPECT_EQ(pool.IdleCount(), 10u);
  // A further second of frames would bring out a tween that completes late and queues the text
  // twice.
  world.RunFrames(20, kFrame);
  EXPECT_EQ(pool.IdleCount(), 10u);
}

TEST_F(DamageTextPoolTest, ATextPutAwayEarlyIsNotQueuedAgain) {
  DamageTextPool& pool = DamageTextPool::Instance();
  JDamageText* text = pool.ShowTextAt("12", std::nullopt, {0, 0, 0}, 1);
  world.RunFrames(3, kFrame);
  // Three frames are 0.15 s, halfway through the rise, so its tween is still running when the text
  // goes back.
  pool.ReturnText(text);
  EXPECT_EQ(pool.IdleCount(), 10u);
  world.RunFrames(20, kFrame);
  EXPECT_EQ(pool.IdleCount(), 10u) << "the killed tweens never complete";
  // The queue is first-in first-out: the returned text comes last.
  for (int i = 0; i < 9; ++i) EXPECT_NE(pool.TakeText(), text);
  EXPECT_EQ(pool.TakeText(), text);
}

// The idle queue keeps its storage and wraps around it: the order must hold through wraps and growth.
TEST_F(DamageTextPoolTest, TheIdleQueueKeepsItsOrderThroughWrapsAndGrowth) {
  DamageTextPool& pool = DamageTextPool::Instance();
  std::deque<JDamageText*> model;
  std::vector<JDamageText*> out;
  for (int i = 0; i < 30; ++i) out.push_back(pool.TakeText());  // three batches of ten
  EXPECT_EQ(pool.IdleCount(), 0u);
  // Given back odd ones first, then even ones from the last, with a few taken again between so the
  // queue grows while its head is not at the start; then taken and given back in rounds so the head
  // goes round the ring several times.
  std::vector<JDamageText*> order;
  for (size_t i = 1; i < out.size(); i += 2) order.push_back(out[i]);
  // Counts down by two with an unsigned index, taking out[28] first and out[0] last. The test for
  // i >= 2 ends the loop before the index could wrap.
  for (size_t i = out.size(); i >= 2; i -= 2) order.push_back(out[i - 2]);
  std::vector<JDamageText*> again;
  for (size_t i = 0; i < order.size(); ++i) {
    pool.ReturnText(order[i]);
    model.push_back(order[i]);
    // Twelve texts are waiting at this point. Taking six moves the head off the start, and the 18
    // still to come then make the queue grow from there.
    if (i == 11)
      for (int k = 0; k < 6; ++k) {
        ASSERT_EQ(pool.TakeText(), model.front());
        again.push_back(model.front());
        model.pop_front();
      }
  }
  for (JDamageText* t : again) {
    pool.ReturnText(t);
    model.push_back(t);
  }
  for (int round = 0; round < 7; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    // Each round takes 5 + round texts and gives back every other one. The seven rounds shrink the
    // queue from 30 to 4 without emptying it, so no new batch is needed.
    for (int k = 0; k < 5 + round; ++k) {
      JDamageText* taken = pool.TakeText();
      ASSERT_EQ(taken, model.front());
      model.pop_front();
      if (k % 2 == 0) {
        pool.ReturnText(taken);
        model.push_back(taken);
      }
    }
    ASSERT_EQ(pool.IdleCount(), model.size());
  }
  while (!model.empty()) {
    ASSERT_EQ(pool.TakeText(), model.front());
    model.pop_front();
  }
  EXPECT_EQ(pool.root()->children().size(), 30u) << "no batch was made while texts waited";
}

// No templates are registered here, so the pool has nothing to copy. The first log line appears on
// getting the pool, before any request; the three requests together add one more, and each returns
// null.
TEST(DamageTextPoolWithoutSample, ShowsNothingAndLogsOnce) {
  eng::TestWorld world;
  DamageTextPool& pool = DamageTextPool::Instance();
  EXPECT_EQ(world.log().Count("텍스트 샘플을 등록해주세요"), 1);
  EXPECT_EQ(pool.ShowDamage(DamageData(nullptr, "", 5, 1), {0, 0, 0}, 1), nullptr);
  EXPECT_EQ(pool.ShowTextAt("Double Shot!!!", std::nullopt, {0, 0, 0}, 1), nullptr);
  EXPECT_EQ(pool.TakeText(), nullptr);
  EXPECT_EQ(world.log().Count("텍스트 샘플을 등록해주세요"), 2) << "one more line for all the requests";
}

}  // namespace
}  // namespace game
