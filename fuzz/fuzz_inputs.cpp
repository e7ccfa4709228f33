#include "fuzz_inputs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/backends.h"
#include "app/options.h"
#include "app/script_parser.h"
#include "app/script_runner.h"
#include "app/state_record.h"
#include "engine/world.h"
#include "game/register_all.h"
#include "ghost/run_link.h"
#include "ghost/run_record.h"
#include "platform/prefs.h"
#include "state/static_variables.h"

#ifndef RL_SOURCE_DIR
#define RL_SOURCE_DIR "."
#endif

namespace rl::fuzz {

namespace {

// A rule that must hold for every input; breaking it is a finding.
void require(bool holds, const char* rule, const std::string& detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "fuzz rule broken: %s\n%s\n", rule, detail.c_str());
  std::abort();
}

// What every input starts from: the game's classes, start values, an
// in-memory store, and a running scene the input must not disturb when it
// is refused.
constexpr const char* kBaseScene = R"({"objects":[
  {"name":"Base","tag":"Player","position":[0,1,0]},
  {"name":"Btn_Play","position":[0.5,0.5,1],"scale":[0,0,1],
   "components":[{"type":"ScreenTexture","fields":{"pixelInset":[-50,-20,100,40]}}]},
  {"name":"Target","position":[10,1,10]}]})";

// One world with the game's classes and an in-memory store; each input starts
// from the start values and a small running scene that a refused input must
// leave as it was.
class Session {
 public:
  explicit Session(bool withAssets) {
    static const bool registered = (app::installBackends(), game::registerAll(), true);
    (void)registered;
    m_prefs = makeMemoryPrefStore();
    Prefs::setStore(m_prefs.get());
    WorldConfig config;
    if (withAssets) config.assetRoot = assetRoot();
    m_world = std::make_unique<World>(config);
    m_world->addScene("FuzzBase", kBaseScene);
    begin();
  }
  ~Session() {
    m_world->shutdown();
    m_world.reset();
    Prefs::setStore(nullptr);
    StaticVariables::restoreStartValues();
  }
  World& world() { return *m_world; }

  // Back to the start: the input's scene and log are gone, state and store as at start-up.
  void begin() {
    StaticVariables::restoreStartValues();
    m_prefs->deleteAll();
    m_world->setTimeScale(1);
    require(m_world->loadSceneNow("FuzzBase").error().empty(), "the base scene loads");
    m_world->log().clear();
  }

  // A refused input leaves the running scene as it was, and says why in the log.
  void expectRefusedCleanly(const std::string& error) {
    require(m_world->activeSceneName() == "FuzzBase", "a refused file leaves the current scene", error);
    require(m_world->find("Base") != nullptr, "a refused file leaves the scene's objects", error);
    require(m_world->log().contains("[error] " + error), "a refused file is logged as an error", error);
  }
  // Plays frames; no hook may throw on the way, whatever the data.
  void play(int frames) {
    for (int i = 0; i < frames && !m_world->quitRequested(); ++i) m_world->step(1.0f / 60.0f);
    for (const std::string& line : m_world->log().lines()) require(!World::isHookFailure(line), "no hook throws", line);
  }

 private:
  std::unique_ptr<PrefStore> m_prefs;
  std::unique_ptr<World> m_world;
};

// Building a world costs far more than one input, so a world serves a run of
// inputs; it is made anew now and then so that what inputs leave behind
// (templates read, log lines) stays small.
class SharedSession {
 public:
  Session& next() {
    if (!m_session || ++m_used >= kInputsPerWorld || m_session->world().quitRequested()) {
      m_session.reset();
      m_session = std::make_unique<Session>(true);
      m_used = 0;
    } else {
      m_session->begin();
    }
    return *m_session;
  }
  int serial() { return ++m_serial; }

 private:
  static constexpr int kInputsPerWorld = 256;
  std::unique_ptr<Session> m_session;
  int m_used = 0;
  int m_serial = 0;
};

SharedSession& shared() {
  static SharedSession s;
  return s;
}

}  // namespace

const char* assetRoot() {
  const char* env = std::getenv("RL_ASSETS");
  return env && *env ? env : RL_SOURCE_DIR "/assets";
}

