// Ray casts, the character controller, and colliders with bad scene data.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "physics/physics_fixture.h"

namespace rl::test {
namespace {

// Walks sideways under gravity, as the game's character mover does.
class Walker final : public Component {
 public:
  // The grounded flag is read before this update's move. On the ground it replaces the whole
  // velocity, dropping the built-up fall speed; in the air the old sideways speed carries on.
  void update() override {
    auto* cc = getComponent<CharacterController>();
    if (cc->isGrounded()) velocity = Vec3(sideways.x, 0, sideways.z);
    // Gravity is added on the ground too, so each move still presses down a little.
    velocity.y -= 20 * Time::deltaTime();
    cc->move(velocity * Time::deltaTime());
  }
  Vec3 sideways{0, 0, 0};
  // Kept between updates, so that fall speed builds up while in the air.
  Vec3 velocity{0, 0, 0};
};

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, RaycastFindsGroundAndBodiesSkippingTriggersAndMaskedLayers) {
  // Zone fills x and z 18 to 22 and y 0 to 4, Glass the same heights around 40, 40; both lie under
  // the rays cast from y 10.
  load(groundScene(vehicleEntries(0, 0.4f, 0) + "," + box(10, "Zone", "Zone", {20, 2, 20}, {4, 4, 4}, true) + "," +
                   box(11, "Glass", "Glass", {40, 2, 40}, {4, 4, 4}, false)));
  // Layer 8 matches the bit cleared by the mask ~(1 << 8) below.
  world.find("Glass")->setLayer(8);
  steps(30);
  RaycastHit hit;
  // The default skips triggers: the ray goes through Zone and meets the ground at y 0, hence
  // distance 10.
  ASSERT_TRUE(Physics::raycast({20, 10, 20}, {0, -1, 0}, 100, &hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
  EXPECT_NEAR(hit.distance, 10, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
  ASSERT_TRUE(Physics::raycast({20, 10, 20}, {0, -1, 0}, 100, &hit, Physics::kAllLayers, true));
  EXPECT_EQ(hit.collider->gameObject().name(), "Zone");
  // The direction need not have unit length for a hit.
  ASSERT_TRUE(Physics::raycast({40, 10, 40}, {0, -2, 0}, 100, &hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Glass");
  ASSERT_TRUE(Physics::raycast({40, 10, 40}, {0, -1, 0}, 100, &hit, ~(1 << 8)));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
  // The vehicle's child collider is reported as itself, with its tag.
  const Vec3 top = world.find("Body")->transform().position() + Vec3(0, 5, 0);
  ASSERT_TRUE(Physics::raycast(top, {0, -1, 0}, 100, &hit));
  EXPECT_EQ(hit.collider->tag(), "PlayerBody");
  // A reach of 5 ends at y 5, above both the ground and the top of Zone.
  EXPECT_FALSE(Physics::raycast({20, 10, 20}, {0, -1, 0}, 5));
  // A zero direction is a miss, even with the ground below.
  EXPECT_FALSE(Physics::raycast({20, 10, 20}, {0, 0, 0}, 100));
}

TEST_F(QueryTest, CharacterRestsOnTheGroundAndSlidesAlongWalls) {
  load(groundScene(box(10, "Wall", "Wall", {3, 2, 0}, {1, 4, 40}, false) + "," +
                   box(11, "Zone", "Zone", {0, 1, 10}, {6, 4, 2}, true)));
  GameObject* g = world.createObject("Hero");
  g->setTag("Hero");
  // The resting centre height is 1, so this is a 2 m drop: at 20 m/s² about 0.45 s, well inside
  // the 100 steps.
  g->transform().setPosition({0, 3, 0});
  auto* cc = g->addComponent<CharacterController>();
  auto* walker = g->addComponent<Walker>();
  auto* zone = world.find("Zone")->addComponent<ContactRecorder>();
  steps(100);
  EXPECT_TRUE(cc->isGrounded());
  // Capsule bottom (1 below the centre) a skin's width above the ground,
  // not sunk into it.
  EXPECT_GE(g->transform().position().y, 1.0f);
  EXPECT_LE(g->transform().position().y, 1.025f);

  // At 0.02 s a step, 250 steps at 2 m/s give about 10 m along z, enough to reach Zone, which
  // starts at z 9.
  walker->sideways = {2, 0, 2};  // into the wall at an angle
  steps(250);
  const Vec3 p = g->transform().position();
  EXPECT_LE(p.x, 2.0f + 1e-3f);  // wall face at 2.5, radius 0.5
  // The lower bound proves that the walker reached the wall and stayed against it.
  EXPECT_GT(p.x, 1.9f);
  EXPECT_GE(p.y, 1.0f);
  EXPECT_GT(p.z, 8.0f);   // kept going along it
  EXPECT_TRUE(cc->isGrounded());
  // Staying inside the trigger over many steps must not repeat the enter.
  EXPECT_EQ(zone->count("enter Hero"), 1);
}

TEST_F(QueryTest, BadColliderDataIsReportedAndLeftOut) {
  struct Case {
    std::string component;
    std::string message;
  };
  // Each entry breaks one rule. In the mesh case, index 2 is the place in the triangle list,
  // counted from 0, and 7 is the value there; three vertices allow 0 to 2.
  const Case cases[] = {
      {R"({"type":"TerrainCollider","fields":{"columns":2,"rows":2,"heights":[1,2,3]}})",
       "[error] TerrainCollider on 'Bad': has 3 heights; columns x rows needs 4; the collider is left out of physics"},
      {R"({"type":"TerrainCollider","fields":{"columns":2,"rows":2,"heightmap":"none.txt"}})",
       "[error] TerrainCollider on 'Bad': heightmap 'none.txt' not found; the collider is left out of physics"},
      {R"({"type":"MeshCollider","fields":{"vertices":[[0,0,0],[1,0,0],[0,0,1]],"triangles":[0,1,7]}})",
       "[error] MeshCollider on 'Bad': triangle index 2 names vertex 7 of 3; the collider is left out of physics"},
      {R"({"type":"BoxCollider","fields":{"size":[1,0,1]}})",
       "[error] BoxCollider on 'Bad': size must be above 0 on every axis; the collider is left out of physics"},
      {R"({"type":"CapsuleCollider","fields":{"direction":3}})",
       "[error] CapsuleCollider on 'Bad': direction must be 0 (x), 1 (y) or 2 (z); the collider is left out of physics"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    // The world is shared by all cases, so old lines must go before the load or they would count
    // towards this case's errors.
    world.log().clear();
    load(groundScene(R"({"id":10,"name":"Bad","position":[0,5,0],"components":[)" + c.component + "]}"));
    // Shapes are built inside the load, not by the first frame after it.
    EXPECT_TRUE(logged(c.message)) << "not reported by the load";
    GameObject* ball = world.createObject("Ball");
    ball->transform().setPosition({0, 3, 0});
    ball->addComponent<SphereCollider>();
    ball->addComponent<Rigidbody>();
    steps(100);
    EXPECT_TRUE(logged(c.message));
    int errors = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this adds 1
    // for a line that begins with the tag.
    for (auto& l : logLines()) errors += l.rfind("[error]", 0) == 0;
    EXPECT_EQ(errors, 1);  // once, not every step
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);  // the rest of physics works
  }
}

TEST(TerrainAsset, HeightmapFileGivesTheGround) {
  const auto dir = std::filesystem::temp_directory_path() / "rl_physics_heightmap";
  std::filesystem::create_directories(dir);
  // The stream is a temporary: it closes at the end of this statement, so the text is on disk
  // before the scene load reads it.
  std::ofstream(dir / "hill.txt") << "0 0 0\n0 6 0\n0 0 0\n";
  WorldConfig cfg;
  // Set before the world is built from the config; the scene names the heightmap relative to this
  // folder.
  cfg.assetRoot = dir.string();
  World world(cfg);
  world.addScene("T", R"({"objects":[{"id":1,"name":"Hill","components":[{"type":"TerrainCollider",
    "fields":{"columns":3,"rows":3,"spacing":10,"heightmap":"hill.txt"}}]}]})");
  ASSERT_EQ(world.loadSceneNow("T").error(), "");
  RaycastHit hit;
  // Cast straight after the load, with no step between. Spacing 10 puts the middle sample, height
  // 6, at x 10, z 10.
  ASSERT_TRUE(Physics::raycast({10, 20, 10}, {0, -1, 0}, 100, &hit));
  EXPECT_NEAR(hit.point.y, 6, 1e-3f);
  auto* t = world.find("Hill")->getComponent<TerrainCollider>();
  EXPECT_NEAR(t->sampleHeight(10, 10), 6, 1e-5f);
  // Halfway between the samples 0 at x 0 and 6 at x 10, so linear blending gives 3.
  EXPECT_NEAR(t->sampleHeight(5, 10), 3, 1e-5f);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rl::test
