/*
 * Checks named axes and buttons that some code sets and other code reads by name. A new axis value
 * is readable at once, while the down and up edges of a button show one frame later. An axis is
 * shared by the registry and its holder, so it can outlast its name.
 */
#include "platform/virtual_input.h"
#include "support/world_fixture.h"

namespace rl {
namespace {

class VirtualInputTest : public test::WorldTest {};

TEST_F(VirtualInputTest, AnUnregisteredAxisReadsZero) {
  EXPECT_FALSE(VirtualInput::axisExists("Horizontal"));
  EXPECT_EQ(VirtualInput::getAxis("Horizontal"), 0.0f);
  EXPECT_EQ(VirtualInput::axis("Horizontal"), nullptr);
}

TEST_F(VirtualInputTest, ARemovedAxisLivesOnForItsHolderButNotForReaders) {
  auto axis = VirtualInput::registerAxis("Vertical");
  axis->update(0.5f);
  EXPECT_EQ(VirtualInput::getAxis("Vertical"), 0.5f);
  EXPECT_EQ(VirtualInput::axis("Vertical"), axis);

  // Gives up the name only: the held axis still takes 1.0, while reads by name fall back to 0.
  VirtualInput::unregisterAxis("Vertical");
  axis->update(1.0f);
  EXPECT_EQ(axis->value(), 1.0f);
  EXPECT_EQ(VirtualInput::getAxis("Vertical"), 0.0f);

  auto fresh = VirtualInput::registerAxis("Vertical");
  EXPECT_NE(fresh, axis);
  // The old axis still holds 1.0, so 0 shows that the name starts afresh.
  EXPECT_EQ(VirtualInput::getAxis("Vertical"), 0.0f);
  EXPECT_TRUE(logLines().empty());
}

TEST_F(VirtualInputTest, RegisteringATakenNameKeepsTheFirstAxis) {
  auto first = VirtualInput::registerAxis("Horizontal");
  auto second = VirtualInput::registerAxis("Horizontal");
  EXPECT_EQ(first, second);
  EXPECT_TRUE(logged("[error] virtual axis 'Horizontal' is already registered; the existing one is kept"));
  VirtualInput::setAxis("Other", -1);
  EXPECT_EQ(VirtualInput::getAxis("Other"), -1.0f) << "setting registers the axis";
}

TEST_F(VirtualInputTest, ButtonEdgesShowInTheFrameAfter) {
  EXPECT_FALSE(VirtualInput::getButton("Jump"));
  frames(1);
  VirtualInput::setButtonDown("Jump");
  // The held state changes at once; the down edge shows in the next frame and lasts for that frame
  // alone.
  EXPECT_TRUE(VirtualInput::getButton("Jump"));
  EXPECT_FALSE(VirtualInput::getButtonDown("Jump"));
  frames(1);
  EXPECT_TRUE(VirtualInput::getButtonDown("Jump"));
  frames(1);
  EXPECT_FALSE(VirtualInput::getButtonDown("Jump"));
  VirtualInput::setButtonUp("Jump");
  frames(1);
  EXPECT_TRUE(VirtualInput::getButtonUp("Jump"));
  EXPECT_FALSE(VirtualInput::getButton("Jump"));
}

}  // namespace
}  // namespace rl
