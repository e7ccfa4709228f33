// One fixed physics step of the open world: the player's vehicle driving on
// a hilly height-field terrain among 50 traffic vehicles that move along
// their paths and 200 trigger volumes. Prints microseconds per step.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/physics/physics_backend.h"
#include "app/backends.h"
#include "engine/world.h"

namespace {

using namespace rl;

constexpr int kSide = 257;       // terrain samples per side
constexpr float kSpacing = 4.0f;  // 1 km across
constexpr int kTraffic = 50;
constexpr int kTriggers = 200;
constexpr int kWarmup = 100;
constexpr int kMeasured = 3000;

const char* kVehicle = R"({"objects":[
  {"id":100,"name":"Car","tag":"Player","position":[0,3,-60],"components":[
    {"type":"Rigidbody","fields":{"mass":1500,"drag":0.1,"centerOfMass":[0,-0.3,0]}},
    {"type":"BoxCollider","fields":{"size":[1.8,0.5,4.2],"center":[0,0.2,0]}},
    {"type":"VehicleController","fields":{}}]},
  {"id":101,"name":"Body","tag":"PlayerBody","parent":100,"position":[0,0.85,-0.2],
    "components":[{"type":"BoxCollider","fields":{"size":[1.6,0.8,2.6]}}]},
  {"id":102,"name":"FL","tag":"FrontLeft","parent":100,"position":[-0.85,0,1.35],"components":[{"type":"VehicleWheel","fields":{"steer":true}}]},
  {"id":103,"name":"FR","tag":"FrontRight","parent":100,"position":[0.85,0,1.35],"components":[{"type":"VehicleWheel","fields":{"steer":true}}]},
  {"id":104,"name":"BL","tag":"BackLeft","parent":100,"position":[-0.85,0,-1.35],"components":[{"type":"VehicleWheel"}]},
  {"id":105,"name":"BR","tag":"BackRight","parent":100,"position":[0.85,0,-1.35],"components":[{"type":"VehicleWheel"}]}]})";

float groundHeight(float x, float z) { return 3.0f * std::sin(x * 0.013f) * std::cos(z * 0.011f) + 0.8f * std::sin(x * 0.05f + z * 0.03f); }

struct Traffic {
  Transform* t;
  float radius, phase, speed;
};

struct Result {
  double meanUs, p50Us, p99Us, buildMs;
};

Result run(bool kinematicTraffic) {
  World world;
  world.addScene("Open", kVehicle);
  world.loadSceneNow("Open");

  // Terrain with its corner so the middle sits at the origin.
  const auto t0 = std::chrono::steady_clock::now();
  GameObject* ground = world.createObject("Ground");
  const float half = float(kSide - 1) * kSpacing * 0.5f;
  ground->transform().setPosition({-half, 0, -half});
  std::vector<float> heights(static_cast<size_t>(kSide * kSide));
  for (int z = 0; z < kSide; ++z)
    for (int x = 0; x < kSide; ++x)
      heights[static_cast<size_t>(z * kSide + x)] = groundHeight(float(x) * kSpacing - half, float(z) * kSpacing - half);
  ground->addComponent<TerrainCollider>()->setHeights(kSide, kSide, kSpacing, std::move(heights));
  world.service<PhysicsBackend>()->syncTransforms();
  const double buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();

  // Traffic on rings around the middle, each a body box with a cabin.
  std::vector<Traffic> traffic;
  for (int i = 0; i < kTraffic; ++i) {
    GameObject* car = world.createObject("Traffic" + std::to_string(i));
    car->setTag("Traffic");
    if (kinematicTraffic) car->addComponent<Rigidbody>()->setKinematic(true);
    car->addComponent<BoxCollider>()->setSize({2, 1, 4.5f});
    GameObject* cabin = world.createObject("Cabin", &car->transform());
    cabin->transform().setLocalPosition({0, 1, -0.3f});
    cabin->addComponent<BoxCollider>()->setSize({1.8f, 0.8f, 2.5f});
    traffic.push_back({&car->transform(), 40.0f + float(i % 10) * 25.0f, float(i) * 0.7f, 8.0f + float(i % 5)});
  }

  // Trigger volumes spread over the middle of the map (fixed pseudo-random).
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return float(seed >> 8) / float(1u << 24);
  };
  for (int i = 0; i < kTriggers; ++i) {
    GameObject* trig = world.createObject("Trigger" + std::to_string(i));
    const float x = next() * 400 - 200, z = next() * 400 - 200;
    trig->transform().setPosition({x, groundHeight(x, z) + 1.5f, z});
    auto* box = trig->addComponent<BoxCollider>();
    box->setSize({6, 4, 6});
    box->setTrigger(true);
  }

  GameObject* player = world.findWithTag("Player");
  auto* kit = player->getComponent<VehicleController>();
  std::vector<double> samples;
  samples.reserve(kMeasured);
  for (int step = 0; step < kWarmup + kMeasured; ++step) {
    const float time = float(step) * World::kFixedStep;
    for (Traffic& tr : traffic) {
      const float a = tr.phase + time * tr.speed / tr.radius;
      const float x = std::cos(a) * tr.radius, z = std::sin(a) * tr.radius;
      tr.t->setPositionAndRotation({x, groundHeight(x, z) + 0.6f, z}, math::euler(0, -a * math::kRad2Deg, 0));
    }
    kit->move(0.35f, step % 600 < 500 ? 1.0f : -1.0f);
    const auto s0 = std::chrono::steady_clock::now();
    world.step(World::kFixedStep);
    const auto s1 = std::chrono::steady_clock::now();
    if (step >= kWarmup) samples.push_back(std::chrono::duration<double, std::micro>(s1 - s0).count());
  }
  std::sort(samples.begin(), samples.end());
  double sum = 0;
  for (double s : samples) sum += s;
  return {sum / double(samples.size()), samples[samples.size() / 2], samples[samples.size() * 99 / 100], buildMs};
}

}  // namespace

int main() {
  app::installBackends();
  for (bool kinematic : {true, false}) {
    const Result r = run(kinematic);
    std::printf("open world step, %d traffic vehicles (%s), %d triggers, %dx%d terrain: "
                "%.1f us/step mean, %.1f median, %.1f p99; terrain built in %.1f ms\n",
                kTraffic, kinematic ? "kinematic bodies" : "static colliders moved by transform", kTriggers, kSide,
                kSide, r.meanUs, r.p50Us, r.p99Us, r.buildMs);
  }
  return 0;
}
