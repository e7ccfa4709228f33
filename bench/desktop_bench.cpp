// Frames per second of the windowed game at 1280 x 800, drawn in software
// (llvmpipe) with its default threads and with LP_NUM_THREADS=4: the open
// world in mode "Traffic" with the player driving, and a heavier world of
// many renderers. Starts a private X display when none is set.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "backends/desktop/virtual_display.h"

namespace fs = std::filesystem;

namespace {

// An open world: terrain, a road of vehicles, forests, rocks, fences and props.
void writeWorld(const fs::path& root) {
  fs::create_directories(root / "scenes");
  fs::copy_file(fs::path(RL_SOURCE_DIR) / "assets" / "pictures.json", root / "pictures.json",
                fs::copy_options::overwrite_existing);
  nlohmann::json objs = nlohmann::json::array();
  auto mesh = [](const char* m, nlohmann::json color) {
    return nlohmann::json::array({{{"type", "MeshFilter"}, {"fields", {{"mesh", m}}}},
                                  {{"type", "MeshRenderer"}, {"fields", {{"material", {{"name", std::string(m)}, {"color", color}}}}}}});
  };
  objs.push_back({{"name", "Main Camera"}, {"tag", "MainCamera"}, {"position", {0, 12, -30}}, {"rotation", {12, 0, 0}},
                  {"components", {{{"type", "Camera"}, {"fields", {{"backgroundColor", {0.55, 0.75, 0.95, 1}}, {"farClip", 800}}}}}}});
  objs.push_back({{"name", "Sun"}, {"rotation", {50, -30, 0}}, {"components", {{{"type", "Light"}}}}});
  const int n = 129;
  std::vector<float> h(n * n);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) h[r * n + c] = 4 * std::sin(c * 0.11f) * std::cos(r * 0.07f) + 2 * std::sin((c + r) * 0.05f);
  auto terrain = mesh("Terrain", {1, 1, 1, 1});
  terrain.push_back({{"type", "TerrainCollider"}, {"fields", {{"columns", n}, {"rows", n}, {"spacing", 4}, {"heights", h}}}});
  objs.push_back({{"name", "Ground"}, {"position", {-256, -3, -40}}, {"components", terrain}});
  const char* kinds[] = {"Tree", "PineTree", "Rock", "Bush", "Fence", "Barrel", "TrafficCone", "House", "LampPost"};
  int count = 0;
  for (int i = 0; i < 2400; ++i, ++count) {
    const float x = std::fmod(i * 37.7f, 400.0f) - 200, z = std::fmod(i * 53.3f, 420.0f) - 20;
    objs.push_back({{"name", "Prop" + std::to_string(i)}, {"position", {x, 0, z}}, {"rotation", {0, (i * 47) % 360, 0}},
                    {"components", mesh(kinds[i % 9], {1, 1, 1, 1})}});
  }
  const char* cars[] = {"Sedan", "SUV", "Jeep", "SportsCar", "Truck"};
  for (int i = 0; i < 120; ++i, ++count)
    objs.push_back({{"name", "Car" + std::to_string(i)}, {"position", {(i % 2 ? 3 : -3), 0.3, i * 9.0}},
                    {"components", mesh(cars[i % 5], {0.2f + (i % 3) * 0.3f, 0.3f, 0.8f - (i % 3) * 0.2f, 1})}});
  objs.push_back({{"name", "Hud"}, {"position", {0.02, 0.95, 5}},
                  {"components", {{{"type", "ScreenText"}, {"fields", {{"text", "Renderers: " + std::to_string(count)}, {"fontSize", 24}}}}}}});
  std::ofstream(root / "scenes" / "BenchWorld.json") << nlohmann::json({{"objects", objs}}).dump();
}

// Runs the game in a child so each driver setting starts fresh; prints its figure.
void measure(const std::string& gameOptions, const char* label, const char* threads) {
  std::fflush(stdout);
  std::string cmd = "LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe ";
  if (threads) cmd += std::string("LP_NUM_THREADS=") + threads + " ";
  cmd += std::string("'") + RL_RIDGELINE + "' " + gameOptions + " --size 1280x800 --quiet --report-fps" +
         " 2>/dev/null | grep 'frames per second'";
  std::printf("%-28s ", label);
  std::fflush(stdout);
  if (std::system(cmd.c_str()) != 0) std::printf("no figure (the window did not open)\n");
}

}  // namespace

int main() {
  std::unique_ptr<rl::VirtualDisplay> display;
  const char* current = std::getenv("DISPLAY");
  if (!current || !*current) {
    display = std::make_unique<rl::VirtualDisplay>(1400, 900);
    if (!display->running()) {
      std::printf("desktop bench skipped: %s\n", display->error().c_str());
      return 0;
    }
  }
  const fs::path root = fs::temp_directory_path() / ("rl_bench_world_" + std::to_string(::getpid()));
  writeWorld(root);
  // The player, in the button scheme the menu sets, passes the first-start tutorial and holds the accelerator pedal.
  std::ofstream(root / "drive.txt") << "@0.3 tap TutorialOverlay\n+0.3 hold CarAccelerator 6\n";
  const std::string traffic = "--scene Traffic --set sv_gameModeSelected=Traffic --set sv_btnController=true --frames 400"
                              " --input '" + (root / "drive.txt").string() + "' --data-dir '" + (root / "traffic").string() + "'";
  std::printf("open world \"Traffic\", the player driving, 1280 x 800\n");
  measure(traffic, "llvmpipe, default threads:", nullptr);
  measure(traffic, "llvmpipe, LP_NUM_THREADS=4:", "4");
  const std::string heavy = "--assets '" + root.string() + "' --scene BenchWorld --frames 160 --data-dir '" +
                            (root / "data").string() + "'";
  std::printf("heavier world, 2520 renderers on a 129 x 129 terrain, 1280 x 800, quality level 3\n");
  measure(heavy, "llvmpipe, default threads:", nullptr);
  measure(heavy, "llvmpipe, LP_NUM_THREADS=4:", "4");
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
