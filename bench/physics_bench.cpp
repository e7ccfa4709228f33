// One fixed physics step of the open world: the player's vehicle driving on
// a hilly height-field terrain among 50 traffic vehicles that move along
// their paths and 200 trigger volumes, beside an empty Bullet step; and the
// time to build the terrain, which a scene load pays.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench_samples.h"
#include "engine/physics/physics_backend.h"
#include "engine/world.h"

namespace {

using namespace rl;

constexpr int kSide = 257;       // terrain samples per side
constexpr float kSpacing = 4.0f;  // 1 km across
constexpr int kTraffic = 50;
constexpr int kTriggers = 200;
constexpr int kWarmup = 100;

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

void openWorld(benchmark::State& state) {
  const bool kinematicTraffic = state.range(0) != 0;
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
  const auto buildTime = std::chrono::steady_clock::now() - t0;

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
  bench::Samples us("us", 1e6);
  int step = 0;
  auto drive = [&] {
    const float time = float(step) * World::kFixedStep;
    for (Traffic& tr : traffic) {
      const float a = tr.phase + time * tr.speed / tr.radius;
      const float x = std::cos(a) * tr.radius, z = std::sin(a) * tr.radius;
      tr.t->setPositionAndRotation({x, groundHeight(x, z) + 0.6f, z}, math::euler(0, -a * math::kRad2Deg, 0));
    }
    kit->move(0.35f, step % 600 < 500 ? 1.0f : -1.0f);
    ++step;
  };
  for (; step < kWarmup;) {
    drive();
    world.step(World::kFixedStep);
  }
  for (auto _ : state) {
    drive();
    us.time([&] { world.step(World::kFixedStep); });
  }
  us.report(state);
  state.counters["terrain_build_ms"] = std::chrono::duration<double, std::milli>(buildTime).count();
}

}  // namespace

// 1: traffic as kinematic bodies; 0: static colliders moved by their transforms.
void BM_OpenWorldStep(benchmark::State& state) { openWorld(state); }
BENCHMARK(BM_OpenWorldStep)->Arg(1)->Arg(0)->Iterations(3000)->Repetitions(bench::kRepetitions);

// Baseline: one step of a Bullet world with nothing in it.
void BM_EmptyBulletStep(benchmark::State& state) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics(&dispatcher, &broadphase, &solver, &config);
  bench::Samples us("us", 1e6);
  for (auto _ : state) us.time([&] { dynamics.stepSimulation(World::kFixedStep, 0); });
  us.report(state);
}
BENCHMARK(BM_EmptyBulletStep)->Iterations(3000)->Repetitions(bench::kRepetitions);

int main(int argc, char** argv) { return bench::run(argc, argv); }
