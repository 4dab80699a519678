// The broad phase keeps every collider's box between steps and looks again only at what moved or
// changed. These cases change a collider that no body moves (enable, disable, move by its transform,
// resize, destroy in a callback) and check that steps and queries see it at once, and compare the
// tree and the queries with plain walks over many colliders.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <random>

#include "engine/core/Random.h"
#include "engine/physics/BoundsTree.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/physics/ContactProbe.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace eng {
namespace {

using testing_physics::ContactProbe;
using testing_physics::kStep;

Bounds Grow(const Bounds& b, float by) { return {b.lo - Vector3{by, by, by}, b.hi + Vector3{by, by, by}}; }

class BroadPhaseTest : public ::testing::Test {
 protected:
  // Starts over with an empty world.
  void Renew() {
    world_.reset();  // the next world counts the objects alive as it starts
    world_ = std::make_unique<TestWorld>();
  }
  // A resting ball (radius 0.5) on a body, at the origin.
  SceneObject& BodyBall(const std::string& name, Vector3 at = {}) {
    auto& o = world_->Spawn(name);
    o.transform().SetPosition(at);
    o.AddComponent<SphereCollider>();
    o.AddComponent<Rigidbody>().SetUseGravity(false);
    o.AddComponent<ContactProbe>(&log(), name);
    return o;
  }
  // A unit cube with no body.
  SceneObject& Cube(const std::string& name, Vector3 at) {
    auto& o = world_->Spawn(name);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider>();
    o.AddComponent<ContactProbe>(&log(), name);
    return o;
  }
  void Step(int n = 1) { world_->RunFrames(n, kStep); }
  std::vector<std::string>& log() { return world_->journal(); }
  PhysicsSystem& physics() { return PhysicsSystem::Of(world_->world()); }
  std::vector<std::string> Overlapping(Vector3 at, float radius) {
    std::vector<std::string> names;
    for (Collider* c : physics().OverlapSphere(at, radius)) names.push_back(c->gameObject().name());
    return names;
  }

