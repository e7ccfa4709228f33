#include "app/web/web_loop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/change_reporting_store.h"
#include "app/frame_pacer.h"
#include "app/game_session.h"
#include "app/state_record.h"
#include "app/tap_point.h"
#include "backends/desktop/adaptive_resolution.h"
#include "backends/desktop/desktop_renderer.h"
#include "backends/desktop/drive_controls.h"
#include "backends/desktop/render_quality.h"
#include "backends/web/web_audio.h"
#include "backends/web/web_canvas.h"
#include "backends/web/web_input.h"
#include "backends/web/web_share.h"
#include "backends/web/web_url_opener.h"
#include "backends/web/web_vibration.h"
#include "engine/adverts/advert_service.h"
#include "engine/haptics/haptics_service.h"
#include "engine/input/input_service.h"

EM_JS(void, rl_web_exit, (int code), { Module.rlExit(code); });
EM_JS(void, rl_web_store_changed, (int progress), { Module.rlStoreChanged(progress !== 0); });
EM_JS(int, rl_web_store_held_back, (), { return Module.rlStoreHeldBack() ? 1 : 0; });

namespace app {

namespace {

// Where the page's data file puts the built-in files.
constexpr const char* kGeneratedPictures = "/generated/pictures";
constexpr const char* kFont = "/font/DejaVuSans.ttf";
// A frame after a long stall counts as this long at most.
constexpr float kLongestFrame = 0.1f;

class WebRun {
 public:
  explicit WebRun(const Options& options)
      : m_session(options, &reportingStore), m_pacer(options, kLongestFrame), m_holdResolution(options.holdResolution) {}

  int start() {
    if (!m_canvas.error().empty()) {
      std::fprintf(stderr, "ridgeline: %s\n", m_canvas.error().c_str());
      return 2;
    }
    auto input = std::make_unique<rl::WebInputSource>(m_canvas.layout());
    m_input = input.get();
    const rl::Status started = m_session.start([&](rl::World& world) {
      world.addService(std::make_unique<rl::DriveControls>(world, &m_input->gamepad()));
      // The page sizes the canvas (at most twice the CSS pixels): no resolution to choose.
      world.setOffersRenderScale(false);
      const std::string assets = world.assetRoot();
      m_renderer = &world.addService(std::make_unique<rl::DesktopRenderer>(
          world, rl::DesktopRenderConfig{{kGeneratedPictures, assets + "/pictures"}, kFont}));
      world.addService(std::make_unique<rl::WebAudio>(world));
      if (auto* haptics = world.service<rl::HapticsService>()) haptics->setOutput(std::make_unique<rl::WebVibration>());
      if (auto* adverts = world.service<rl::AdvertService>()) adverts->setOpener(std::make_unique<rl::WebUrlOpener>());
      m_session.setShareTarget(std::make_unique<rl::WebShareTarget>(m_session.sharePage()));
      fitScreen(world);
    });
    if (!started) {
      std::fprintf(stderr, "ridgeline: %s\n", started.error().c_str());
      return 2;
    }
    if (!m_renderer->error().empty()) {
      std::fprintf(stderr, "ridgeline: the renderer cannot draw: %s\n", m_renderer->error().c_str());
      return 2;
    }
    rl::World& world = m_session.world();
    auto* inputService = world.service<rl::InputService>();
    input->chain(inputService->takeSource());
    inputService->setSource(std::move(input));
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebRun::onVisibility);
    m_pacer.restart();
    emscripten_set_main_loop_arg(&WebRun::frame, this, 0, EM_FALSE);
    return 0;
  }

  // Where a tap on `name` lands, as "[x, y]" in screen pixels from the bottom left, or "null".
  std::string tapPointJson(const std::string& name) {
    if (m_ended) return "null";
    const auto p = tapPoint(m_session.world(), name);
    return p ? "[" + std::to_string(p->x) + ", " + std::to_string(p->y) + "]" : "null";
  }

  // The frames' timings since the last reset, as JSON: {"frames": N, "stepMs": S, "drawMs": D,
  // "gameMedianMs": G, "gameTrimmedMs": T, "sceneScale": K}, the mean wall time of a frame's step
  // (logic, physics and drawing) and of its drawing alone, the median and the mean of the inner
  // four fifths of a frame's steps without their drawing (a busy machine's stalls leave both
  // alone; the mean is finer than the clock's steps), and the 3D pass's size against the canvas.
  std::string timingsJson(bool reset) {
    if (!m_renderer) return "null";
    const double n = static_cast<double>(m_done - m_timed.frames);
    const double step = n > 0 ? 1000.0 * (m_stepSeconds - m_timed.stepSeconds) / n : 0;
    const double draw = n > 0 ? 1000.0 * (m_renderer->drawSeconds() - m_timed.drawSeconds) / n : 0;
    double median = 0, trimmed = 0;
    if (!m_gameSeconds.empty()) {
      std::sort(m_gameSeconds.begin(), m_gameSeconds.end());
      const size_t n = m_gameSeconds.size(), cut = n / 10;
      median = 1000.0 * m_gameSeconds[n / 2];
      double sum = 0;
      for (size_t i = cut; i < n - cut; ++i) sum += m_gameSeconds[i];
      trimmed = 1000.0 * sum / static_cast<double>(n - 2 * cut);
    }
    std::string json = "{\"frames\": " + std::to_string(m_done - m_timed.frames) + ", \"stepMs\": " +
                       std::to_string(step) + ", \"drawMs\": " + std::to_string(draw) +
                       ", \"gameMedianMs\": " + std::to_string(median) + ", \"gameTrimmedMs\": " +
                       std::to_string(trimmed) + ", \"sceneScale\": " + std::to_string(m_renderer->sceneScale()) + "}";
    if (reset) {
      m_timed = {m_done, m_stepSeconds, m_renderer->drawSeconds()};
      m_gameSeconds.clear();
    }
    return json;
  }

