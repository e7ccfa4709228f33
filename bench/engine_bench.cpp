// One frame of N objects with one trivial behaviour each, against a plain
// loop of virtual calls over the same number of objects. Prints nanoseconds
// per component update and the ratio of the two.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/backends.h"
#include "engine/world.h"

namespace {

volatile int g_sink = 0;

class Spinner : public rl::Component {
 public:
  int counter = 0;
  // Out of line so both loops pay a real call.
  __attribute__((noinline)) void update() override { counter += 1; }
  void onDestroy() override { g_sink = g_sink + counter; }
};

// The baseline: the same components, called directly through a vector.
__attribute__((noinline)) void plainLoop(const std::vector<rl::Component*>& all) {
  for (rl::Component* c : all) c->update();
}

template <class F>
double medianNs(int reps, F&& f) {
  std::vector<double> t;
  for (int r = 0; r < reps; ++r) {
    auto a = std::chrono::steady_clock::now();
    f();
    auto b = std::chrono::steady_clock::now();
    t.push_back(std::chrono::duration<double, std::nano>(b - a).count());
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

void run(int n) {
  rl::World world;
  std::vector<rl::Component*> plain;
  for (int i = 0; i < n; ++i) plain.push_back(world.createObject("o")->addComponent<Spinner>());
  world.step(1.0f / 60.0f);  // starts run, hooks settle

  const int reps = n >= 10000 ? 200 : 1000;
  const double frame = medianNs(reps, [&] { world.step(1.0f / 60.0f); });
  const double loop = medianNs(reps, [&] { plainLoop(plain); });
  std::printf("%6d objects: frame %8.1f ns/update, plain virtual loop %6.1f ns/update, ratio %.2f\n", n,
              frame / n, loop / n, frame / loop);
}

}  // namespace

int main() {
  app::installBackends();
  run(1000);
  run(10000);
  return 0;
}
