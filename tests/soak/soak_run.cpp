/*
 * Builds the world in the constructor, then drives it frame by frame in run(): act() queues random
 * input for the coming frame, the world steps, and checkFrame() compares the resulting state with
 * the rules. Log lines arrive through a listener in watchLog(), and both it and the checks report
 * through broke(). The choices made here draw on one generator, so adding, dropping or reordering
 * a single draw changes the rest of a seeded run. The game's state sits in statics and in a
 * globally installed preference store, so the constructor and destructor set both up and put them
 * back.
 */
#include "soak/soak_run.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "backends/headless/frame_input_queue.h"
#include "controls/axis_touch_button.h"
#include "controls/control_enabled.h"
#include "driving/check_point_manager.h"
#include "driving/forced_reset.h"
#include "driving/game_manager.h"
#include "driving/level_manager.h"
#include "frontend/car_display.h"
#include "frontend/credits.h"
#include "frontend/menu_handler.h"
#include "frontend/pausemenu.h"
#include "frontend/show_car_intro.h"
#include "game/register_all.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/virtual_input.h"
#include "progression/achievement_handler.h"
#include "progression/unlock_text.h"
#include "state/game_save_data.h"
#include "state/sounds_manager.h"
#include "state/static_variables.h"
#include "state/vehicles.h"
#include "world/brake_lights.h"
#include "engine/prefs/pref_store.h"

namespace rl::test {

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
// Also the point at which run() gives up: it stops after the frame in which this many texts have
// been kept.
constexpr size_t kBreaksKept = 20;
constexpr size_t kErrorTextsKept = 200;
constexpr const char* kModes[] = {"Traffic", "FreeRoam", "CheckPoint"};
// Log lines of the game counted as milestones, to show the run reached them.
constexpr const char* kMilestones[] = {"LevelComplete", "LevelFail", "Retry Checkpoint", "Car Passed", "Tutorial"};

// Every registered instance of the game, by the field that holds it.
struct Registered {
  const char* name;
  std::function<Component*()> get;
  // Never unregistered: a disabled instance stays registered until destroyed.
  bool keptWhileDisabled = false;
};

const std::vector<Registered>& registeredInstances() {
  // The list is built once, but it holds getters rather than pointers, because the instance behind
  // a field can change with the scene. checkFrame() asks each getter afresh every frame and skips
  // those that return null.
  static const std::vector<Registered> all = {
      {"GameManager.mstatic_gameManager", [] { return GameManager::mstatic_gameManager.get(); }},
      {"LevelManager.mscript_levelManager", [] { return LevelManager::mscript_levelManager.get(); }},
      {"CheckPointManager.mscript_chckpnt", [] { return CheckPointManager::mscript_chckpnt.get(); }},
      {"ForcedReset.mscript_reset", [] { return ForcedReset::mscript_reset.get(); }},
      {"UnlockText.mscript_lockText", [] { return UnlockText::mscript_lockText.get(); }},
      {"AchievementHandler.mscript_achievements", [] { return AchievementHandler::mscript_achievements.get(); }},
      {"ShowCarIntro.mscript_camControl", [] { return ShowCarIntro::mscript_camControl.get(); }},
      {"Credits.mscript_abt", [] { return Credits::mscript_abt.get(); }},
      {"CarDisplay.mscript_carShow", [] { return CarDisplay::mscript_carShow.get(); }},
      {"MenuHandler.mscript_menu", [] { return MenuHandler::mscript_menu.get(); }},
      {"BrakeLights.mscript_blight", [] { return BrakeLights::mscript_blight.get(); }},
      {"ControlEnabled.mstatic_controls", [] { return ControlEnabled::mstatic_controls.get(); }, true},
      {"SoundsManager._instance", [] { return SoundsManager::_instance.get(); }},
  };
  return all;
}

// Stored progress that only ever grows: keys read as ints, then as floats.
const std::vector<std::string>& growingIntKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {GameSaveData::prefs_unlockedLevels, GameSaveData::prefs_unlockedCars,
                                  GameSaveData::prefs_legend, GameSaveData::prefs_chckPoint};
    // The keys start at car 2 and run up to and including kCount, so a count of 5 would add four
    // keys.
    for (int car = 2; car <= vehicles::kCount; ++car) k.push_back(GameSaveData::vehicleKey(car));
    return k;
  }();
  return keys;
}
const std::vector<std::string>& growingFloatKeys() {
  static const std::vector<std::string> keys = {GameSaveData::prefs_score, GameSaveData::prefs_driven};
  return keys;
}

