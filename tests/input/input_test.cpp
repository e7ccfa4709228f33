/*
 * Checks how scripted touches, mouse buttons and keys appear to code that reads Input once per
 * frame. Each test queues events under frame numbers, then steps the world one frame at a time and
 * reads the state that frame shows. Several tests rest on one rule: a press and its release never
 * show in the same frame, so a release queued with its press waits for the next one. Touches also
 * work the mouse pointer, which follows the first finger.
 */
#include <string>
#include <vector>

#include "backends/headless/frame_input_queue.h"
#include "platform/input.h"
#include "support/world_fixture.h"

namespace rl {
namespace {

class InputTest : public test::WorldTest {
 protected:
  // Initialised after the base class has made the world, so a test can queue events before its
  // first step. Frames count from 1: the first call of frame() plays the events of frame 1.
  FrameInputQueue& script = useFrameInputQueue(world);
  void frame() { world.step(1.0f / 60.0f); }
};

TEST_F(InputTest, TouchPhasesFollowTheFingerAcrossFrames) {
  script.touchDown(1, 3, {100, 200});
  script.touchMove(3, 3, {110, 190});
  script.touchUp(4, 3, {115, 190});

  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  Touch t = Input::getTouch(0);
  EXPECT_EQ(t.fingerId, 3);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.position, Vec2(100, 200));
  EXPECT_EQ(t.deltaPosition, Vec2(0, 0));

  frame();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);

  frame();
  t = Input::getTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  // Measured from the position in the frame before: 110 - 100 = 10 and 190 - 200 = -10.
  EXPECT_EQ(t.deltaPosition, Vec2(10, -10));

  frame();
  t = Input::getTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Ended);
  EXPECT_EQ(t.position, Vec2(115, 190));
  // The release brings its own last movement, 115 - 110 = 5. The ended touch is listed for this
  // one frame and is gone in the next.
  EXPECT_EQ(t.deltaPosition, Vec2(5, 0));

  frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(logLines().empty());
}

TEST_F(InputTest, ATapWithinOneFrameStillShowsBeganThenEnded) {
  script.touchDown(1, 0, {50, 50});
  // Both events carry frame 1, but the release is held back to frame 2; otherwise a quick tap
  // would pass without its start or its end being seen.
  script.touchUp(1, 0, {50, 50});
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_FALSE(Input::getMouseButtonUp(0));
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  frame();
  EXPECT_EQ(Input::touchCount(), 0);
  // The release that was held back has been used up and is not played again.
  EXPECT_EQ(script.pending(), 0u);
}

TEST_F(InputTest, CancelledTouchEndsWithoutBeingEnded) {
  script.touchDown(1, 2, {10, 10});
  script.touchCancel(2, 2);
  frame();
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // Listed for one frame like an ended touch, but under its own phase, so code waiting for Ended
  // does not take it for a finished tap.
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
  frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PrimaryPointerFollowsTheFirstFingerOnly) {
  // Finger 0 lands first and acts as the mouse. Finger 1 outlasts it by a frame, which gives the
  // pointer a chance to pass over to it; it must not.
  script.touchDown(1, 0, {10, 20});
  script.touchDown(2, 1, {300, 300});
  script.touchUp(3, 0, {12, 22});
  script.touchUp(4, 1, {300, 300});
  frame();
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(10, 20, 0));
  frame();
  EXPECT_TRUE(Input::getMouseButton(0));
  EXPECT_FALSE(Input::getMouseButtonDown(0)) << "a second finger is no new press";
  EXPECT_EQ(Input::mousePosition(), Vec3(10, 20, 0));
  frame();
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(12, 22, 0));
  frame();
  EXPECT_FALSE(Input::getMouseButton(0)) << "the remaining finger does not take the pointer over";
  EXPECT_FALSE(Input::getMouseButtonDown(0));
}

TEST_F(InputTest, MouseButtonsAndPosition) {
  script.pointerMove(1, {5, 6});
  script.pointerDown(2, {7, 8});
  // Shares frame 2 with its press, so it moves to frame 3 and takes its position (9, 10) along.
  // There the press of button 1 at (1, 1) follows it and sets the position that is read.
  script.pointerUp(2, {9, 10});
  script.pointerDown(3, {1, 1}, 1);
  frame();
  EXPECT_EQ(Input::mousePosition(), Vec3(5, 6, 0));
  EXPECT_FALSE(Input::getMouseButton(0));
  frame();
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(7, 8, 0)) << "the release waits for the next frame";
  frame();
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_TRUE(Input::getMouseButtonDown(1));
  EXPECT_FALSE(Input::getMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(1, 1, 0));
}

