/*
 * Runs the game in an SDL window and turns the outcome into an exit code. A failure of SDL or the
 * window returns no value, while a failed session start, renderer or screenshot returns 2. The
 * session's start callback adds the window's services to the world; the loop then polls events,
 * steps the world and swaps until a quit event or the session's end. Locals are destroyed in
 * reverse order, so the session goes before the window, and the window before SDL shuts down.
 */
#include "app/desktop/desktop_loop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <SDL.h>

#include "app/frame_pacer.h"
#include "app/game_session.h"
#include "app/printable_text.h"
#include "backends/desktop/adaptive_resolution.h"
#include "backends/desktop/sdl_clipboard_share.h"
#include "backends/desktop/desktop_renderer.h"
#include "backends/desktop/drive_controls.h"
#include "backends/desktop/screenshot.h"
#include "backends/desktop/sdl_audio.h"
#include "backends/desktop/sdl_input.h"
#include "backends/desktop/sdl_rumble.h"
#include "backends/desktop/sdl_window.h"
#include "engine/adverts/advert_service.h"
#include "engine/haptics/haptics_service.h"
#include "engine/input/input_service.h"


#ifndef RL_GENERATED_DIR
#define RL_GENERATED_DIR "generated"
#endif
#ifndef RL_FONT_FILE
#define RL_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace app {

namespace {

struct SdlSession {
  bool ok = false;
  SdlSession() {
    // Fingers and the mouse are told apart here: neither imitates the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The session ends the game on a stop signal itself, the terminal's hang-up included.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ok = SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0;
  }
  ~SdlSession() { SDL_Quit(); }
};

std::string folderIn(const std::string& root, const char* sub) {
  return (std::filesystem::path(root) / sub).string();
}

}  // namespace

void installDesktopOpener(rl::World& world) {
  if (auto* adverts = world.service<rl::AdvertService>()) adverts->setOpener(std::make_unique<rl::SystemUrlOpener>());
}

bool displayPresent() {
#if defined(__linux__) || defined(__FreeBSD__)
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x && *x) || (wayland && *wayland);
#else
  return true;
#endif
}

