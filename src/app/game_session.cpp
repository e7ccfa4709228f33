#include "app/game_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/input_script.h"
#include "app/script_runner.h"
#include "game/register_all.h"
#include "state/state_fields.h"

#ifndef RL_DEFAULT_ASSET_ROOT
#define RL_DEFAULT_ASSET_ROOT "assets"
#endif

namespace app {

namespace {

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

GameSession::GameSession(const Options& options, bool persistentByDefault)
    : m_options(options), m_persistentByDefault(persistentByDefault) {}

GameSession::~GameSession() {
  // The world's components may still reach the store while they shut down.
  m_world.reset();
  rl::Prefs::setStore(nullptr);
}

std::string GameSession::start(const std::function<void(rl::World&)>& beforeScene) {
  game::registerAll();
  if (!m_options.logFile.empty()) {
    m_logFile.open(m_options.logFile, std::ios::trunc);
    if (!m_logFile) return "cannot write the log file '" + m_options.logFile + "'";
  }
  rl::WorldConfig config;
  config.assetRoot = m_options.assetRoot.empty() ? RL_DEFAULT_ASSET_ROOT : m_options.assetRoot;
  config.screenWidth = m_options.width;
  config.screenHeight = m_options.height;
  m_world = std::make_unique<rl::World>(config);
  m_world->log().setListener([this](const std::string& line) {
    if (!m_options.quiet) std::printf("%s\n", line.c_str());
    if (m_logFile) m_logFile << line << '\n' << std::flush;
  });
  if (std::string err = applyPrefs(); !err.empty()) return err;
  if (std::string err = applySets(); !err.empty()) return err;
  if (std::string err = startScript(); !err.empty()) return err;
  if (beforeScene) beforeScene(*m_world);
  if (std::string err = m_world->loadSceneNow(m_options.scene.value_or("Splash")); !err.empty()) return err;
  return {};
}

std::string GameSession::applyPrefs() {
  auto log = [this](const std::string& line) { m_world->log().write(line); };
  std::string folder = m_options.dataDir;
  if (folder.empty() && m_persistentByDefault) folder = rl::defaultPrefFolder();
  m_prefs = folder.empty() ? rl::makeMemoryPrefStore() : rl::openPrefStore(folder, log);
  rl::Prefs::setStore(m_prefs.get());
  for (const PrefSetting& p : m_options.prefs) {
    if (auto* i = std::get_if<int>(&p.value)) m_prefs->setInt(p.key, *i);
    else if (auto* f = std::get_if<float>(&p.value)) m_prefs->setFloat(p.key, *f);
    else m_prefs->setString(p.key, std::get<std::string>(p.value));
  }
  return {};
}

std::string GameSession::applySets() {
  for (const StateSetting& s : m_options.sets) {
    const auto& fields = stateFields();
    auto it = std::find_if(fields.begin(), fields.end(), [&](const StateField& f) { return s.field == f.name; });
    if (it == fields.end()) return "--set: no state field named '" + s.field + "'";
    const std::string where = "--set " + s.field + "=" + s.value;
    if (auto* b = std::get_if<bool*>(&it->value)) {
      if (s.value != "true" && s.value != "false") return where + ": expects true or false";
      **b = s.value == "true";
    } else if (auto* i = std::get_if<int*>(&it->value)) {
      try {
        size_t used = 0;
        const int v = std::stoi(s.value, &used);
        if (used != s.value.size()) throw std::invalid_argument("rest");
        **i = v;
      } catch (const std::exception&) {
        return where + ": expects a whole number";
      }
    } else {
      // "null" is the field's "not set"; any other text is the string itself.
      *std::get<std::optional<std::string>*>(it->value) =
          s.value == "null" ? std::nullopt : std::optional<std::string>(s.value);
    }
  }
  return {};
}

std::string GameSession::startScript() {
  if (m_options.inputFile.empty()) return {};
  auto text = readFile(m_options.inputFile);
  if (!text) return "cannot read the input script '" + m_options.inputFile + "'";
  ScriptParse parsed = parseInputScript(*text, m_options.inputFile);
  if (!parsed.error.empty()) return parsed.error;
  auto runner = std::make_unique<ScriptRunner>(*m_world, std::move(parsed.commands), m_options.fps);
  if (std::string err = runner->validate(); !err.empty()) return err;
  m_script = &m_world->addService(std::move(runner));
  m_script->begin();
  return {};
}

long GameSession::frameLimit() const {
  if (m_options.seconds) return std::max(1L, std::lround(*m_options.seconds * m_options.fps));
  return m_options.frames.value_or(0);
}

bool GameSession::over(long framesDone) const {
  const long limit = frameLimit();
  if (limit > 0 && framesDone >= limit) return true;
  if (m_world->quitRequested()) return true;
  // A script without its own end runs until its last command is done, unless a limit is set.
  return m_script && limit == 0 && m_script->finished();
}

std::string GameSession::writeState() const {
  if (m_options.stateFile.empty()) return {};
  nlohmann::ordered_json j;
  j["scene"] = m_world->activeSceneName();
  j["frames"] = m_world->time().frameCount;
  auto& state = j["state"];
  state = nlohmann::ordered_json::object();
  for (const StateField& f : stateFields()) {
    if (auto* b = std::get_if<bool*>(&f.value)) state[f.name] = **b;
    else if (auto* i = std::get_if<int*>(&f.value)) state[f.name] = **i;
    else if (auto& s = *std::get<std::optional<std::string>*>(f.value)) state[f.name] = *s;
    else state[f.name] = nullptr;
  }
  auto& prefs = j["prefs"];
  prefs = nlohmann::ordered_json::object();
  for (const std::string& key : m_prefs->keys()) {
    auto v = m_prefs->value(key);
    if (!v) continue;
    std::visit([&](const auto& x) { prefs[key] = x; }, *v);
  }
  std::ofstream out(m_options.stateFile, std::ios::trunc);
  if (!out) return "cannot write the state file '" + m_options.stateFile + "'";
  out << j.dump(2) << '\n';
  return out ? std::string() : "cannot write the state file '" + m_options.stateFile + "'";
}

int GameSession::finish() {
  m_world->shutdown();
  int code = 0;
  if (m_script && m_script->failure()) code = 1;
  if (std::string err = writeState(); !err.empty()) {
    std::fprintf(stderr, "ridgeline: %s\n", err.c_str());
    code = 2;
  }
  return code;
}

}  // namespace app
