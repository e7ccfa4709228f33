// The result camera stands in for the follow camera while a result page is
// up, framing the vehicle from ahead along its heading, and gives it back.
#include "driving/result_camera.h"
#include "platform/render.h"
#include "support/game_fixture.h"

namespace rl::test {
namespace {

class ResultCameraTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    car = world.createObject("Car");
    car->setTag("Player");
    car->transform().setPositionAndRotation({10, 0, 20}, math::euler(0, 90, 0));  // heading +x
    GameObject* followObject = world.createObject("Follow");
    followObject->setTag("MainCamera");
    follow = followObject->addComponent<Camera>();
    page = world.createObject("WinPage");
    page->setActive(false);
    GameObject* g = world.createObject("ResultCamera");
    own = g->addComponent<Camera>();
    framing = g->addComponent<ResultCamera>();
    framing->mg_pages = {page};
    frames(1);
  }
  GameObject* car = nullptr;
  GameObject* page = nullptr;
  Camera* follow = nullptr;
  Camera* own = nullptr;
  ResultCamera* framing = nullptr;
};

TEST_F(ResultCameraTest, FramesTheVehicleWhileAPageIsUpAndGivesTheFollowCameraBack) {
  EXPECT_FALSE(own->enabled());
  EXPECT_TRUE(follow->enabled());
  page->setActive(true);
  frames(1);
  EXPECT_TRUE(own->enabled());
  EXPECT_FALSE(follow->enabled());
  const Transform& t = framing->transform();
  const Vec3 toCar = car->transform().position() - t.position();
  EXPECT_GT(t.position().x, 15) << "ahead of the vehicle along its heading";
  EXPECT_GT(t.position().y, 1);
  EXPECT_GT(glm::dot(glm::normalize(t.rotation() * Vec3(0, 0, 1)), glm::normalize(toCar)), 0.9f) << "looking at it";
  // The vehicle on its roof is still framed from ahead, upright.
  car->transform().setRotation(math::euler(0, 90, 180));
  frames(1);
  EXPECT_GT(t.position().x, 15);
  EXPECT_NEAR(glm::dot(t.rotation() * Vec3(1, 0, 0), Vec3(0, 1, 0)), 0, 1e-3) << "no roll";

  page->setActive(false);
  frames(1);
  EXPECT_FALSE(own->enabled());
  EXPECT_TRUE(follow->enabled());
}

TEST_F(ResultCameraTest, LeavingTheSceneWithAPageUpGivesTheFollowCameraBack) {
  page->setActive(true);
  frames(1);
  ASSERT_FALSE(follow->enabled());
  framing->gameObject().setActive(false);
  EXPECT_TRUE(follow->enabled());
}

}  // namespace
}  // namespace rl::test