long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  // The second field of statm is the resident size in memory pages. With 4096-byte pages, 25000
  // pages give 25000 * 4 = 100000 kB. If the file can't be read, both numbers stay 0 and so does
  // the result.
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The page a manager shows for each outcome, or nothing when none is registered.
struct Pages {
  GameObject* win = nullptr;
  GameObject* fail = nullptr;
  bool any = false;
  GameObject* playArea = nullptr;  // the in-play HUD group
  GameObject* controls = nullptr;  // the on-screen driving controls
  ScreenTexture* overlay = nullptr;  // the start-of-drive overlay that reveals them when tapped
  GameObject* pause = nullptr;       // the pause page
};

Pages currentPages() {
  Pages p;
  if (GameManager* gm = GameManager::mstatic_gameManager.get()) {
    // The braces fill Pages by position, so the order of its fields must match both lists here. A
    // GameManager takes precedence over a LevelManager, and the latter gives no overlay, which
    // stays null. With neither registered, any stays false and the drive checks in checkFrame()
    // don't apply.
    p = {gm->mscript_levelWinUI.get(), gm->mscript_levelFailUI.get(), true, gm->mg_playArea.get(), gm->newcontrols.get(),
         gm->mgui_tuts.get()};
  } else if (LevelManager* lm = LevelManager::mscript_levelManager.get()) {
    p = {lm->mscript_levelWinUI.get(), lm->mscript_levelFailUI.get(), true, lm->mg_playArea.get(), lm->Newcontrols.get()};
  }
  if (GameObject* hud = p.any ? GameObject::find("HUD") : nullptr)
    if (auto* menu = hud->getComponent<pausemenu>()) p.pause = menu->ResumeMenuParent.get();
  return p;
}

// The button, switch or list of the button-based screens on the object that takes clicks now (an
// image beside it on the same object does not).
const UIElement* clickableElement(const GameObject& g) {
  // getComponent gives null for a kind the object lacks. The first of the three that is both
  // enabled and interactable wins, so a greyed-out button doesn't hide a usable toggle on the same
  // object.
  const UIElement* controls[] = {g.getComponent<Button>(), g.getComponent<Toggle>(), g.getComponent<Dropdown>()};
  for (const UIElement* e : controls)
    if (e && e->enabled() && e->interactable()) return e;
  return nullptr;
}

// Where a tap on a GUI element lands, when it is on screen and takes taps.
std::optional<Vec2> tapPointOf(const GameObject& g, int width, int height) {
  Rect r;
  // An enabled ScreenTexture takes precedence; the button-based elements are looked at only when
  // there is none.
  if (auto* t = g.getComponent<ScreenTexture>(); t && t->enabled()) {
    r = t->screenRect();
  } else if (const UIElement* e = clickableElement(g)) {
    r = e->screenRect();
  } else {
    return std::nullopt;
  }
  const Vec2 c(r.x + r.width / 2, r.y + r.height / 2);
  // Only the centre has to be on screen, edges included. An element at x = -50 with width 80 has
  // its centre at -10 and is rejected, although 30 pixels of it show. Writing the size test as a
  // negated "greater than" also rejects a NaN size, which would slip past a "less than or equal"
  // test.
  if (!(r.width > 0 && r.height > 0) || c.x < 0 || c.y < 0 || c.x > width || c.y > height) return std::nullopt;
  return c;
}

}  // namespace

long SoakReport::actionCount() const {
  long n = 0;
  for (const auto& [kind, count] : actions) n += count;
  return n;
}

