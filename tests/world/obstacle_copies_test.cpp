// Obstacle copies: one mesh-only child per obstacle on the layer
// "EyeCamLayer", placed and turned as its obstacle, sized by its local scale.
#include "platform/render.h"
#include "world/obstacles_main_cs.h"
#include "world_props_fixture.h"

namespace rl::test {
namespace {

class ObstacleCopiesTest : public WorldPropsTest {
 protected:
  // Passing null for the mesh leaves out the MeshFilter altogether, which is the case the copier
  // has to report.
  GameObject* obstacle(const std::string& name, const char* mesh, Vec3 at, GameObject* parent = nullptr) {
    GameObject* go = object(name, "Obstacle", at, parent);
    if (mesh) go->addComponent<MeshFilter>()->setSharedMesh(Mesh(mesh));
    return go;
  }
  // Looks at direct children only and goes by name, so a copy placed anywhere but right under its
  // obstacle would not be counted.
  static std::vector<GameObject*> copiesOf(const GameObject& go) {
    std::vector<GameObject*> out;
    for (Transform* c : go.transform().children())
      if (c->gameObject().name() == "DuplicatedObstacle") out.push_back(&c->gameObject());
    return out;
  }
};

TEST_F(ObstacleCopiesTest, EachObstacleGetsOneCopyOnTheEyeLayerCoveringIt) {
  GameObject* rock = obstacle("Rock", "rock", {5, 0, 3});
  rock->transform().setEulerAngles({0, 40, 0});
  rock->transform().setLocalScale({2, 1, 3});
  // A parent that is moved, turned and scaled by 2, so that the barrel's local and world values
  // differ and a mix-up between them shows.
  GameObject* yard = object("Yard", "Untagged", {-10, 0, 0});
  yard->transform().setLocalScale(Vec3(2));
  yard->transform().setEulerAngles({0, 90, 0});
  GameObject* barrel = obstacle("Barrel", "barrel", {-12, 1, 4}, yard);
  GameObject* hidden = obstacle("Hidden", "rock", {0, 0, 0});
  hidden->setActive(false);
  // Added once the obstacles are complete, because the copier collects them by tag when it starts.
  auto* copier = object("Copier")->addComponent<ObstaclesMainCs>();
  frames(2);

  EXPECT_EQ(copier->eyeCamLayer, 8);
  ASSERT_EQ(copier->obstacles.size(), 2u) << "active obstacles only";
  EXPECT_EQ(copier->obstacles[0].get(), rock);
  EXPECT_EQ(copier->obstacles[1].get(), barrel);
  EXPECT_TRUE(copiesOf(*hidden).empty());
  for (GameObject* o : {rock, barrel}) {
    const std::vector<GameObject*> copies = copiesOf(*o);
    ASSERT_EQ(copies.size(), 1u) << o->name();
    const GameObject& copy = *copies[0];
    EXPECT_EQ(copy.tag(), "DuplicatedObstacle");
    EXPECT_EQ(copy.layer(), 8);
    ASSERT_NE(copy.getComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(copy.getComponent<MeshFilter>()->sharedMesh(), o->getComponent<MeshFilter>()->sharedMesh());
    EXPECT_NE(copy.getComponent<MeshRenderer>(), nullptr);
    // A collider on the copy would be a second body in the same place as the obstacle.
    EXPECT_EQ(copy.components().size(), 3u) << "transform, mesh filter and renderer: no collider";
    // Placed and turned as its obstacle, sized by the obstacle's local scale.
    const Transform& ct = copy.transform();
    EXPECT_NEAR(math::distance(ct.position(), o->transform().position()), 0, 1e-4f) << o->name();
    EXPECT_NEAR(math::angle(ct.rotation(), o->transform().rotation()), 0, 1e-2f) << o->name();
    // The copy's world scale is compared with the obstacle's local scale, not with its world
    // scale. For the rock, which has no parent, the two are the same.
    const Vec3 worldScale = ct.lossyScale(), own = o->transform().localScale();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(worldScale[axis], own[axis], 1e-4f) << o->name();
  }
  // The barrel's local scale is 1 and its world scale 2 through the yard. A copy under it needs a
  // local scale of 1 / 2 = 0.5 to end at a world scale of 1.
  EXPECT_NEAR(copiesOf(*barrel)[0]->transform().localScale().x, 0.5f, 1e-4f) << "the yard's scale is not taken";
  // The hidden obstacle is left out of this count too, since the search by tag finds active
  // objects only.
  EXPECT_EQ(world.findAllWithTag("Obstacle").size(), 2u) << "copies are not obstacles themselves";
  EXPECT_EQ(errorCount(), 0u);
}

TEST_F(ObstacleCopiesTest, SceneWithoutObstaclesGetsNoCopies) {
  // Has the name and mesh of an obstacle but not the tag, and the tag alone decides.
  object("Rock", "Untagged")->addComponent<MeshFilter>()->setSharedMesh(Mesh("rock"));
  // The one extra object is the copier itself, created on the next line.
  const size_t before = world.objectCount() + 1;
  object("Copier")->addComponent<ObstaclesMainCs>();
  frames(2);
  EXPECT_EQ(world.objectCount(), before);
  EXPECT_TRUE(world.findAllWithTag("DuplicatedObstacle").empty());
  EXPECT_EQ(errorCount(), 0u);
}

TEST_F(ObstacleCopiesTest, ObstacleWithoutMeshIsReportedAndTheRestAreCopied) {
  // Created ahead of the rock, so the copier has to carry on past the failure to reach an obstacle
  // it can copy.
  GameObject* bare = obstacle("Bare", nullptr, {0, 0, 0});
  GameObject* rock = obstacle("Rock", "rock", {4, 0, 0});
  object("Copier")->addComponent<ObstaclesMainCs>();
  frames(2);
  EXPECT_TRUE(logged("[error] ObstaclesMainCs on 'Copier': obstacle 'Bare' has no MeshFilter; not copied"));
  EXPECT_TRUE(copiesOf(*bare).empty());
  EXPECT_EQ(copiesOf(*rock).size(), 1u);
}

}  // namespace
}  // namespace rl::test