  const std::string& stateJson() {
    // The returned reference is to m_state, so the next call made while the run is live overwrites
    // the text an earlier caller still refers to.
    if (!m_ended) m_state = finalStateJson(m_session.world());
    return m_state;
  }

 private:
  static void frame(void* self) { static_cast<WebRun*>(self)->step(); }

  // The page writes each change to IndexedDB as it is reported: progress at once, the distance
  // driven within a moment. While IndexedDB refuses the writes, the game says so once.
  static std::unique_ptr<rl::PrefStore> reportingStore(std::unique_ptr<rl::PrefStore> opened) {
    return std::make_unique<ChangeReportingStore>(
        std::move(opened), [](StoreChange change) { rl_web_store_changed(change == StoreChange::progress ? 1 : 0); },
        [] { return rl_web_store_held_back() != 0; });
  }

  static EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    static_cast<WebRun*>(self)->background(e->hidden != 0);
    return EM_FALSE;
  }

  void background(bool hidden) {
    // Repeated notices of the same visibility are dropped, so the world gets one pause call for
    // each real change.
    if (m_ended || hidden == m_hidden) return;
    m_hidden = hidden;
    // Input is released before the world is told of the pause, since the release of a held finger
    // or key may never reach a hidden page.
    if (hidden) m_input->releaseAll();
    m_session.world().applicationPause(hidden);
    m_pacer.restart();  // the time away is no frame
  }

  void fitScreen(rl::World& world) {
    // The quality's 3D pixels cap the canvas too: drawn straight into it, the 3D pass needs no
    // stretch, and the page has fewer pixels to composite.
    m_canvas.update(rl::renderQualityFor(world.qualityLevel()).scenePixels);
    const rl::CanvasLayout& l = m_canvas.layout();
    if (l.pixelWidth != world.screenWidth() || l.pixelHeight != world.screenHeight())
      world.setScreenSize(l.pixelWidth, l.pixelHeight);
  }

  void step() {
    rl::World& world = m_session.world();
    fitScreen(world);
    const double started = emscripten_get_now();
    const double drawnBefore = m_renderer->drawSeconds();
    m_pacer.step(world);
    if (!m_holdResolution) {
      m_resolution.frame(m_pacer.wallSeconds());
      m_renderer->setSceneShare(m_resolution.share());
    }
    const double seconds = (emscripten_get_now() - started) / 1000.0;
    m_stepSeconds += seconds;
    // Kept for the benchmark's median, a few minutes' worth at most.
    if (m_gameSeconds.size() < kTimedFrames) m_gameSeconds.push_back(seconds - (m_renderer->drawSeconds() - drawnBefore));
    ++m_done;
    if (!m_session.over(m_done)) return;
    m_state = finalStateJson(world);
    m_ended = true;
    emscripten_cancel_main_loop();
    const int code = m_session.finish();
    rl_web_exit(code);
  }

  rl::WebCanvas m_canvas;
  GameSession m_session;
  FramePacer m_pacer;
  rl::AdaptiveResolution m_resolution;
  bool m_holdResolution;
  rl::WebInputSource* m_input = nullptr;
  rl::DesktopRenderer* m_renderer = nullptr;
  bool m_hidden = false, m_ended = false;
  double m_stepSeconds = 0;
  long m_done = 0;
  // At 60 frames a second this fills in about five and a half minutes. Later frames still count in
  // the means but not in the median until a reset.
  static constexpr size_t kTimedFrames = 20000;
  std::vector<double> m_gameSeconds;  // each frame's step without its drawing, since the last reset
  struct {
    long frames = 0;
    double stepSeconds = 0, drawSeconds = 0;
  } m_timed;  // the totals at the last timings reset
  std::string m_state;
};

// Global so that the run outlives startWeb(), which returns while the browser still calls into it.
std::unique_ptr<WebRun> g_run;
std::string g_noState = "null";

}  // namespace

int startWeb(const Options& options) {
  g_run = std::make_unique<WebRun>(options);
  const int code = g_run->start();
  return code != 0 ? endWeb(code) : 0;
}

int endWeb(int code) {
  rl_web_exit(code);
  return code;
}

const std::string& webStateJson() { return g_run ? g_run->stateJson() : g_noState; }

std::string webTapPointJson(const std::string& name) { return g_run ? g_run->tapPointJson(name) : "null"; }

std::string webTimingsJson(bool reset) { return g_run ? g_run->timingsJson(reset) : "null"; }

}  // namespace app

extern "C" EMSCRIPTEN_KEEPALIVE const char* rl_web_state_json() { return app::webStateJson().c_str(); }

extern "C" EMSCRIPTEN_KEEPALIVE const char* rl_web_timings_json(int reset) {
  // Static so that the pointer stays valid after the return; the page must copy the text before
  // the next call replaces it.
  static std::string text;
  text = app::webTimingsJson(reset != 0);
  return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* rl_web_tap_point_json(const char* name) {
  static std::string text;
  text = app::webTapPointJson(name ? name : "");
  return text.c_str();
}