std::string SoakReport::summary() const {
  std::ostringstream out;
  out << "frames soaked: " << frames << "\n";
  out << "scenes covered: " << scenes.size() << " (";
  for (auto it = scenes.begin(); it != scenes.end(); ++it)
    out << (it == scenes.begin() ? "" : ", ") << it->first << " " << it->second;
  out << ")\n";
  out << "random actions applied: " << actionCount() << " (";
  for (auto it = actions.begin(); it != actions.end(); ++it)
    out << (it == actions.begin() ? "" : ", ") << it->first << " " << it->second;
  out << ")\n";
  out << "broken rules: " << breakCount << "\n";
  for (const std::string& b : breaks) out << "  " << b << "\n";
  out << "memory: resident " << rssFirstQuarterKb << " kB at most in the first quarter, " << rssLastQuarterKb
      << " kB in the last; live objects " << objectsFirstQuarter << " and " << objectsLastQuarter << "\n";
  long errors = 0;
  for (const auto& [line, count] : errorLines) errors += count;
  out << "milestones:";
  for (const auto& [line, count] : milestones) out << " " << line << " " << count << ";";
  out << "\n";
  out << "other error lines: " << errors << " (" << errorLines.size() << " different)\n";
  size_t shown = 0;
  // The map is ordered by text, so these are the first fifteen lines alphabetically, not the most
  // frequent ones.
  for (const auto& [line, count] : errorLines) {
    if (++shown > 15) break;
    out << "  " << count << " x " << line << "\n";
  }
  return out.str();
}

// m_rng is seeded from m_config, not from the parameter, which has been moved from by then. This
// relies on m_config being declared before m_rng in the class, since members are initialised in
// declaration order.
SoakRun::SoakRun(SoakConfig config) : m_config(std::move(config)), m_rng(m_config.seed) {
  game::registerAll();
  // The statics outlive a run. Without this reset, values left by earlier code in the same process
  // would leak in and the same seed could play out differently.
  StaticVariables::restoreStartValues();
  WorldConfig wc;
  wc.assetRoot = m_config.assetRoot;
  m_world = std::make_unique<World>(wc);
  m_world->log().setListener([this](const std::string& line) { watchLog(line); });
  m_store = m_config.dataFolder.empty()
                ? makeMemoryPrefStore()
                : openPrefStore(m_config.dataFolder, [this](const std::string& l) { m_world->log().write(l); });
  // The store is installed before the first scene is loaded, which happens only in run(), so scene
  // code finds it from its first frame.
  rl::setPrefStore(m_store.get());
  m_input = &useFrameInputQueue(*m_world);
  m_rotation = m_world->sceneNames();
  // Sorting makes the visiting order independent of the order in which the world lists its scenes,
  // which a replay by seed needs.
  std::sort(m_rotation.begin(), m_rotation.end());
}

SoakRun::~SoakRun() {
  // The world goes first, while the preference store is still installed, so anything that runs
  // during shutdown can still reach it. The global pointer is cleared next, and m_store itself is
  // freed only after this body, so the pointer never outlives the store.
  m_world->shutdown();
  m_world.reset();
  rl::setPrefStore(nullptr);
  StaticVariables::restoreStartValues();
}

long SoakRun::nextFrame() const { return static_cast<long>(m_world->time().frameCount) + 1; }

void SoakRun::broke(const std::string& rule) {
  // The count goes on past the limit; only the texts are capped. A breakCount above the number of
  // texts therefore means some breaks were counted without being kept.
  ++m_report.breakCount;
  if (m_report.breaks.size() < kBreaksKept)
    m_report.breaks.push_back("frame " + std::to_string(m_world->time().frameCount) + " in '" +
                              m_world->activeSceneName() + "': " + rule);
}

