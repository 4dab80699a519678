/*
 * Checks what InputSystem reports frame by frame for keys, mouse buttons, touches, axes and the
 * stick. The tests queue raw input, call world_.Step() to have it applied, then read the state
 * back, often as short strings collected into a list that shows the whole sequence. Queued input
 * changes nothing before the step, so a forgotten Step() makes a test read the previous frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

class InputSystemTest : public ::testing::Test {
 protected:
  InputSystemTest() : input_(world_->System<InputSystem>()) {}

  // What a key reads in this frame, as "down held up" flags.
  std::string Key(KeyCode k) const {
    return std::string(input_.GetKeyDown(k) ? "D" : "-") + (input_.GetKey(k) ? "H" : "-") +
           (input_.GetKeyUp(k) ? "U" : "-");
  }
  std::string Mouse0() const {
    return std::string(input_.GetMouseButtonDown(0) ? "D" : "-") + (input_.GetMouseButton(0) ? "H" : "-") +
           (input_.GetMouseButtonUp(0) ? "U" : "-");
  }

  // Must stay declared before input_: members are initialized in declaration order, and the
  // constructor takes input_ out of this world.
  TestWorld world_;
  InputSystem& input_;
};

TEST_F(InputSystemTest, KeyFlagsLastExactlyTheirFrame) {
  std::vector<std::string> frames;
  input_.QueueKeyDown(KeyCode::Escape);
  frames.push_back(Key(KeyCode::Escape));  // queued, not applied yet
  world_.Step();
  frames.push_back(Key(KeyCode::Escape));
  world_.Step();
  frames.push_back(Key(KeyCode::Escape));
  input_.QueueKeyUp(KeyCode::Escape);
  world_.Step();
  frames.push_back(Key(KeyCode::Escape));
  world_.Step();
  frames.push_back(Key(KeyCode::Escape));
  // Down and up within one frame: both flags, not held.
  input_.QueueKeyDown(KeyCode::Q);
  input_.QueueKeyUp(KeyCode::Q);
  world_.Step();
  frames.push_back(Key(KeyCode::Q));
  // The first five entries follow Escape: queued, pressed, held, released, idle. The last is Q,
  // whose H is missing because its release was applied in the same step.
  EXPECT_THAT(frames, testing::ElementsAre("---", "DH-", "-H-", "--U", "---", "D-U"));
}

TEST_F(InputSystemTest, KeyCodesAndNames) {
  // The last row casts a number that has no name; KeyName then falls back to its decimal digits.
  const struct {
    KeyCode key;
    int code;
    const char* name;
  } kCases[] = {{KeyCode::Escape, 27, "Escape"}, {KeyCode::Mouse0, 323, "Mouse0"},
                {KeyCode::A, 97, "A"},           {KeyCode::D, 100, "D"},
                {KeyCode::E, 101, "E"},          {KeyCode::Q, 113, "Q"},
                {KeyCode::S, 115, "S"},          {KeyCode::Alpha1, 49, "Alpha1"},
                {KeyCode::F12, 293, "F12"},      {static_cast<KeyCode>(5000), 5000, "5000"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.key), c.code);
    EXPECT_EQ(KeyName(c.key), c.name);
  }
}

TEST_F(InputSystemTest, FirstTouchActsAsTheFirstMouseButton) {
  std::vector<std::string> frames;
  input_.QueueTouchBegin(3, {100, 200});
  world_.Step();
  frames.push_back(Mouse0());
  EXPECT_EQ(input_.mousePosition(), (Vector3{100, 200, 0}));
  EXPECT_TRUE(input_.GetKeyDown(KeyCode::Mouse0));

  input_.QueueTouchBegin(4, {500, 500});  // a second finger changes nothing for the button
  input_.QueueTouchMove(3, {110, 190});
  world_.Step();
  frames.push_back(Mouse0());
  EXPECT_EQ(input_.mousePosition(), (Vector3{110, 190, 0}));

  input_.QueueTouchEnd(3, {110, 190});
  world_.Step();
  frames.push_back(Mouse0());  // still held by the other finger
  // The button goes up with the last finger, not with the one that pressed it.
  input_.QueueTouchEnd(4, {500, 500});
  world_.Step();
  frames.push_back(Mouse0());
  world_.Step();
  frames.push_back(Mouse0());
  EXPECT_THAT(frames, testing::ElementsAre("DH-", "-H-", "-H-", "--U", "---"));
}

TEST_F(InputSystemTest, TouchesReportPhasesAcrossFrames) {
  // Writes the touches in the order touches() gives them; no touches make an empty string.
  auto phases = [this] {
    std::string s;
    for (const Touch& t : input_.touches()) {
      s += std::to_string(t.fingerId) + ":";
      static const char* const kPhases[] = {"B ", "M ", "S ", "E ", "C "};  // in enum order
      s += kPhases[static_cast<int>(t.phase)];
    }
    return s;
  };
  std::vector<std::string> frames;
  input_.QueueTouchBegin(0, {10, 10});
  world_.Step();
  frames.push_back(phases());
  input_.QueueTouchBegin(1, {50, 50});
  input_.QueueTouchMove(0, {20, 15});
  world_.Step();
  frames.push_back(phases());
  // Finger 0 went from (10,10) to (20,15), which makes its delta (10,5).
  EXPECT_EQ(input_.GetTouch(0).deltaPosition, (Vector2{10, 5}));
  // A step without new input turns both the begun and the moved touch stationary.
  world_.Step();
  frames.push_back(phases());
  input_.QueueTouchEnd(0, {20, 15});
  input_.QueueTouchCancel(1);
  world_.Step();
  frames.push_back(phases());
  // Ended and cancelled touches stay listed for one frame so that their last phase can be read;
  // this step drops them.
  world_.Step();
  frames.push_back(phases());
  EXPECT_THAT(frames, testing::ElementsAre("0:B ", "0:M 1:B ", "0:S 1:S ", "0:E 1:C ", ""));
  EXPECT_EQ(input_.touchCount(), 0);
}

TEST_F(InputSystemTest, MouseButtonsAndPosition) {
  input_.QueuePointerDown({300, 400});
  input_.QueuePointerDown({300, 400}, PointerButton::Right);
  world_.Step();
  EXPECT_EQ(Mouse0(), "DH-");
  EXPECT_TRUE(input_.GetMouseButtonDown(1));
  EXPECT_TRUE(input_.GetKey(KeyCode::Mouse1));
  input_.QueuePointerMove({320, 410});
  // Move and release land in one step: the later position wins, and without a button argument the
  // left one is released while the right stays held.
  input_.QueuePointerUp({330, 420});
  world_.Step();
  EXPECT_EQ(Mouse0(), "--U");
  EXPECT_TRUE(input_.GetMouseButton(1));
  EXPECT_EQ(input_.mousePosition(), (Vector3{330, 420, 0}));
}

TEST_F(InputSystemTest, AxesFromKeys) {
  // Opposite keys cancel: A and D together give -1 + 1 = 0. Letters and arrows feed the same axes,
  // so LeftArrow with W reads -1, 1.
  const struct {
    std::vector<KeyCode> held;
    float horizontal, vertical;
  } kCases[] = {
      {{}, 0, 0},
      {{KeyCode::D}, 1, 0},
      {{KeyCode::A}, -1, 0},
      {{KeyCode::A, KeyCode::D}, 0, 0},
      {{KeyCode::LeftArrow, KeyCode::W}, -1, 1},
      {{KeyCode::S, KeyCode::RightArrow}, 1, -1},
      {{KeyCode::DownArrow, KeyCode::UpArrow}, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.held.size() << " keys held, expecting " << c.horizontal << ","
                                    << c.vertical);
    for (KeyCode k : c.held) input_.QueueKeyDown(k);
    world_.Step();
    EXPECT_EQ(input_.GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(input_.GetAxisRaw("Vertical"), c.vertical);
    // Releases the row's keys, or they would add to the axes of the next row.
    for (KeyCode k : c.held) input_.QueueKeyUp(k);
    world_.Step();
  }
  EXPECT_EQ(input_.GetAxisRaw("Jump"), 0);
  // An unknown axis reads 0, and asking twice leaves one log entry, not two.
  EXPECT_EQ(input_.GetAxisRaw("Jump"), 0);
  EXPECT_EQ(world_.log().Count("unknown input axis: Jump"), 1);
}

TEST_F(InputSystemTest, StickIsZeroUntilFedAndWhenReleased) {
  EXPECT_EQ(input_.stick(), (Vector2{0, 0}));
  input_.QueueStick({0.6f, -0.8f});
  EXPECT_EQ(input_.stick(), (Vector2{0, 0}));
  world_.Step();
  EXPECT_EQ(input_.stick(), (Vector2{0.6f, -0.8f}));
  world_.Step();
  EXPECT_EQ(input_.stick(), (Vector2{0.6f, -0.8f}));  // held
  // A stick has no release event: it keeps its last sample until an explicit zero is queued.
  input_.QueueStick({});
  world_.Step();
  EXPECT_EQ(input_.stick(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace eng
