#include "engine/render/builtin_meshes.h"

#include <algorithm>

namespace rl {

const std::vector<std::string>& builtInMeshNames() {
  // Shapes are unit sized about their centre; models stand on y = 0 and face +z.
  static const std::vector<std::string> kNames = {
      "Cube", "Sphere", "Cylinder", "Capsule", "Cone", "Plane", "Quad", std::string(kTerrainMesh),
      "Vehicle", "Truck", "Wheel",
      // The ten vehicle models with their wheels, then each as a body whose wheels are objects of their own.
      "Hatchback", "Sedan", "Pickup", "SportsCar", "SUV", "Crossover", "Jeep", "HardTop", "Safari", "MilitaryJeep",
      "HatchbackBody", "SedanBody", "PickupBody", "SportsCarBody", "SUVBody", "CrossoverBody", "JeepBody",
      "HardTopBody", "SafariBody", "MilitaryJeepBody",
      "Gate", "Board", "Diamond", "Arrow", "Lock", "Flag", "Ramp",
      "Tree", "PineTree", "Bush", "Rock", "Barrel", "TrafficCone", "Fence", "House", "LampPost", "Spinner",
      // Dirt tracks and clearings, concrete slabs (a unit box) and kickers (a unit wedge rising
      // along +z from its front edge), and rain that falls round the camera.
      "Track", "Clearing", "Slab", "Kicker", "Rain"};
  return kNames;
}

bool isBuiltInMesh(std::string_view name) {
  const auto& n = builtInMeshNames();
  return std::find(n.begin(), n.end(), name) != n.end();
}

}  // namespace rl