void sceneInput(std::string_view bytes) {
  Session& s = shared().next();
  s.world().addScene("Fuzz", std::string(bytes));
  const std::string error = s.world().loadSceneNow("Fuzz").error();
  if (!error.empty()) {
    s.expectRefusedCleanly(error);
    return;
  }
  require(s.world().activeSceneName() == "Fuzz", "a loaded scene becomes the current one");
  s.play(3);
}

void templateInput(std::string_view bytes) {
  Session& s = shared().next();
  // A new name each time: a world reads each template once.
  const std::string name = "Fuzz" + std::to_string(shared().serial());
  s.world().addTemplate(name, std::string(bytes));
  GameObject* tpl = s.world().loadTemplate(name);
  if (!tpl) {
    require(s.world().activeSceneName() == "FuzzBase", "a refused template leaves the current scene");
    require(s.world().find("Base") != nullptr, "a refused template leaves the scene's objects");
    return;
  }
  require(tpl->isTemplate() && !tpl->activeInHierarchy(), "a template is never live");
  require(s.world().loadTemplate(name) == tpl, "a template is read once");
  const Vec3 at(1, 2, 3);
  const Quat turn = math::identity();
  GameObject* copy = s.world().instantiate(*tpl, &at, &turn, nullptr);
  require(copy && !copy->isTemplate(), "an instance is a scene object");
  s.play(3);
}

void inputScriptInput(std::string_view bytes) {
  using app::ScriptCommand;
  const app::ScriptParse parsed = app::parseInputScript(std::string(bytes), "fuzz");
  if (!parsed.error.empty()) {
    require(parsed.commands.empty(), "a refused script yields no commands", parsed.error);
    require(parsed.error.rfind("fuzz line ", 0) == 0, "a refused script names its line", parsed.error);
    return;
  }
  for (size_t i = 0; i < parsed.commands.size(); ++i) {
    const ScriptCommand& c = parsed.commands[i];
    require(std::isfinite(c.at) && c.at >= 0, "command times are finite and not negative");
    require(i == 0 || parsed.commands[i - 1].at <= c.at, "commands are in time order");
    require(std::isfinite(c.seconds) && c.seconds >= 0, "durations are finite and not negative");
    require(std::isfinite(c.value) && std::isfinite(c.x) && std::isfinite(c.y), "numbers are finite");
  }
  // Plays a bounded stretch of what parsed into the small scene.
  Session s(false);
  auto runner = std::make_unique<app::ScriptRunner>(s.world(), parsed.commands, 60);
  if (!runner->validate()) return;
  app::ScriptRunner& r = s.world().addService(std::move(runner));
  r.begin();
  s.play(120);
}

