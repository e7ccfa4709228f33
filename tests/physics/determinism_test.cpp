// Same scene, same inputs: two runs of 3000 fixed steps give bit-identical
// positions and rotations.
#include <cstring>
#include <memory>

#include "physics/physics_fixture.h"

namespace rl::test {
namespace {

struct Sample {
  Vec3 position;
  Quat rotation;
};

// Hilly ground, the vehicle, a stack of loose crates to hit and a trigger.
std::string busyScene() {
  std::string heights;
  for (int z = 0; z < 41; ++z)
    for (int x = 0; x < 41; ++x) {
      const float h = 1.5f * std::sin(float(x) * 0.4f) * std::cos(float(z) * 0.3f);
      heights += (x || z ? "," : "") + std::to_string(h);
    }
  std::string s = R"({"objects":[{"id":1,"name":"Ground","position":[-200,0,-200],"components":[
    {"type":"TerrainCollider","fields":{"columns":41,"rows":41,"spacing":10,"heights":[)" + heights + "]}}]}";
  for (int i = 0; i < 6; ++i)
    s += R"(,{"id":)" + std::to_string(10 + i) + R"(,"name":"Crate","position":[)" + std::to_string((i % 3) * 1.2f - 1.2f) +
         "," + std::to_string(3.0f + float(i / 3) * 1.1f) + R"(,30],"components":[
      {"type":"Rigidbody","fields":{"mass":40}},{"type":"BoxCollider","fields":{"size":[1,1,1]}}]})";
  s += R"(,{"id":30,"name":"Zone","position":[0,2,60],"components":[{"type":"BoxCollider","fields":{"size":[20,6,4],"isTrigger":true}}]})";
  return s + "," + PhysicsTest::vehicleEntries(0, 3, 0) + "]}";
}

std::vector<Sample> run(int steps) {
  World world;
  world.addScene("Busy", busyScene());
  EXPECT_EQ(world.loadSceneNow("Busy").error(), "");
  auto* rec = world.findWithTag("Player")->addComponent<ContactRecorder>();
  std::vector<Sample> out;
  auto* kit = world.findWithTag("Player")->getComponent<VehicleController>();
  for (int i = 0; i < steps; ++i) {
    // Input from the step number alone: straight through the crates and the
    // zone, then weave, brake, reverse and go again.
    const int phase = i % 400;
    const float steer = i < 300 ? 0.0f : phase < 100 ? 0.0f : phase < 200 ? 0.6f : phase < 300 ? -0.8f : 0.3f;
    const float throttle = i < 300 ? 1.0f : phase < 250 ? 1.0f : phase < 330 ? -1.0f : 0.5f;
    kit->move(steer, throttle);
    world.step(0.02f);
    world.forEachObject([&](const GameObject& g) {
      if (g.getComponent<Rigidbody>()) out.push_back({g.transform().position(), g.transform().rotation()});
    });
  }
  EXPECT_FALSE(rec->events.empty());  // the run had contacts to get wrong
  return out;
}

TEST(PhysicsDeterminism, TwoRunsOf3000StepsAreBitIdentical) {
  const std::vector<Sample> a = run(3000);
  const std::vector<Sample> b = run(3000);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  for (size_t i = 0; i < a.size(); ++i)
    ASSERT_EQ(std::memcmp(&a[i], &b[i], sizeof(Sample)), 0) << "sample " << i;
}

}  // namespace
}  // namespace rl::test
