#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/frame_pacer.h"

namespace app {
namespace {

TEST(FramePacer, AutomatedRunsStepByTheFixedFrameTime) {
  struct Case {
    const char* what;
    Options options;
  };
  Options frames, seconds, script;
  frames.frames = 10;
  seconds.seconds = 2.0;
  script.inputFile = "in.txt";
  for (Case c : {Case{"frames", frames}, Case{"seconds", seconds}, Case{"input", script}}) {
    c.options.fps = 30;
    FramePacer pacer(c.options, 0.1f);
    EXPECT_TRUE(pacer.fixedStep()) << c.what;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FLOAT_EQ(pacer.next(), 1.0f / 30) << c.what;
    // The frame times reported beside the frame rate are the wall's.
    EXPECT_GE(pacer.wallSeconds(), 0.002f) << c.what;
  }
}

TEST(FramePacer, PlayedRunsStepByTheWallTimeUpToTheLongestFrame) {
  FramePacer bounded(Options{}, 0.004f), engineBound(Options{});
  EXPECT_FALSE(bounded.fixedStep());
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FLOAT_EQ(bounded.next(), 0.004f);
  EXPECT_GE(engineBound.next(), 0.01f);
  // A restart leaves the time before it out of the next frame.
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  engineBound.restart();
  EXPECT_LT(engineBound.next(), 0.05f);
}

}  // namespace
}  // namespace app