TEST_F(InputTest, KeyEdges) {
  script.keyDown(1, KeyCode::Q);
  script.keyDown(2, KeyCode::Q);  // a repeat changes nothing
  script.keyUp(3, KeyCode::Q);
  script.keyDown(4, KeyCode::Escape);
  script.keyUp(4, KeyCode::Escape);
  struct Expect {
    bool down, held, up;
  };
  // One row per frame. A key is held from its press up to the frame before its release shows; in
  // the release frame only up is true. Escape is pressed and released in frame 4, so its up shows
  // in frame 5.
  const Expect q[] = {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
  const Expect esc[] = {{false, false, false}, {false, false, false}, {false, false, false}, {true, true, false},
                        {false, false, true}};
  for (int f = 0; f < 5; ++f) {
    frame();
    // Q has four rows and Escape five, so the guard keeps q[f] inside its array.
    if (f < 4) {
      EXPECT_EQ(Input::getKeyDown(KeyCode::Q), q[f].down) << "frame " << f + 1;
      EXPECT_EQ(Input::getKey(KeyCode::Q), q[f].held) << "frame " << f + 1;
      EXPECT_EQ(Input::getKeyUp(KeyCode::Q), q[f].up) << "frame " << f + 1;
    }
    EXPECT_EQ(Input::getKeyDown(KeyCode::Escape), esc[f].down) << "frame " << f + 1;
    EXPECT_EQ(Input::getKey(KeyCode::Escape), esc[f].held) << "frame " << f + 1;
    EXPECT_EQ(Input::getKeyUp(KeyCode::Escape), esc[f].up) << "frame " << f + 1;
  }
  // Frame 5 holds only a release, which is not a key going down.
  EXPECT_EQ(Input::anyKeyDown(), false);
}

TEST_F(InputTest, KeyNamesRoundTrip) {
  for (KeyCode k : {KeyCode::Escape, KeyCode::Q, KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::Space,
                    KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::Alpha7}) {
    EXPECT_EQ(keyCodeFromName(keyCodeName(k)), k) << keyCodeName(k);
  }
  EXPECT_EQ(keyCodeName(KeyCode::Alpha7), "Alpha7");
  // Names must match in case too; an unknown one gives an empty optional, not some default key.
  EXPECT_FALSE(keyCodeFromName("escape").has_value());
}

TEST_F(InputTest, MultiTouchOffReportsTheOldestFingerOnly) {
  script.touchDown(1, 5, {1, 1});
  script.touchDown(2, 6, {2, 2});
  frame();
  frame();
  EXPECT_EQ(Input::touchCount(), 2);
  // Takes effect at once, with no frame in between. The second finger is hidden rather than
  // dropped, as switching back on lists both again.
  Input::setMultiTouchEnabled(false);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 5);
  Input::setMultiTouchEnabled(true);
  EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputTest, BadEventsAreReportedAndIgnored) {
  // Frame 1 moves a finger that is not down and frame 3 presses one that already is; the press in
  // frame 2 is the one good event.
  script.touchMove(1, 4, {1, 1});
  script.touchDown(2, 1, {1, 1});
  script.touchDown(3, 1, {2, 2});
  frame();
  frame();
  frame();
  // The whole log is compared, so the good press must have added no line of its own.
  EXPECT_EQ(logLines(), (std::vector<std::string>{
                            "[error] input, frame 1: finger 4 moved without being down; event ignored",
                            "[error] input, frame 3: finger 1 came down while already down; event ignored"}));
  EXPECT_EQ(Input::touchCount(), 1);
  // Only index 0 exists here; an index past the end answers with finger id -1.
  Touch none = Input::getTouch(3);
  EXPECT_EQ(none.fingerId, -1);
  EXPECT_NE(script.touchDown(2, 9, {0, 0}), "") << "frame 2 has already begun";
}

}  // namespace
}  // namespace rl