void optionsInput(std::string_view bytes) {
  std::vector<std::string> args;
  std::string current;
  for (char c : bytes) {
    if (c == '\n') {
      args.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) args.push_back(current);
  const app::ParseResult r = app::parseOptions(args);
  if (!r.error.empty()) return;
  const app::Options& o = r.options;
  require(o.fps >= 1 && o.fps <= 1000, "the frame rate is in range");
  require(o.width >= 1 && o.height >= 1 && o.width <= 16384 && o.height <= 16384, "the size is in range");
  require(!o.frames || *o.frames >= 0, "the frame count is not negative");
  require(!o.seconds || (std::isfinite(*o.seconds) && *o.seconds > 0), "the run time is finite and above 0");
  require(!o.seconds || *o.seconds * o.fps <= static_cast<double>(app::kMaxRunFrames), "the run time fits a run");
  require(!o.frames || *o.frames <= app::kMaxRunFrames, "the frame count fits a run");
  require(!o.scene || !o.scene->empty(), "a scene name is not empty");
  // --set values go into the state record as the run does; a bad one is refused by name.
  for (const app::StateSetting& set : o.sets) {
    const std::string err = app::setStateField(set.field, set.value).error();
    require(err.empty() || err.find(set.field) != std::string::npos, "a refused --set names its field", err);
  }
  StaticVariables::restoreStartValues();
}

namespace {

// A folder of its own for the preference file, in memory where the system has such a folder so
// that the store's flushes cost nothing.
const std::filesystem::path& prefsFolder() {
  static const std::filesystem::path folder = [] {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                                : std::filesystem::temp_directory_path();
    std::string pattern = (base / "rl-fuzz-prefs-XXXXXX").string();
    require(mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
    return std::filesystem::path(pattern);
  }();
  return folder;
}

}  // namespace

void prefsFileInput(std::string_view bytes) {
  namespace fs = std::filesystem;
  const fs::path& folder = prefsFolder();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) fs::remove_all(e.path(), ec);
  {
    std::ofstream out(folder / kPrefFileName, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::string> log;
  auto sink = [&log](const std::string& l) { log.push_back(l); };
  bool saved = false;
  std::string erased;
  {
    auto store = openPrefStore(folder.string(), sink);
    require(store != nullptr, "the store always opens");
    const std::vector<std::string> keys = store->keys();
    for (const std::string& k : keys) {
      require(store->hasKey(k), "every listed key is there", k);
      (void)store->getInt(k), (void)store->getFloat(k), (void)store->getString(k);
    }
    saved = store->persistent();
    require(saved || !log.empty(), "a store that cannot save says so");
    // The delete comes first: the file's first key may be one of the two written below.
    erased = keys.empty() ? std::string("HOME") : keys.front();
    store->deleteKey(erased);
    require(!store->hasKey(erased), "a deleted key is gone at once", erased);
    store->setInt("z2", 7);
    store->setString("Sound", "Off");
    store->setBestRun("Level3", std::string("RLGR\0run", 8));
    require(store->getInt("z2") == 7 && store->getString("Sound") == "Off", "a write reads back at once");
    saved = saved && store->persistent();
  }
  if (!saved) return;
  // What was saved is there at the next start. Rows the game cannot read are left in the file
  // and named again; nothing else is reported.
  const std::vector<std::string> first = log;
  log.clear();
  auto again = openPrefStore(folder.string(), sink);
  require(again->persistent(), "a file the game saved opens for saving");
  for (const std::string& line : log)
    require(std::find(first.begin(), first.end(), line) != first.end() &&
                (line.find(": skipped the saved key ") != std::string::npos ||
                 line.find(" best runs could be read") != std::string::npos),
            "a file the game saved opens cleanly", line);
  require(again->getInt("z2") == 7 && again->getString("Sound") == "Off", "saved values come back");
  require(again->bestRun("Level3") == std::string("RLGR\0run", 8), "a saved best run comes back");
  if (erased != "z2" && erased != "Sound") require(!again->hasKey(erased), "a deletion is saved", erased);
}

void runInput(std::string_view bytes) {
  const ghost::RunDecode d = ghost::decodeRun(bytes);
  require(d.run.has_value() != !d.error.empty(), "a run is read or refused with a reason");
  // The same bytes in an address read the same.
  const ghost::LinkDecode link = ghost::runFromAddress(ghost::runAddress("https://x/index.html", bytes));
  require(link.bytes && *link.bytes == bytes, "an address gives back the bytes it carries");
  // Any text as an address is read or refused, never more.
  const ghost::LinkDecode text = ghost::runFromAddress(bytes);
  require(text.bytes.has_value() != !text.error.empty(), "an address is read or refused with a reason");
  if (!d.run) return;
  const ghost::Run& run = *d.run;
  require(ghost::encodeRun(run) == bytes, "a run has one spelling");
  require(run.keys.size() >= 2 && run.keys.front().step == 0 && run.keys.back().step == run.steps,
          "a run's keys span its length");
  for (size_t i = 1; i < run.keys.size(); ++i)
    require(run.keys[i].step > run.keys[i - 1].step, "a run's keys follow one another");
  for (int32_t s = -1; s <= run.steps + 1; s += std::max(1, run.steps / 200)) {
    const ghost::RunPose p = ghost::poseAt(run, s);
    require(std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.position.z) &&
                std::isfinite(p.rotation.w) && std::fabs(glm::length(p.rotation) - 1) < 1e-3f,
            "a run's poses are places and turns");
  }
}

}  // namespace rl::fuzz