  std::unique_ptr<TestWorld> world_ = std::make_unique<TestWorld>();
};

// A static cube far from a resting ball is changed between steps; the change alone brings it into
// reach (or out of it), and both the next step and the queries right after the change see it.
TEST_F(BroadPhaseTest, ChangedStaticColliderIsSeenAtOnce) {
  const struct Case {
    const char* name;
    Vector3 cube_at;
    bool start_enabled;
    std::function<void(SceneObject& cube)> change;
    std::vector<std::string> want;  // the log after the step that follows the change
    bool overlaps_after;            // an overlap query at the ball right after the change
  } kCases[] = {
      {"moved by its transform into reach",
       {20, 0, 0},
       true,
       [](SceneObject& cube) {
         cube.transform().SetPosition({0.9f, 0, 0});
       },
       {"Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"},
       true},
      {"moved with its parent into reach",
       {20, 0, 0},
       true,
       [](SceneObject& cube) {
         cube.parent()->transform().SetPosition({-19.1f, 0, 0});
       },
       {"Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"},
       true},
      {"turned by its transform into reach",
       {0, 2.9f, 0},
       true,
       [](SceneObject& cube) {
         cube.GetComponent<BoxCollider>()->SetSize({5, 0.2f, 0.2f});   // lies along x, above the ball
         cube.transform().SetRotation(Quaternion::Euler({0, 0, 90}));  // now stands down to y 0.4
       },
       {"Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"},
       true},
      {"scaled by its transform into reach",
       {2.9f, 0, 0},
       true,
       [](SceneObject& cube) {
         cube.transform().SetLocalScale({5, 1, 1});  // reaches from x 0.4 to 5.4
       },
       {"Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"},
       true},
      {"grown into reach",
       {3, 0, 0},
       true,
       [](SceneObject& cube) {
         cube.GetComponent<BoxCollider>()->SetSize({5, 1, 1});
       },
       {"Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"},
       true},
      {"centre moved into reach",
       {3, 0, 0},
       true,
       [](SceneObject& cube) {
         cube.GetComponent<BoxCollider>()->SetCenter({-2.1f, 0, 0});
       },
       {"Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"},
       true},
      {"enabled in reach",
       {0.9f, 0, 0},
       false,
       [](SceneObject& cube) { cube.GetComponent<BoxCollider>()->SetEnabled(true); },
       {"Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"},
       true},
      {"moved while switched off, a search between, then switched on in reach",
       {20, 0, 0},
       false,
       [](SceneObject& cube) {
         cube.transform().SetPosition({0.9f, 0, 0});
         PhysicsSystem::Of(cube.world()).OverlapSphere({0.9f, 0, 0}, 0.1f);
         cube.GetComponent<BoxCollider>()->SetEnabled(true);
       },
       {"Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"},
       true},
      {"moved and grown while hidden, a search between, then shown in reach",
       {20, 0, 0},
       true,
       [](SceneObject& cube) {
         cube.SetActive(false);
         cube.transform().SetPosition({3, 0, 0});
         cube.GetComponent<BoxCollider>()->SetSize({5, 1, 1});
         PhysicsSystem::Of(cube.world()).OverlapSphere({3, 0, 0}, 0.1f);
         cube.SetActive(true);
       },
       {"Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"},
       true},
      {"hidden with its parent and moved out of reach, a search between, then shown",
       {0.9f, 0, 0},
       true,
       [](SceneObject& cube) {
         cube.parent()->SetActive(false);
         cube.transform().SetPosition({0, 30, 0});
         PhysicsSystem::Of(cube.world()).OverlapSphere({0, 30, 0}, 0.1f);
         cube.parent()->SetActive(true);
       },
       {"Cube:CollisionExit(Ball)", "Ball:CollisionExit(Cube)"},
       false},
      {"disabled in reach: the pair ends without an exit",
       {0.9f, 0, 0},
       true,
       [](SceneObject& cube) { cube.GetComponent<BoxCollider>()->SetEnabled(false); },
       {},
       false},
      {"moved out of reach",
       {0.9f, 0, 0},
       true,
       [](SceneObject& cube) {
         cube.transform().SetPosition({0, 30, 0});
       },
       {"Cube:CollisionExit(Ball)", "Ball:CollisionExit(Cube)"},
       false},
      {"shrunk out of reach",
       {0.9f, 0, 0},
       true,
       [](SceneObject& cube) {
         cube.GetComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
       },
       {"Cube:CollisionExit(Ball)", "Ball:CollisionExit(Cube)"},
       false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Renew();
    // Many cubes that never move, so that the tree has levels to keep up.
    for (int i = 0; i < 200; ++i) Cube("Filler", {-30.0f + 3.0f * (i % 20), 10.0f + 3.0f * (i / 20), 0});
    auto& holder = world_->Spawn("Holder");
    auto& cube = Cube("Cube", c.cube_at);
    cube.SetParent(&holder);
    cube.GetComponent<BoxCollider>()->SetEnabled(c.start_enabled);
    BodyBall("Ball");
    Step();
    log().clear();
    c.change(cube);
    const std::vector<std::string> overlapping = Overlapping({}, 0.5f);
    EXPECT_EQ(std::count(overlapping.begin(), overlapping.end(), "Cube"), c.overlaps_after ? 1 : 0);
    Step();
    EXPECT_EQ(log(), c.want);
    log().clear();
    Step(2);
    EXPECT_THAT(log(), IsEmpty()) << "a contact is told once";
  }
}

// The colliders of bodies are kept apart from the still ones; a collider whose object gains or
// loses a body changes sides, and each later move is seen where it lands.
TEST_F(BroadPhaseTest, ColliderThatGainsOrLosesABodyIsSeenWhereItIs) {
  for (int i = 0; i < 200; ++i) Cube("Filler", {-30.0f + 3.0f * (i % 20), 10.0f + 3.0f * (i / 20), 0});
  auto& cube = Cube("Cube", {20, 0, 0});
  BodyBall("Ball");
  Step();
  auto& body = cube.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.MovePosition({0.9f, 0, 0});
  Step();
  EXPECT_THAT(log(), ElementsAre("Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"));
  log().clear();
  body.MovePosition({60, 0, 0});
  Step();
  EXPECT_THAT(log(), ElementsAre("Cube:CollisionExit(Ball)", "Ball:CollisionExit(Cube)"));
  log().clear();
  world_->world().Destroy(&body);
  Step();
  cube.transform().SetPosition({0, -0.9f, 0});
  EXPECT_THAT(Overlapping({0, -0.9f, 0}, 0.1f), ElementsAre("Cube"));
  Step();
  EXPECT_THAT(log(), ElementsAre("Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"));
  log().clear();
  cube.transform().SetPosition({60, 0, 0});
  EXPECT_THAT(Overlapping({0, -0.9f, 0}, 0.1f), IsEmpty());
  Step();
  EXPECT_THAT(log(), ElementsAre("Cube:CollisionExit(Ball)", "Ball:CollisionExit(Cube)"));
}

// A body's collider put where no box can hold it (an endless position) is tried by every search and
// takes its leaf back when it returns; the still colliders keep theirs all the while.
TEST_F(BroadPhaseTest, BodyColliderSentOutOfBoundsAndBack) {
  std::vector<SceneObject*> fillers;
  for (int i = 0; i < 50; ++i)
    fillers.push_back(&Cube("Filler", {-30.0f + 3.0f * (i % 10), 10.0f + 3.0f * (i / 10), 0}));
  Cube("Cube", {0.9f, 0, 0});
  auto& ball = BodyBall("Ball", {20, 0, 0});
  Step();
  ball.transform().SetPosition({std::numeric_limits<float>::infinity(), 0, 0});
  Step();
  ball.transform().SetPosition({});
  Step();
  EXPECT_THAT(log(), ElementsAre("Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"));
  for (SceneObject* f : fillers)
    EXPECT_THAT(Overlapping(f->transform().position(), 0.1f), ElementsAre("Filler"));
}

// A box's place in the tree follows its turn: a cube turned 45 degrees reaches a ball with a corner
// that its unturned faces would not, whether the cube or the ball is the one with the body.
TEST_F(BroadPhaseTest, TurnedBoxesAreFoundByTheirCorners) {
  for (const bool cube_moves : {false, true}) {
    SCOPED_TRACE(cube_moves ? "the cube has the body" : "the ball has the body");
    Renew();
    auto& cube = Cube("Cube", {});
    cube.transform().SetRotation(Quaternion::Euler({0, 0, 45}));  // a corner at x 0.707
    if (cube_moves) cube.AddComponent<Rigidbody>().SetUseGravity(false);
    auto& ball = world_->Spawn("Ball");
    ball.transform().SetPosition({1.2f, 0, 0});
    ball.AddComponent<SphereCollider>();
    if (!cube_moves) ball.AddComponent<Rigidbody>().SetUseGravity(false);
    ball.AddComponent<ContactProbe>(&log(), "Ball");
    Step();
    EXPECT_THAT(log(), ElementsAre("Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"));
    EXPECT_THAT(Overlapping({0.69f, 0, 0}, 0.01f), ElementsAre("Cube"));
  }
}

TEST_F(BroadPhaseTest, DisabledAndEnabledAgainEntersAnew) {
  auto& cube = Cube("Cube", {0.9f, 0, 0});
  BodyBall("Ball");
  Step();
  cube.GetComponent<BoxCollider>()->SetEnabled(false);
  Step();
  cube.GetComponent<BoxCollider>()->SetEnabled(true);
  Step();
  EXPECT_THAT(log(), ElementsAre("Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)",
                                 "Cube:CollisionEnter(Ball)", "Ball:CollisionEnter(Cube)"));
}

// A handler that destroys its own collider and another touching object: the rest of its pair and
// the other's pair are dropped, the next steps go on without them, and colliders made afterwards
// take their places in the tree.
TEST_F(BroadPhaseTest, CollidersDestroyedInsideAContactCallback) {
  auto& a = Cube("A", {0.9f, 0, 0});
  auto& b = Cube("B", {-0.9f, 0, 0});
  Cube("C", {0, 0.9f, 0});
  BodyBall("Ball");
  auto& probe = *a.GetComponent<ContactProbe>();
  probe.onContact = [&](ContactProbe&, const std::string& step) {
    if (step != "CollisionEnter") return;
    world_->world().Destroy(&b);
    world_->world().Destroy(a.GetComponent<BoxCollider>());
  };
  Step();
  EXPECT_THAT(log(),
              ElementsAre("A:CollisionEnter(Ball)", "C:CollisionEnter(Ball)", "Ball:CollisionEnter(C)"));
  log().clear();
  probe.onContact = nullptr;
  Step(2);
  EXPECT_THAT(log(), IsEmpty());
  EXPECT_THAT(Overlapping({}, 0.5f), ElementsAre("C", "Ball"));
  for (int i = 0; i < 3; ++i) Cube("D" + std::to_string(i), {0, -0.9f - i * 0.01f, 0});
  Step();
  EXPECT_THAT(log(),
              ElementsAre("Ball:CollisionEnter(D0)", "D0:CollisionEnter(Ball)", "Ball:CollisionEnter(D1)",
                          "D1:CollisionEnter(Ball)", "Ball:CollisionEnter(D2)", "D2:CollisionEnter(Ball)"));
}

// A handler that destroys another collider at once and makes a new one, which takes the freed
// collider's place in the physics: the freed one's pair is dropped and never reaches the new one.
TEST_F(BroadPhaseTest, ColliderMadeInACallbackInTheFreedPlaceOfOneDestroyedThere) {
  auto& a = Cube("A", {0.9f, 0, 0});
  auto& b = Cube("B", {-0.9f, 0, 0});
  BodyBall("Ball");
  SceneObject* c = nullptr;
  auto& probe = *a.GetComponent<ContactProbe>();
  probe.onContact = [&](ContactProbe&, const std::string& step) {
    if (step != "CollisionEnter" || c) return;
    world_->world().DestroyImmediate(b.GetComponent<BoxCollider>());
    c = &Cube("C", {0, 30, 0});
  };
  Step();
  EXPECT_THAT(log(), ElementsAre("A:CollisionEnter(Ball)", "Ball:CollisionEnter(A)"));
  log().clear();
  Step(2);
  EXPECT_THAT(log(), IsEmpty());
  ASSERT_NE(c, nullptr);
  c->transform().SetPosition({0, -0.9f, 0});
  Step();
  EXPECT_THAT(log(), ElementsAre("Ball:CollisionEnter(C)", "C:CollisionEnter(Ball)"));
}

// A continuous body crossing a long row of cubes' worth of space in one step is stopped by the wall
// at its end, and the triggers it passed on the way are told, in id order.
TEST_F(BroadPhaseTest, FastBodyCrossesManyBoxesInOneStep) {
  for (int i = 0; i < 100; ++i) Cube("Row", {-50.0f + i, 5, 0});  // beside the path, never touched
  auto& gate1 = Cube("Gate1", {-20, 0, 0});
  gate1.GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto& gate2 = Cube("Gate2", {0, 0, 0});
  gate2.GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto& wall = Cube("Wall", {20, 0, 0});
  wall.GetComponent<BoxCollider>()->SetSize({0.1f, 3, 3});
  auto& rocket = BodyBall("Rocket", {-40, 0, 0});
  auto& body = *rocket.GetComponent<Rigidbody>();
  body.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  body.SetVelocity({4000, 0, 0});  // 80 units in a step
  Step();
  EXPECT_NEAR(rocket.transform().position().x, 20 - 0.05f - 0.5f, 1e-3f);
  EXPECT_THAT(log(), ElementsAre("Gate1:TriggerEnter(Rocket)", "Rocket:TriggerEnter(Gate1)",
                                 "Gate2:TriggerEnter(Rocket)", "Rocket:TriggerEnter(Gate2)",
                                 "Wall:CollisionEnter(Rocket)", "Rocket:CollisionEnter(Wall)"));
}

// Bodies of every speed among many still cubes, some of which are switched off, moved or resized
// between steps, and bodies sent back into the field like pooled shots: after every step the
// touching pairs are those a walk over every pair finds, at the end poses or, for the fast
// triggers, along their paths.
TEST_F(BroadPhaseTest, StepPairsMatchAWalkOverEveryPair) {
  Random random(11);
  std::vector<Collider*> all;
  std::vector<Collider*> cubes;
  for (int i = 0; i < 160; ++i) {
    auto& o = world_->Spawn("Cube" + std::to_string(i));
    o.transform().SetPosition({-10.0f + 1.3f * (i % 16), random.Range(-0.3f, 0.3f), -6.0f + 1.3f * (i / 16)});
    auto& box = o.AddComponent<BoxCollider>(Vector3{0.6f, random.Range(0.5f, 1.5f), 1});
    box.SetIsTrigger(i % 5 == 0);
    all.push_back(&box);
    cubes.push_back(&box);
  }
  struct Mover {
    Rigidbody* body;
    Collider* collider;
    bool fast;
    Vector3 start;
  };
  std::vector<Mover> movers;
  auto spawn_mover = [&](int i, bool fast) {
    auto& o = world_->Spawn("Body" + std::to_string(i));
    o.transform().SetPosition({random.Range(-10.0f, 10.0f), random.Range(-1.0f, 1.0f), random.Range(-6.0f, 6.0f)});
    auto& body = o.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    Collider* collider;
    if (fast) {
      auto& ball = o.AddComponent<SphereCollider>(0.2f);
      ball.SetIsTrigger(true);
      body.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
      body.SetVelocity({random.Range(-200.0f, 200.0f), 0, random.Range(-60.0f, 60.0f)});
      collider = &ball;
    } else if (i % 2) {
      collider = &o.AddComponent<SphereCollider>(random.Range(0.2f, 0.8f));
      body.SetVelocity({random.Range(-5.0f, 5.0f), random.Range(-1.0f, 1.0f), random.Range(-5.0f, 5.0f)});
    } else {
      collider = &o.AddComponent<BoxCollider>(Vector3{random.Range(0.2f, 1.0f), 0.5f, random.Range(0.2f, 1.0f)});
      o.transform().SetRotation(Quaternion::Euler({0, random.Range(0.0f, 90.0f), 0}));
      body.SetVelocity({random.Range(-5.0f, 5.0f), random.Range(-1.0f, 1.0f), random.Range(-5.0f, 5.0f)});
    }
    all.push_back(collider);
    movers.push_back({&body, collider, fast, {}});
  };
  for (int i = 0; i < 24; ++i) spawn_mover(i, i % 4 == 0);

  int swept_pairs = 0, touching_pairs = 0;
  for (int step = 0; step < 120; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    // Still cubes changed between steps.
    for (int k = 0; k < 3; ++k) {
      Collider* c = cubes[static_cast<size_t>(random.Range(0, static_cast<int>(cubes.size())))];
      switch (random.Range(0, 3)) {
        case 0:
          c->SetEnabled(!c->enabled());
          break;
        case 1:
          c->transform().SetPosition(c->transform().position() + Vector3{random.Range(-0.5f, 0.5f), 0, 0});
          break;
        default:
          static_cast<BoxCollider*>(c)->SetSize({random.Range(0.3f, 1.2f), 1, random.Range(0.5f, 1.5f)});
          break;
      }
    }
    // A body that left the field jumps back into it, as a pooled shot does.
    for (Mover& m : movers) {
      const Vector3 p = m.body->position();
      if (std::fabs(p.x) > 14 || std::fabs(p.z) > 10 || std::fabs(p.y) > 4)
        m.body->transform().SetPosition({random.Range(-10.0f, 10.0f), 0, random.Range(-6.0f, 6.0f)});
      m.start = m.body->transform().position();
    }
    Step();
    // What a walk over every pair finds.
    std::vector<std::pair<uint64_t, uint64_t>> want;
    auto mover_of = [&](const Collider* c) -> const Mover* {
      for (const Mover& m : movers)
        if (m.collider == c) return &m;
      return nullptr;
    };
    for (size_t i = 0; i < all.size(); ++i) {
      for (size_t j = 0; j < all.size(); ++j) {
        Collider* a = all[i];
        Collider* b = all[j];
        if (a->id() >= b->id() || !a->IsLive() || !b->IsLive()) continue;
        const Mover* ma = mover_of(a);
        const Mover* mb = mover_of(b);
        if (!ma && !mb) continue;
        const shapes::Shape sa = a->WorldShape(), sb = b->WorldShape();
        bool touching = shapes::Touches(sa, sb, 1e-4f);
        if (touching) ++touching_pairs;
        // A fast trigger also meets what its path passes through, taken at its end pose.
        for (const auto& [m, other] : {std::pair{ma, &sb}, std::pair{mb, &sa}}) {
          if (touching || !m || !m->fast) continue;
          const Vector3 to = shapes::CenterOf(m == ma ? sa : sb);
          const Vector3 from = to - (m->body->position() - m->start);
          const float radius = 0.2f;
          const Vector3 near = shapes::ClosestPointOnSegment(from, to, shapes::CenterOf(*other));
          if ((near - shapes::CenterOf(*other)).Magnitude() > radius + shapes::BoundingRadius(*other)) continue;
          if (shapes::SweepSphere(from, to, radius, *other)) {
            touching = true;
            ++swept_pairs;
          }
        }
        if (touching) want.push_back({a->id(), b->id()});
      }
    }
    std::sort(want.begin(), want.end());
    EXPECT_EQ(physics().TouchingPairs(), want);
  }
  EXPECT_GT(swept_pairs, 50) << "the fast triggers pass many cubes";
  EXPECT_GT(touching_pairs, 50);
}

// Many colliders of every kind, some moved, resized or switched off between queries: the queries
// give what a walk over every collider in creation order gives.
TEST_F(BroadPhaseTest, QueriesMatchAWalkOverEveryCollider) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coord(-20, 20), size(0.1f, 3);
  std::vector<Collider*> all;
  for (int i = 0; i < 300; ++i) {
    auto& o = world_->Spawn("C" + std::to_string(i));
    o.transform().SetPosition({coord(random), coord(random), coord(random)});
    o.transform().SetRotation(Quaternion::Euler({coord(random) * 9, coord(random) * 9, 0}));
    switch (i % 3) {
      case 0:
        all.push_back(&o.AddComponent<SphereCollider>(size(random)));
        break;
      case 1:
        all.push_back(&o.AddComponent<BoxCollider>(Vector3{size(random), size(random), size(random)}));
        break;
      default:
        all.push_back(&o.AddComponent<CapsuleCollider>(size(random) / 2, size(random) * 2));
        break;
    }
  }
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    for (int k = 0; k < 15; ++k) {
      Collider* c = all[random() % all.size()];
      switch (random() % 4) {
        case 0:
          c->transform().SetPosition({coord(random), coord(random), coord(random)});
          break;
        case 1:
          c->SetEnabled(!c->enabled());
          break;
        case 2:
          c->SetCenter({size(random), 0, 0});
          break;
        default:
          c->transform().SetLocalScale(Vector3::One() * size(random));
          break;
      }
    }
    // Colliders leave and join too: a copy comes last in creation order, a destroyed one is gone.
    if (round % 3 == 0) {
      const size_t gone = random() % all.size();
      (*world_)->Destroy(&all[gone]->gameObject());
      all.erase(all.begin() + static_cast<std::ptrdiff_t>(gone));
      SceneObject& copy = (*world_)->Instantiate(all[random() % all.size()]->gameObject());
      all.push_back(copy.GetComponent<Collider>());
    }
    if (round % 2) Step();
    const Vector3 at{coord(random), coord(random), coord(random)};
    const float radius = size(random) * 2;
    std::vector<Collider*> want;
    const shapes::Shape probe = shapes::Sphere{at, radius};
    for (Collider* c : all)
      if (c->IsLive() && shapes::Overlaps(c->WorldShape(), probe)) want.push_back(c);
    EXPECT_EQ(physics().OverlapSphere(at, radius), want);
    const Vector3 half{size(random), size(random), size(random)};
    const Quaternion turn = Quaternion::Euler({coord(random) * 9, coord(random) * 9, coord(random) * 9});
    const shapes::Shape box_probe = shapes::Box{at, half, turn.Normalized()};
    std::vector<Collider*> in_box;
    for (Collider* c : all)
      if (c->IsLive() && shapes::Overlaps(c->WorldShape(), box_probe)) in_box.push_back(c);
    EXPECT_EQ(physics().OverlapBox(at, half, turn), in_box);
    const Vector3 direction = Vector3{coord(random), coord(random), coord(random)}.Normalized();
    std::vector<std::pair<float, Collider*>> hits;
    for (Collider* c : all)
      if (c->IsLive())
        if (auto hit = shapes::Raycast(c->WorldShape(), at, direction, kMaxRayDistance))
          hits.push_back({hit->distance, c});
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    const auto got = physics().RaycastAll(at, direction);
    ASSERT_EQ(got.size(), hits.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].collider, hits[i].second);
  }
}

