// Reading a scene file of N objects in one flat list, and of N objects each the
// parent of the next (refused past the depth limit): milliseconds per load for
// growing N, so that a step from linear to quadratic time shows at once.
#include <chrono>
#include <cstdio>
#include <string>

#include "app/backends.h"
#include "engine/world.h"

namespace {

std::string flatList(int n, bool chained) {
  std::string text = R"({"objects":[)";
  for (int i = 1; i <= n; ++i) {
    if (i > 1) text += ',';
    text += R"({"id":)" + std::to_string(i) + R"(,"name":"o)" + std::to_string(i) + '"';
    if (chained && i > 1) text += R"(,"parent":)" + std::to_string(i - 1);
    text += '}';
  }
  return text + "]}";
}

double loadMs(rl::World& world, const std::string& text) {
  world.addScene("Bench", text);
  const auto t0 = std::chrono::steady_clock::now();
  world.loadSceneNow("Bench");
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main() {
  app::installBackends();
  rl::World world;
  std::printf("%10s %14s %14s %16s\n", "objects", "flat ms", "chained ms", "flat us/object");
  for (int n = 2000; n <= 64000; n *= 2) {
    const double flat = loadMs(world, flatList(n, false));
    const double chained = loadMs(world, flatList(n, true));
    std::printf("%10d %14.1f %14.1f %16.2f\n", n, flat, chained, 1000.0 * flat / n);
  }
  return 0;
}
