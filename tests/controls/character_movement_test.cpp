// The character mover: falling under gravity, standing, sideways input in
// the character's own frame, and a jump consumed on the ground.
#include "controls/character_movement.h"
#include "support/driving_ground.h"
#include "support/controls_fixture.h"

namespace rl::test {
namespace {

// Puts one character on the ground and checks the moveDirection its mover arrives at after a
// number of fixed steps. SetUp loads the scene afresh and keeps a pointer to the mover; steps then
// advances the world by DrivingGround::kStep a frame, so the expected falling speeds are plain
// multiples of that step. Input goes in through the mover's static fields.
class CharacterMover : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // Static input outlives a test: the sideways test leaves horizontal at 1.
    CharacterMovement::horizontal = 0;
    CharacterMovement::jump = false;
    world.addScene("Test", DrivingGround::groundScene(R"({"id":7,"name":"Walker","position":[0,1.1,0],
      "components":[{"type":"CharacterController"},{"type":"CharacterMovement"}]})"));
    ASSERT_EQ(world.loadSceneNow("Test").error(), "");
    mover = world.find("Walker")->getComponent<CharacterMovement>();
  }
  void steps(int n) { frames(n, DrivingGround::kStep); }
  CharacterMovement* mover = nullptr;
};

TEST_F(CharacterMover, StandsOnTheGroundWithOneFrameOfGravityAsItsDownwardSpeed) {
  steps(30);
  EXPECT_NEAR(mover->moveDirection.y, -20 * DrivingGround::kStep, 1e-5);
  EXPECT_NEAR(mover->transform().position().x, 0, 1e-4);
}

TEST_F(CharacterMover, FallsUnderGravityInTheAir) {
  mover->transform().setPosition({0, 30, 0});
  steps(10);
  // In the air each step adds to the last, so ten steps give ten times the speed seen when
  // standing.
  EXPECT_NEAR(mover->moveDirection.y, -20 * DrivingGround::kStep * 10, 1e-4);
  EXPECT_LT(mover->transform().position().y, 30);
}

TEST_F(CharacterMover, SidewaysInputFollowsTheCharactersOwnRightAndAJumpIsConsumed) {
  steps(30);
  mover->transform().setEulerAngles({0, 90, 0});  // its right is world -z
  CharacterMovement::horizontal = 1;
  mover->speed = 2;
  steps(1);
  EXPECT_NEAR(mover->moveDirection.x, 0, 1e-5);
  EXPECT_NEAR(mover->moveDirection.z, -2, 1e-5);
  CharacterMovement::jump = true;
  steps(1);
  EXPECT_FALSE(CharacterMovement::jump);
  // The jump sets 8 upwards, and the same step already takes off its share of gravity.
  EXPECT_NEAR(mover->moveDirection.y, 8 - 20 * DrivingGround::kStep, 1e-5);
}

TEST_F(CharacterMover, WithoutAControllerNothingHappens) {
  auto* lone = make<CharacterMovement>("Lone", {0, 5, 0});
  steps(3);
  EXPECT_EQ(lone->moveDirection, Vec3(0));
  EXPECT_EQ(lone->transform().position(), Vec3(0, 5, 0));
}

}  // namespace
}  // namespace rl::test