std::optional<int> runDesktop(const Options& options) {
  SdlSession sdl;
  if (!sdl.ok) {
    std::fprintf(stderr, "ridgeline: SDL cannot start: %s\n", SDL_GetError());
    return std::nullopt;
  }
  rl::SdlWindow window("Ridgeline", options.width, options.height, options.fullscreen);
  if (!window.error().empty()) {
    std::fprintf(stderr, "ridgeline: %s\n", window.error().c_str());
    return std::nullopt;
  }

  GameSession session(options);
  // Both pointers only borrow: the input source belongs to ownedInput and later to the input
  // service, the renderer to the world.
  rl::SdlInputSource* input = nullptr;
  rl::DesktopRenderer* renderer = nullptr;
  // Runs once during start and again in each frame, so a resize reaches the world and the input.
  // Window size and drawable size can differ on high-density screens, so the translator gets both.
  // A drawable size of 0 leaves the world's last size in place.
  auto sizes = [&](rl::World& world) {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    window.drawableSize(pw, ph);
    SDL_GetWindowSize(window.handle(), &ww, &wh);
    if (pw > 0 && ph > 0 && (pw != world.screenWidth() || ph != world.screenHeight())) world.setScreenSize(pw, ph);
    if (input) input->translator().setSizes(ww, wh, pw, ph);
  };
  auto ownedInput = std::make_unique<rl::SdlInputSource>();
  input = ownedInput.get();
  // The input source must exist before this call, because the callback hands its gamepad to the
  // drive controls.
  const rl::Status started = session.start([&](rl::World& world) {
    world.addService(std::make_unique<rl::DriveControls>(world, &input->translator().gamepad()));
    installDesktopOpener(world);
    session.setShareTarget(std::make_unique<rl::ClipboardShareTarget>(
        session.runsFolder(), session.sharePage(), [&world](const std::string& l) { world.log().write(l); }));
    const std::string assets = world.assetRoot();
    renderer = &world.addService(std::make_unique<rl::DesktopRenderer>(
        world, rl::DesktopRenderConfig{{folderIn(RL_GENERATED_DIR, "pictures"), folderIn(assets, "pictures")}, RL_FONT_FILE}));
    world.addService(std::make_unique<rl::SdlAudio>(world));
    if (auto* haptics = world.service<rl::HapticsService>()) haptics->setOutput(std::make_unique<rl::SdlRumble>());
    sizes(world);
  });
  if (!started) {
    std::fprintf(stderr, "ridgeline: %s\n", printable(started.error()).c_str());
    return 2;
  }
  if (!renderer->error().empty()) {
    std::fprintf(stderr, "ridgeline: the renderer cannot draw: %s\n", renderer->error().c_str());
    return 2;
  }
  rl::World& world = session.world();
  // The window's input first; an input script keeps running behind it.
  auto* inputService = world.service<rl::InputService>();
  // The old source has to be taken out before the new one replaces it. After the move below
  // ownedInput is empty, but `input` still points at the same object.
  ownedInput->chain(inputService->takeSource());
  inputService->setSource(std::move(ownedInput));

  FramePacer pacer(options);
  rl::AdaptiveResolution resolution;
  // A screenshot run draws only the frame it saves: drawing every frame in software is slow at large sizes.
  const bool drawOnlyLast = pacer.fixedStep() && !options.screenshotFile.empty() && !options.reportFps;
  long done = 0;
  bool closing = false;
  std::string screenshotError;
  // The frame rate is timed after a few frames, once pictures and meshes are uploaded.
  constexpr long kWarmUp = 10;
  Uint64 timedFrom = 0;
  std::vector<float> frameSeconds;  // from frame to frame, after the warm-up
  for (;;) {
    // The clock starts after 10 finished frames, and single frame times are kept from the frame
    // after that. A run of 100 frames is averaged over 90 and keeps 89 single times.
    if (done == kWarmUp) timedFrom = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) closing = true;
      // SDL sends button and axis events only for controllers that have been opened.
      if (e.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(e.cdevice.which);
      input->handle(e);
    }
    sizes(world);
    // Whether to draw must be settled before the step, so this asks if the session will be over
    // once this frame is counted.
    const bool drawn = !drawOnlyLast || session.over(done + 1);
    renderer->setDrawing(drawn);
    pacer.step(world);
    if (!options.holdResolution) {
      // The time of the frame just run sets the share for later frames; with the resolution held,
      // the renderer's share is never touched here.
      resolution.frame(pacer.wallSeconds());
      renderer->setSceneShare(resolution.share());
    }
    if (options.reportFps && done > kWarmUp) frameSeconds.push_back(pacer.wallSeconds());
    ++done;
    const bool last = closing || session.over(done);
    // A quit event can end the run on a frame that was not marked for drawing, so it is drawn now,
    // before the screenshot is taken.
    if (last && !drawn) renderer->drawNow();
    if (last && !options.screenshotFile.empty())
      screenshotError = rl::saveScreenshot(options.screenshotFile, world.screenWidth(), world.screenHeight());
    window.swap();
    if (last) break;
  }
  if (options.reportFps && done > kWarmUp) {
    const double seconds =
        static_cast<double>(SDL_GetPerformanceCounter() - timedFrom) / static_cast<double>(SDL_GetPerformanceFrequency());
    std::printf("frames per second: %.1f over %ld frames at %d x %d, %d draw calls and %ld scene triangles a frame\n",
                static_cast<double>(done - kWarmUp) / seconds, done - kWarmUp, world.screenWidth(), world.screenHeight(),
                renderer->drawCalls(), renderer->sceneTriangles());
    // A run of 11 frames passes the check above but has kept no single times, and size() - 1 would
    // then wrap around.
    if (!frameSeconds.empty()) {
      std::sort(frameSeconds.begin(), frameSeconds.end());
      const auto ms = [&](double q) {
        // The index is cut down to a whole number: with 89 times, 0.99 gives 87.12 and so index
        // 87, the second longest, while 1.0 gives index 88, the longest.
        return 1e3 * frameSeconds[static_cast<size_t>(q * static_cast<double>(frameSeconds.size() - 1))];
      };
      std::printf("frame times: median %.2f ms, p99 %.2f ms, max %.2f ms\n", ms(0.5), ms(0.99), ms(1.0));
    }
    std::printf("3D pass at the end: %.2f of the screen's width and height (%.2f of the quality's pixels)\n",
                renderer->sceneScale(), options.holdResolution ? 1.0f : resolution.share());
  }
  int code = session.finish();
  // The session is finished even when the screenshot failed; the failure then replaces its exit
  // code.
  if (!screenshotError.empty()) {
    std::fprintf(stderr, "ridgeline: %s\n", printable(screenshotError).c_str());
    code = 2;
  }
  return code;
}

}  // namespace app