void SoakRun::watchLog(const std::string& line) {
  for (const char* m : kMilestones)
    if (line == m) ++m_report.milestones[line];
  // Hook failures are tested first, so such a line counts as a broken rule and not also as an
  // error line. Other errors are only tallied and don't fail the run. Once kErrorTextsKept
  // different texts are held, known ones keep counting and new ones are dropped, which bounds the
  // map.
  if (World::isHookFailure(line)) {
    broke("a hook threw: " + line);
  } else if (line.rfind("[error]", 0) == 0 || line.rfind("Preference store error", 0) == 0) {
    if (m_report.errorLines.size() < kErrorTextsKept || m_report.errorLines.count(line)) ++m_report.errorLines[line];
  }
  // The log is kept in memory by the world; a long run would grow it without end.
  if (m_world && m_world->log().lines().size() > 10000) m_world->log().clear();
}

void SoakRun::enterScene(const std::string& name) {
  if (std::find(std::begin(kModes), std::end(kModes), name) != std::end(kModes)) {
    StaticVariables::sv_gameModeSelected = name;
    // The number and the name come from the same index, from 0 to kCount - 1, so the two
    // selections always agree.
    const int index = pick(vehicles::kCount);
    StaticVariables::sv_carSelectedNumber = index;
    StaticVariables::sv_carSelected = std::string(vehicles::kNames[static_cast<size_t>(index)]);
  } else if (name.rfind("StuntScene", 0) == 0) {
    StaticVariables::sv_levelName = name;
    StaticVariables::sv_levelTypeStunt = true;
  }
  // Half the time the way the game goes: through the loading screen.
  if (m_world->hasScene("LoadingScene") && name != "LoadingScene" && pick(2) == 0) {
    StaticVariables::sv_LoadScene = name;
    SceneManager::loadScene("LoadingScene");
  } else {
    // The loading screen starts every scene the game loads at time scale 1; a direct load does the
    // same once the scene is in (see run()), or a pause left in the last scene would stop it.
    m_directLoad = name;
    SceneManager::loadScene(name);
  }
  m_report.actions["scene load"]++;
}

void SoakRun::tapButton() {
  std::vector<Vec2> points;
  const int w = m_world->screenWidth(), h = m_world->screenHeight();
  m_world->forEachObject([&](const GameObject& g) {
    if (!g.activeInHierarchy()) return;
    if (auto p = tapPointOf(g, w, h)) points.push_back(*p);
  });
  // A screen with nothing to tap still gets input, as a plain touch that is counted under "touch".
  if (points.empty()) return touch(false);
  const Vec2 at = points[static_cast<size_t>(pick(static_cast<int>(points.size())))];
  // Input is queued by frame number, and the next step is the earliest that can deliver it. Down
  // and up go to two successive frames, so the game sees the finger held for one frame.
  const auto down = static_cast<uint64_t>(nextFrame());
  const int finger = freeFinger(0, 3, down, down + 1);
  // With all the tap fingers busy the action is dropped, and it isn't counted either.
  if (finger < 0) return;
  m_input->touchDown(down, finger, at);
  m_input->touchUp(down + 1, finger, at);
  m_report.actions["tap"]++;
}

// Reserves the first finger whose last lift falls strictly before the new touch, or returns -1. A
// finger lifted in frame 11 is free from frame 12, never within frame 11, so one finger can't get
// an up and a down in the same frame. The reservation is made here, so a caller that gets a finger
// must queue the lift at upAt.
int SoakRun::freeFinger(int first, int last, uint64_t downAt, uint64_t upAt) {
  for (int f = first; f <= last; ++f)
    if (m_fingerBusyUntil[f] < downAt) {
      m_fingerBusyUntil[f] = upAt;
      return f;
    }
  return -1;
}