TEST(BoundsTreeTest, QueriesMatchAPlainWalkAndStayShallow) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> coord(-100, 100), extent(0.1f, 4);
  BoundsTree tree;
  struct Item {
    int leaf = -1;
    Bounds box;
  };
  std::vector<Item> items(2000);
  auto random_box = [&] {
    const Vector3 c{coord(random), coord(random), coord(random)};
    const Vector3 e{extent(random), extent(random), extent(random)};
    return Bounds{c - e, c + e};
  };
  for (size_t i = 0; i < items.size(); ++i)
    items[i] = {tree.Insert(items[i].box = random_box(), int(i)), items[i].box};
  for (int round = 0; round < 50; ++round) {
    for (int k = 0; k < 100; ++k) {
      Item& item = items[random() % items.size()];
      if (item.leaf < 0) {
        item.box = random_box();
        item.leaf = tree.Insert(item.box, int(&item - items.data()));
      } else if (random() % 3 == 0) {
        tree.Remove(item.leaf);
        item.leaf = -1;
      } else {
        item.box = random_box();
        tree.Move(item.leaf, item.box);
      }
    }
    const Bounds probe = Grow(random_box(), 10);
    std::vector<int> got, want;
    tree.Query(probe, [&](int i) { got.push_back(i); });
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].leaf >= 0 && items[i].box.Overlaps(probe)) want.push_back(int(i));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
    const Vector3 origin{coord(random), coord(random), coord(random)};
    const Vector3 dir = Vector3{coord(random), coord(random), coord(random)}.Normalized();
    got.clear();
    want.clear();
    tree.QueryRay(origin, dir, kMaxRayDistance, 0, [&](int i) { got.push_back(i); });
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].leaf >= 0 && BoundsTree::RayReaches(items[i].box, origin, dir, kMaxRayDistance))
        want.push_back(int(i));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
  }
  EXPECT_LE(tree.Height(), 24) << "about twice the depth of a perfectly balanced tree of 2000 leaves";
}

}  // namespace
}  // namespace eng
