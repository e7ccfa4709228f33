// Frames per second and frame times of the windowed game drawn in software (llvmpipe): the
// open world in mode "Traffic" with the player driving, at 1280 x 800 and at
// 2400 x 1080, and a heavier world of many renderers. Each repetition runs
// the game afresh in a child. Starts a private X display when none is set.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench_samples.h"
#include <nlohmann/json.hpp>
#include <sys/resource.h>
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

// What one run of the game reported: frames per second (0 when the window did not open) and
// its frame times.
struct Run {
  double fps = 0, medianMs = 0, p99Ms = 0, maxMs = 0;
  // CPU time of the whole run (the game and the rasteriser's threads) a frame drawn: what a
  // frame costs whatever else the machine runs, where the frame rate shares the cores.
  double cpuMsPerFrame = 0;
};

double childCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// Runs the game in a child so each run starts fresh.
Run measure(const std::string& gameOptions, const char* size, const char* threads) {
  std::string cmd = "LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe ";
  if (threads) cmd += std::string("LP_NUM_THREADS=") + threads + " ";
  // At the quality's own size: a frame rate that follows the frame time would hide what a frame costs.
  cmd += std::string("'") + RL_RIDGELINE + "' " + gameOptions + " --size " + size +
         " --quiet --report-fps --hold-resolution 2>/dev/null";
  Run run;
  const double cpuBefore = childCpuSeconds();
  FILE* out = popen(cmd.c_str(), "r");
  if (!out) return run;
  char line[512];
  long frames = 0;
  while (std::fgets(line, sizeof line, out)) {
    std::sscanf(line, "frames per second: %lf over %ld", &run.fps, &frames);
    std::sscanf(line, "frame times: median %lf ms, p99 %lf ms, max %lf ms", &run.medianMs, &run.p99Ms, &run.maxMs);
  }
  pclose(out);
  // The whole run, its start and warm-up frames too, over the frames it timed: a little high.
  if (frames > 0) run.cpuMsPerFrame = 1e3 * (childCpuSeconds() - cpuBefore) / double(frames);
  return run;
}

struct Setup {
  std::unique_ptr<rl::VirtualDisplay> display;
  fs::path root;
  std::string traffic, heavy, error;
  Setup() {
    const char* current = std::getenv("DISPLAY");
    if (!current || !*current) {
      display = std::make_unique<rl::VirtualDisplay>(2500, 1200);
      if (!display->running()) {
        error = "no display: " + display->error();
        return;
      }
    }
    root = fs::temp_directory_path() / ("rl_bench_world_" + std::to_string(::getpid()));
    writeWorld(root);
    // The player, in the button scheme the menu sets, passes the first-start tutorial and holds the accelerator pedal.
    std::ofstream(root / "drive.txt") << "@0.3 tap TutorialOverlay\n+0.3 hold CarAccelerator 6\n";
    traffic = "--scene Traffic --set sv_gameModeSelected=Traffic --set sv_btnController=true --frames 400"
              " --input '" + (root / "drive.txt").string() + "' --data-dir '" + (root / "traffic").string() + "'";
    heavy = "--assets '" + root.string() + "' --scene BenchWorld --frames 160 --data-dir '" + (root / "data").string() + "'";
  }
  ~Setup() {
    std::error_code ec;
    if (!root.empty()) fs::remove_all(root, ec);
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

void run(benchmark::State& state, bool heavy, const char* size, const char* threads) {
  Setup& s = setup();
  if (!s.error.empty()) {
    state.SkipWithError(s.error.c_str());
    return;
  }
  Run r;
  for (auto _ : state) r = measure(heavy ? s.heavy : s.traffic, size, threads);
  if (r.fps <= 0) state.SkipWithError("the window did not open");
  state.counters["fps"] = r.fps;
  state.counters["median_ms"] = r.medianMs;
  state.counters["p99_ms"] = r.p99Ms;
  state.counters["max_ms"] = r.maxMs;
  state.counters["cpu_ms_per_frame"] = r.cpuMsPerFrame;
}

void BM_TrafficFps_1280x800(benchmark::State& state) { run(state, false, "1280x800", nullptr); }
void BM_TrafficFps_1280x800_Threads4(benchmark::State& state) { run(state, false, "1280x800", "4"); }
void BM_TrafficFps_2400x1080_Threads4(benchmark::State& state) { run(state, false, "2400x1080", "4"); }
// 2520 renderers on a 129 x 129 terrain.
void BM_HeavyWorldFps_1280x800_Threads4(benchmark::State& state) { run(state, true, "1280x800", "4"); }
BENCHMARK(BM_TrafficFps_1280x800)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
BENCHMARK(BM_TrafficFps_1280x800_Threads4)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
BENCHMARK(BM_TrafficFps_2400x1080_Threads4)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
BENCHMARK(BM_HeavyWorldFps_1280x800_Threads4)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