void SoakRun::touch(bool swipe) {
  // Each down for a while, moving or not.
  const int held = 1 + pick(swipe ? 20 : 40);
  const auto start = static_cast<uint64_t>(nextFrame());
  const int finger = freeFinger(4, 9, start, start + static_cast<uint64_t>(held));
  if (finger < 0) return;
  const float w = static_cast<float>(m_world->screenWidth()), h = static_cast<float>(m_world->screenHeight());
  Vec2 at(between(0, w), between(0, h));
  const Vec2 to(between(0, w), between(0, h));
  m_input->touchDown(start, finger, at);
  for (int i = 1; i < held; ++i) {
    // Dividing by the steps left gives even spacing. With held = 4 the moves cover 1/4, then 1/3
    // and 1/2 of what remains, so the finger stands at 1/4, 1/2 and 3/4 of the way. The lift comes
    // at that last point, one step short of the target. A plain touch stays where it went down but
    // still sends its moves.
    if (swipe) at = at + (to - at) * (1.0f / static_cast<float>(held - i + 1));
    m_input->touchMove(start + static_cast<uint64_t>(i), finger, at);
  }
  if (pick(8) == 0) m_input->touchCancel(start + static_cast<uint64_t>(held), finger);
  else m_input->touchUp(start + static_cast<uint64_t>(held), finger, at);
  m_report.actions[swipe ? "swipe" : "touch"]++;
}

void SoakRun::pressKey() {
  static const KeyCode keys[] = {KeyCode::Escape, KeyCode::Q,         KeyCode::Space,     KeyCode::Return,
                                 KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                                 KeyCode::W,       KeyCode::A,         KeyCode::S,         KeyCode::D};
  const KeyCode k = keys[pick(static_cast<int>(std::size(keys)))];
  const auto start = static_cast<uint64_t>(nextFrame());
  m_input->keyDown(start, k);
  // The key stays down for 1 to 30 frames, and never goes up in the frame it went down.
  m_input->keyUp(start + 1 + static_cast<uint64_t>(pick(30)), k);
  m_report.actions["key"]++;
}

void SoakRun::moveAxis() {
  const char* axis = pick(2) == 0 ? "Horizontal" : "Vertical";
  // A continuous draw practically never gives exactly 0, so a quarter of the calls set the centred
  // position outright.
  VirtualInput::setAxis(axis, pick(4) == 0 ? 0.0f : between(-1, 1));
  m_report.actions["axis"]++;
}

void SoakRun::teleport() {
  GameObject* player = m_world->findWithTag("Player");
  if (!player) return moveAxis();
  // Mostly onto trigger volumes (boards, gates, finish and fail lines, pickups).
  std::vector<GameObject*> triggers, others;
  m_world->forEachObject([&](const GameObject& g) {
    if (!g.activeInHierarchy() || &g == player) return;
    auto* c = g.getComponent<Collider>();
    (c && c->isTrigger() ? triggers : others).push_back(const_cast<GameObject*>(&g));
  });
  // With both lists filled, three picks in four go to a trigger; if one list is empty, the other
  // is used. When neither has a target, or there is no player, an axis move takes its place and is
  // counted as one.
  auto& from = !triggers.empty() && (others.empty() || pick(4) != 0) ? triggers : others;
  if (from.empty()) return moveAxis();
  GameObject* target = from[static_cast<size_t>(pick(static_cast<int>(from.size())))];
  player->transform().setPositionAndRotation(target->transform().position() + Vec3(0, 0.5f, 0),
                                             player->transform().rotation());
  // Speed and spin are cleared so that the vehicle arrives at rest instead of carrying its old
  // motion away from the target. It keeps its rotation and lands half a unit above the target's
  // position.
  if (auto* body = player->getComponent<Rigidbody>()) {
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
  }
  m_report.actions["teleport"]++;
}

void SoakRun::act() {
  // While the game is in the background no input is queued. Each frame has a one in sixty chance
  // of bringing it back, so a pause lasts about a second on average unless run() ends it sooner
  // for a forced scene load.
  if (m_paused) {
    // The game comes back from the background after a while.
    if (pick(60) == 0) {
      m_world->applicationPause(false);
      m_paused = false;
      m_report.actions["resume"]++;
    }
    return;
  }
  if (pick(4) != 0) return;
  // One frame in four acts. The thresholds are cumulative: 35% taps, 15% touches, 10% swipes, 12%
  // keys, 15% axis moves, 12% teleports and 1% pauses, so a pause starts in about one frame in
  // 400.
  const int roll = pick(100);
  if (roll < 35) tapButton();
  else if (roll < 50) touch(false);
  else if (roll < 60) touch(true);
  else if (roll < 72) pressKey();
  else if (roll < 87) moveAxis();
  else if (roll < 99) teleport();
  else {
    m_world->applicationPause(true);
    m_paused = true;
    m_report.actions["pause"]++;
  }
}

