// A world with flat open ground and, on request, the player's vehicle as the
// game's data describes it: a "Player" root with a body, a root collider and
// the vehicle kit, a "PlayerBody" child collider and four tagged wheels.
// Stepped one fixed physics step per frame.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics_backend.h"
#include "support/world_fixture.h"

namespace rl::test {

// Records the contact hooks a component receives, as "enter Tag" lines.
class ContactRecorder final : public Component {
 public:
  void onTriggerEnter(Collider& other) override { events.push_back("enter " + other.tag()); }
  void onTriggerExit(Collider& other) override { events.push_back("exit " + other.tag()); }
  void onCollisionEnter(Collision& c) override { events.push_back("hit " + c.tag()); }
  int count(const std::string& line) const {
    int n = 0;
    for (auto& e : events) n += e == line;
    return n;
  }
  std::vector<std::string> events;
};

class PhysicsTest : public WorldTest {
 public:
  static constexpr float kStep = 0.02f;

  // Flat height field ground 2 km across, centred on the origin, plus the
  // given extra objects (JSON object entries, comma separated).
  static std::string groundScene(const std::string& extra = "") {
    constexpr int kSide = 101;  // 20 m cells
    std::string heights;
    for (int i = 0; i < kSide * kSide; ++i) heights += i ? ",0" : "0";
    std::string s = R"({"objects":[
      {"id":1,"name":"Ground","position":[-1000,0,-1000],"components":[{"type":"TerrainCollider",
        "fields":{"columns":101,"rows":101,"spacing":20,"heights":[)" + heights + "]}}]}";
    if (!extra.empty()) s += "," + extra;
    return s + "]}";
  }

  // The player's vehicle at (x, y, z) facing +z, as scene entries with ids 100..106.
  static std::string vehicleEntries(float x = 0, float y = 0.6f, float z = 0) {
    auto num = [](float v) { return std::to_string(v); };
    return R"({"id":100,"name":"Car","tag":"Player","position":[)" + num(x) + "," + num(y) + "," + num(z) +
           R"(],"components":[
        {"type":"Rigidbody","fields":{"mass":1500,"drag":0.1,"centerOfMass":[0,-0.3,0]}},
        {"type":"BoxCollider","fields":{"size":[1.8,0.5,4.2],"center":[0,0.2,0]}},
        {"type":"VehicleController","fields":{"topSpeed":30,"reverseSpeed":8}}]},
      {"id":101,"name":"Body","tag":"PlayerBody","parent":100,"position":[0,0.85,-0.2],
        "components":[{"type":"BoxCollider","fields":{"size":[1.6,0.8,2.6]}}]},
      {"id":102,"name":"WheelFL","tag":"FrontLeft","parent":100,"position":[-0.85,0,1.35],
        "components":[{"type":"VehicleWheel","fields":{"radius":0.4,"steer":true}}]},
      {"id":103,"name":"WheelFR","tag":"FrontRight","parent":100,"position":[0.85,0,1.35],
        "components":[{"type":"VehicleWheel","fields":{"radius":0.4,"steer":true}}]},
      {"id":104,"name":"WheelBL","tag":"BackLeft","parent":100,"position":[-0.85,0,-1.35],
        "components":[{"type":"VehicleWheel","fields":{"radius":0.4}}]},
      {"id":105,"name":"WheelBR","tag":"BackRight","parent":100,"position":[0.85,0,-1.35],
        "components":[{"type":"VehicleWheel","fields":{"radius":0.4}}]})";
  }

 protected:
  void load(const std::string& json) {
    world.addScene("Test", json);
    std::string err = world.loadSceneNow("Test").error();
    ASSERT_EQ(err, "");
  }

  void steps(int n) { frames(n, kStep); }

  GameObject* car() { return world.findWithTag("Player"); }
  VehicleController* kit() { return car()->getComponent<VehicleController>(); }
  Rigidbody* carBody() { return car()->getComponent<Rigidbody>(); }

  // Drives with fixed input for a number of steps, input set before each step
  // as the game's input reader does.
  void drive(float steer, float throttle, int n) {
    for (int i = 0; i < n; ++i) {
      kit()->move(steer, throttle);
      steps(1);
    }
  }

 public:
  // A box with optional body, as a scene entry.
  static std::string box(int id, const std::string& name, const std::string& tag, Vec3 pos, Vec3 size,
                         bool trigger, const std::string& extraComponents = "") {
    auto v = [](Vec3 p) {
      return "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + "]";
    };
    std::string s = R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"(","tag":")" + tag +
                    R"(","position":)" + v(pos) + R"(,"components":[{"type":"BoxCollider","fields":{"size":)" + v(size) +
                    R"(,"isTrigger":)" + (trigger ? "true" : "false") + "}}";
    if (!extraComponents.empty()) s += "," + extraComponents;
    return s + "]}";
  }
};

}  // namespace rl::test
