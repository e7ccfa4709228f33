/*
 * Installs the backends and the game's classes, then prints the class registry to standard output,
 * sorted by class name, with the fields and operations of each class.
 */
#include "app/class_list.h"

#include <algorithm>
#include <cstdio>

#include "engine/class_registry.h"
#include "app/backends.h"
#include "engine/world.h"
#include "game/register_all.h"

namespace app {

void printClasses() {
  installBackends();
  game::registerAll();
  rl::World world;  // installs the engine's own classes
  std::vector<const rl::ClassInfo*> all;
  // Sorting a list of borrowed pointers leaves the registry's own order alone.
  for (auto& c : rl::ClassRegistry::get().all()) all.push_back(c.get());
  std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->name < b->name; });
  for (const rl::ClassInfo* c : all) {
    std::printf("%s\n", c->name.c_str());
    for (auto& f : c->fields) std::printf("  field %s\n", f.name.c_str());
    for (auto& o : c->ops) std::printf("  op %s\n", o.name.c_str());
  }
}

}  // namespace app