void SoakRun::checkFrame() {
  const std::string& scene = m_world->activeSceneName();
  // False on the first frame of a new scene. Comparing flags with the previous frame makes sense
  // only within one scene, since the earlier values belong to other pages.
  const bool sameScene = scene == m_lastScene;

  // The outcome flags and the pages the manager shows agree.
  const bool complete = StaticVariables::sv_levelComplete, failed = StaticVariables::sv_levelFailed;
  const Pages pages = currentPages();
  if (pages.win && pages.win->activeInHierarchy() && !complete) broke("the win page shows but sv_levelComplete is clear");
  if (pages.fail && pages.fail->activeInHierarchy() && !failed) broke("the fail page shows but sv_levelFailed is clear");
  if (pages.any && sameScene) {
    // Only the frame in which a flag changes is tested, so a page closed later while its flag is
    // still set isn't reported here.
    if (complete && !m_lastComplete && pages.win && !pages.win->activeSelf())
      broke("sv_levelComplete was set but the win page is not shown");
    if (failed && !m_lastFailed && pages.fail && !pages.fail->activeSelf())
      broke("sv_levelFailed was set but the fail page is not shown");
    if (!complete && !failed && (m_lastComplete || m_lastFailed) &&
        ((pages.win && pages.win->activeSelf()) || (pages.fail && pages.fail->activeSelf())))
      broke("the outcome flags were cleared but a page still shows");
  }
  m_lastComplete = complete;
  m_lastFailed = failed;

  // A driving scene never stands still without a page that leads on (pause, win or fail), and
  // never runs with neither a page nor its driving HUD (the pause button) on screen.
  const bool drive = pages.any && !m_paused;
  const bool stopped = m_world->time().timeScale == 0;
  const auto shown = [](const GameObject* g) { return g && g->activeInHierarchy(); };
  const bool page = shown(pages.win) || shown(pages.fail) || shown(pages.pause);
  const bool hudShown = shown(pages.playArea);
  // reaches() is true only on the frame where the count equals the limit, so a lasting state is
  // reported once, here on its third frame, and again only after it has ended and come back. It
  // must be called every frame, since one skipped call would neither count nor reset the streak.
  if (m_stoppedWithoutPage.reaches(drive && stopped && !page, 3))
    broke("the game stands still in '" + scene + "' with no page shown to go on from");
  if (m_runningWithoutHud.reaches(drive && !stopped && !page && pages.playArea && !hudShown, 3))
    broke("the game runs in '" + scene + "' with neither a page nor the driving HUD");
  // With the HUD up and no page, the driving controls show unless a board offers its level or the
  // start-of-drive overlay still waits for its tap.
  bool controlsMissing = drive && !stopped && !page && hudShown && pages.controls && !shown(pages.controls);
  if (controlsMissing && pages.overlay && pages.overlay->isActiveAndEnabled()) controlsMissing = false;
  for (const char* tag : {"stuntBoard", "levelBoard"})
    if (GameObject* panel = controlsMissing ? m_world->findWithTag(tag) : nullptr)
      if (auto* t = panel->getComponent<ScreenTexture>(); t && t->enabled()) controlsMissing = false;
  if (m_drivingWithoutControls.reaches(controlsMissing, 3))
    broke("the game runs in '" + scene + "' without its driving controls");
  // Every screen but the splash and the loading screen offers, within ten seconds, a button that leads
  // somewhere: a dispatcher button ("Btn_..."), a pedal or steering button, or a button-based element.
  // The scan of every object is sampled every tenth frame.
  const bool offersButtons = scene != "Splash" && scene != "LoadingScene" && sameScene;
  // Starting from true gives a new scene the benefit of the doubt until its first sample, and
  // keeps the streak at zero on the screens that are exempt.
  if (!offersButtons) m_wayOnShown = true;
  if (offersButtons && m_world->time().frameCount % 10 == 0) {
    const int w = m_world->screenWidth(), h = m_world->screenHeight();
    // The result holds until the next sample. A scan at frame 20 that finds nothing counts frames
    // 20 to 29 as without a button, even if one appears at frame 23.
    m_wayOnShown = false;
    m_world->forEachObject([&](const GameObject& g) {
      if (m_wayOnShown || !g.activeInHierarchy() || !tapPointOf(g, w, h)) return;
      if (clickableElement(g)) m_wayOnShown = true;
      if (auto* t = g.getComponent<ScreenTexture>(); t && t->enabled() && t->alpha() > 0 &&
                                                     (g.name().rfind("Btn_", 0) == 0 || g.getComponent<AxisTouchButton>()))
        m_wayOnShown = true;
    });
  }
  // 600 frames of 1/60 second make the ten seconds; changing kFrameTime would change what this
  // limit means.
  if (m_withoutWayOn.reaches(offersButtons && !m_wayOnShown, 600)) broke("'" + scene + "' has shown no button for ten seconds");
  if (m_loading.reaches(scene == "LoadingScene", 600)) broke("the loading screen has not handed over after ten seconds");
  // Menus and loading screens never stand still: only a drive pauses.
  if (m_menuStopped.reaches(!pages.any && !m_paused && stopped, 3)) broke("'" + scene + "' stands still at time scale 0");

  // Stored progress never goes down.
  auto growing = [&](const std::string& key, double now) {
    if (!std::isfinite(now)) broke("stored '" + key + "' is not a finite number");
    // The first reading of a key only sets its baseline. Later ones are compared with the previous
    // frame and then replace it, so a fall from 5 to 3 is reported once and 3 becomes the new
    // baseline.
    auto [it, fresh] = m_stored.emplace(key, now);
    if (!fresh && now < it->second) {
      std::ostringstream s;
      s << "stored '" << key << "' went down from " << it->second << " to " << now;
      broke(s.str());
    }
    it->second = now;
  };
  for (const std::string& k : growingIntKeys()) growing(k, Prefs::getInt(k));
  for (const std::string& k : growingFloatKeys()) growing(k, Prefs::getFloat(k));

  // A registered instance is a live component of the running scene (or, for
  // one never unregistered, a component of it at all).
  for (const Registered& r : registeredInstances()) {
    Component* c = r.get();
    if (!c) continue;
    const GameObject& g = c->gameObject();
    // An instance kept while disabled only has to sit on an object that isn't a template; the
    // others must also be enabled on an object active in the hierarchy.
    if (g.isTemplate() || (!r.keptWhileDisabled && (!g.activeInHierarchy() || !c->enabled())))
      broke(std::string(r.name) + " holds a component that is not live (on '" + g.path() + "')");
  }

  const float scale = m_world->time().timeScale;
  if (!std::isfinite(scale) || scale < 0) broke("the time scale is " + std::to_string(scale));
  if (GameObject* player = m_world->findWithTag("Player")) {
    const Vec3 p = player->transform().position();
    // The finite tests are needed beside the range tests, because every comparison with NaN is
    // false and a NaN position would pass the range alone.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || std::fabs(p.x) > 1e6f ||
        std::fabs(p.y) > 1e6f || std::fabs(p.z) > 1e6f)
      broke("the player's vehicle is at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
            std::to_string(p.z) + ")");
  }
  // Updated last, since the checks above still need the previous scene's name.
  if (!sameScene) m_lastScene = scene;
  if (!scene.empty()) ++m_report.scenes[scene];
}

