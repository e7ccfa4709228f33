// A long headless run of the whole game under seeded random input: taps on the buttons on
// screen, touches, swipes, keys, axes, teleports of the vehicle, the game sent to the
// background and back, and every scene of the build visited in turn. After every frame it
// checks what must always hold and keeps the first few breaks; the seed replays a run exactly.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/world.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {
class FrameInputQueue;
}

namespace rl::test {

struct SoakConfig {
  long frames = 3000;
  uint32_t seed = 1;
  std::string assetRoot;
  std::string dataFolder;  // the preference store's folder; empty keeps it in memory
  bool checkMemory = true;  // off where the allocator keeps freed memory (sanitizers)
};

struct SoakReport {
  long frames = 0;
  std::map<std::string, long> scenes;        // every scene that was active, with its frames
  std::map<std::string, long> actions;       // random actions applied, by kind
  std::vector<std::string> breaks;           // broken rules, first few, with frame and scene
  long breakCount = 0;
  std::map<std::string, long> errorLines;    // other "[error]" lines of the log, by text
  std::map<std::string, long> milestones;    // wins, failures, retries... as the log tells them
  long rssFirstQuarterKb = 0, rssLastQuarterKb = 0;
  long objectsFirstQuarter = 0, objectsLastQuarter = 0;

  long actionCount() const;
  // The figures, several lines.
  std::string summary() const;
};

class SoakRun {
 public:
  explicit SoakRun(SoakConfig config);
  ~SoakRun();
  SoakRun(const SoakRun&) = delete;
  SoakRun& operator=(const SoakRun&) = delete;

  SoakReport run();
  // The stored values, the scene and where the vehicle stands, exactly: equal for equal runs.
  std::string stateDigest() const;

 private:
  void enterScene(const std::string& name);
  void act();
  void tapButton();
  void touch(bool swipe);
  void pressKey();
  void moveAxis();
  void teleport();
  void checkFrame();
  void broke(const std::string& rule);
  void watchLog(const std::string& line);
  long nextFrame() const;
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
  float between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_rng); }

  SoakConfig m_config;
  std::mt19937 m_rng;
  std::unique_ptr<PrefStore> m_store;
  std::unique_ptr<World> m_world;
  FrameInputQueue* m_input = nullptr;
  SoakReport m_report;
  std::vector<std::string> m_rotation;
  std::map<std::string, double> m_stored;   // progress values as last read
  bool m_lastComplete = false, m_lastFailed = false;
  // Frames in a row that a state has lasted; a rule breaks when one lasts too long.
  struct Streak {
    int frames = 0;
    // Counts the frame while `on` holds; true on the frame it reaches `limit`.
    bool reaches(bool on, int limit) {
      frames = on ? frames + 1 : 0;
      return frames == limit;
    }
  };
  Streak m_stoppedWithoutPage;      // a drive standing still with no page to go on from
  Streak m_runningWithoutHud;       // a drive running with neither a page nor its HUD
  Streak m_drivingWithoutControls;  // a drive running with its HUD but no driving controls
  Streak m_menuStopped;             // a scene with no drive standing at time scale 0
  Streak m_loading;                 // the loading screen up
  Streak m_withoutWayOn;            // a screen showing no button
  bool m_wayOnShown = true;         // the last sample of the button scan
  std::string m_directLoad;         // a scene loaded without the loading screen, until it is in
  std::string m_lastScene;
  long m_framesSinceForcedLoad = 0;
  // A finger until its lift has been delivered; 0 to 3 tap, 4 to 9 touch and swipe.
  int freeFinger(int first, int last, uint64_t downAt, uint64_t upAt);
  uint64_t m_fingerBusyUntil[10] = {};
  bool m_paused = false;
};

}  // namespace rl::test
