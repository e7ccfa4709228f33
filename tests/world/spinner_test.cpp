// The spinning props turn at their rate about their own axis, whatever the
// frame rate.
#include "world/rotate_obj.h"
#include "world/wheel_rotation.h"
#include "world_props_fixture.h"

namespace rl::test {
namespace {

using SpinnerTest = WorldPropsTest;

template <class T>
Component* addSpinner(GameObject& go) {
  return go.addComponent<T>();
}

TEST_F(SpinnerTest, TurnsItsRateInOneSecondAboutItsOwnAxis) {
  struct Case {
    const char* what;
    Component* (*add)(GameObject&);
    Vec3 axis;
    float degrees;
  };
  const Case cases[] = {{"RotateObj", addSpinner<RotateObj>, {0, 1, 0}, 80},
                        {"WheelRotation", addSpinner<WheelRotation>, {1, 0, 0}, 200}};
  // The starting tilt sets the object's own axes apart from the world's, so a turn about the wrong
  // one would show.
  const Quat tilt = glm::angleAxis(glm::radians(30.0f), Vec3(0, 0, 1));
  for (const Case& c : cases) {
    for (int perSecond : {60, 10, 4}) {
      GameObject* go = object(c.what);
      go->transform().setRotation(tilt);
      c.add(*go);
      frames(perSecond, 1.0f / static_cast<float>(perSecond));
      // The turn stands on the right of the tilt, which makes it a turn about the object's own
      // axis.
      const Quat expected = tilt * glm::angleAxis(glm::radians(c.degrees), c.axis);
      // A quaternion and its negative are the same rotation, hence the absolute value; equal
      // rotations give a dot product of 1.
      EXPECT_NEAR(std::fabs(glm::dot(go->transform().rotation(), expected)), 1.0f, 1e-5f)
          << c.what << " at " << perSecond << " frames per second";
      world.destroy(go);
    }
  }
}

}  // namespace
}  // namespace rl::test