std::string SoakRun::stateDigest() const {
  std::ostringstream out;
  // Nine significant digits are enough to tell any two different floats apart, so a tiny drift
  // between two runs still shows in the digest.
  out.precision(9);
  out << m_world->activeSceneName() << " frame " << m_world->time().frameCount;
  for (const std::string& key : m_store->keys()) {
    out << " " << key << "=";
    std::visit([&](const auto& v) { out << v; }, *m_store->value(key));
  }
  if (GameObject* player = m_world->findWithTag("Player")) {
    const Vec3 p = player->transform().position();
    out << " player " << p.x << " " << p.y << " " << p.z;
  }
  return out.str();
}

SoakReport SoakRun::run() {
  // Only the report starts afresh. The world, the stored baselines, the streaks and the state of
  // the random generator carry over if run() is called again.
  m_report = {};
  if (m_rotation.empty()) {
    broke("the build has no scenes");
    return m_report;
  }
  // Aims at four rounds through all scenes, within limits. For 20000 frames and 10 scenes this
  // gives 20000 / 40 = 500 frames each; for 3000 frames it gives 75, which is raised to 120, so
  // there is time for about 25 visits.
  const long perScene = std::clamp<long>(m_config.frames / (4 * static_cast<long>(m_rotation.size())), 120, 3000);
  size_t next = 0;
  enterScene(m_rotation[next++ % m_rotation.size()]);
  const long quarter = std::max(1L, m_config.frames / 4);
  for (long f = 0; f < m_config.frames; ++f) {
    // Every scene in turn, whatever the game did meanwhile.
    if (++m_framesSinceForcedLoad >= perScene) {
      // The game is brought back first, since act() does nothing while m_paused is set and the
      // next scene would begin in the background.
      if (m_paused) {
        m_world->applicationPause(false);
        m_paused = false;
      }
      enterScene(m_rotation[next++ % m_rotation.size()]);
      m_framesSinceForcedLoad = 0;
    }
    // Input must be queued before the step, as it is addressed to the frame that this step runs.
    act();
    m_world->step(kFrameTime);
    if (!m_directLoad.empty() && m_world->activeSceneName() == m_directLoad) {
      // Done before checkFrame(), so that a pause left by the last scene doesn't count as the new
      // one standing still.
      Time::setTimeScale(1);
      m_directLoad.clear();
    }
    ++m_report.frames;
    checkFrame();
    if (m_world->quitRequested()) broke("the game asked to quit");
    // Samples every fiftieth frame of the first and last quarter and keeps the highest figure of
    // each. For 20000 frames that means frames 0 to 4999 and 15000 to 19999, with 100 samples
    // apiece.
    if (f % 50 == 0 && (f < quarter || f >= m_config.frames - quarter)) {
      const bool first = f < quarter;
      long& rss = first ? m_report.rssFirstQuarterKb : m_report.rssLastQuarterKb;
      long& objects = first ? m_report.objectsFirstQuarter : m_report.objectsLastQuarter;
      rss = std::max(rss, residentKb());
      objects = std::max(objects, static_cast<long>(Object::liveCount()));
    }
    // Stopping before the last quarter leaves its figures at 0, so the growth checks below can't
    // add a false break.
    if (m_report.breaks.size() >= kBreaksKept) break;
  }
  // Memory stays flat: the last quarter needs no more than the first, give or take.
  if (m_config.checkMemory && m_config.frames >= 20000) {
    // The slack is a tenth of the first figure but at least 16 MB: 100000 kB allows 16384 kB more,
    // and 400000 kB allows 40000. Objects get 100 plus a tenth, so 1000 of them may become 1200,
    // and 1201 breaks the rule.
    const long rssSlack = std::max(16L * 1024, m_report.rssFirstQuarterKb / 10);
    if (m_report.rssLastQuarterKb > m_report.rssFirstQuarterKb + rssSlack)
      broke("resident memory grew from " + std::to_string(m_report.rssFirstQuarterKb) + " kB to " +
            std::to_string(m_report.rssLastQuarterKb) + " kB");
    const long objectSlack = 100 + m_report.objectsFirstQuarter / 10;
    if (m_report.objectsLastQuarter > m_report.objectsFirstQuarter + objectSlack)
      broke("live objects grew from " + std::to_string(m_report.objectsFirstQuarter) + " to " +
            std::to_string(m_report.objectsLastQuarter));
  }
  return m_report;
}

}  // namespace rl::test
