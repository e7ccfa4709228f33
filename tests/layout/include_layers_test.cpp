// Every include in src/ against the layer rules: game code sees only the
// platform and the game folders at or below its own in their order, the
// platform only itself, the runtime the
// platform, a backend the runtime and its own folder; only the executable
// sees everything. The build's include roots already refuse a crossing
// include; this names each one, with its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The game's folders, lowest first: a folder may include itself and the
// folders before it, never one after it (the build's targets follow the same
// order). "game" registers every class, so it comes last.
const std::vector<std::string> kGameOrder = {"state",    "sound",    "progression", "uianim", "loading", "driving",
                                             "frontend", "world",    "controls",    "ghost",  "game"};

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Place of a game folder in the order, or -1.
int gameRank(const std::string& top) {
  for (size_t i = 0; i < kGameOrder.size(); ++i)
    if (top == kGameOrder[i]) return static_cast<int>(i);
  return -1;
}

// The folders under src/ a file may include from: "" when the file is in the
// top layer (the executable), which may include anything.
struct Layer {
  std::string name;
  std::vector<std::string> may;  // folder prefixes of allowed includes
  bool thirdParty = true;        // may include headers other than the standard library's
};

Layer layerOf(const std::string& rel) {
  const std::string top = rel.substr(0, rel.find('/'));
  if (top == "platform") return {"the platform", {"platform/"}, true};
  if (top == "engine") return {"the runtime", {"platform/", "engine/"}, true};
  if (top == "backends") {
    const size_t second = rel.find('/', 9);
    const std::string own = rel.substr(0, second) + "/";
    return {"the backend " + own, {"platform/", "engine/", own}, true};
  }
  if (const int rank = gameRank(top); rank >= 0) {
    Layer l{"the game folder " + top + "/", {"platform/"}, false};
    for (int i = 0; i <= rank; ++i) l.may.push_back(kGameOrder[static_cast<size_t>(i)] + "/");
    return l;
  }
  return {"", {}, true};
}

// A standard library header: one plain word, like <vector> or <cmath>.
bool isStandardHeader(const std::string& name) { return name.find_first_of("/.") == std::string::npos; }

// The platform may show glm and the JSON declarations; nothing else foreign.
bool platformMayInclude(const std::string& name) {
  return isStandardHeader(name) || startsWith(name, "glm/") || name == "nlohmann/json_fwd.hpp";
}

struct Include {
  std::string file;
  int line;
  std::string name;
  bool angled;
};

std::vector<Include> includesUnder(const fs::path& src) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> all;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string rel = fs::relative(e.path(), src).generic_string();
    std::ifstream in(e.path());
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      std::smatch m;
      if (std::regex_search(text, m, kInclude)) all.push_back({rel, n, m[2].str(), m[1].str() == "<"});
    }
  }
  return all;
}

// Why the include breaks the rules, or empty when it keeps them.
std::string crossing(const Include& inc) {
  if (!inc.angled && (startsWith(inc.name, "../") || inc.name.find("/../") != std::string::npos))
    return "a relative include bypasses the layers";
  const Layer layer = layerOf(inc.file);
  if (layer.name.empty()) return {};
  if (inc.angled) {
    if (layer.name == "the platform" && !platformMayInclude(inc.name))
      return "the platform shows no third-party header but glm and nlohmann/json_fwd.hpp";
    if (!layer.thirdParty && !isStandardHeader(inc.name))
      return "game code sees no third-party header, only the platform";
    return {};
  }
  for (const std::string& prefix : layer.may)
    if (startsWith(inc.name, prefix)) return {};
  std::string allowed;
  for (const std::string& prefix : layer.may) allowed += (allowed.empty() ? "" : ", ") + prefix;
  return layer.name + " may include only " + allowed;
}

TEST(IncludeLayers, NoIncludeCrossesALayerTheWrongWay) {
  const fs::path src = fs::path(RL_SOURCE_DIR) / "src";
  const std::vector<Include> all = includesUnder(src);
  ASSERT_GT(all.size(), 100u) << "no sources found under " << src;
  for (const Include& inc : all) {
    const std::string why = crossing(inc);
    EXPECT_TRUE(why.empty()) << "src/" << inc.file << ":" << inc.line << " includes " << (inc.angled ? '<' : '"')
                             << inc.name << (inc.angled ? '>' : '"') << ": " << why;
  }
}

// The types the headers under `folder` declare at namespace level (not the nested ones).
std::vector<std::string> typesDeclaredIn(const fs::path& folder) {
  static const std::regex kDeclared(R"(^(?:class|struct)\s+(\w+)[^;]*$)");
  std::vector<std::string> types;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.path().extension() != ".h") continue;
    std::ifstream in(e.path());
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (std::regex_search(line, m, kDeclared)) types.push_back(m[1].str());
    }
  }
  return types;
}

// Fails for every line of a platform header (comments aside) that names one of `names`.
void expectNoPlatformHeaderNames(const std::vector<std::string>& names, const std::string& whose) {
  const fs::path src = fs::path(RL_SOURCE_DIR) / "src";
  std::string alternatives;
  for (const std::string& name : names) alternatives += (alternatives.empty() ? "" : "|") + name;
  const std::regex named("\\b(" + alternatives + ")\\b");
  for (const auto& e : fs::recursive_directory_iterator(src / "platform")) {
    if (e.path().extension() != ".h") continue;
    std::ifstream in(e.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (line.find("//") != std::string::npos) line.resize(line.find("//"));
      std::smatch m;
      EXPECT_FALSE(std::regex_search(line, m, named))
          << fs::relative(e.path(), src).generic_string() << ":" << n << " names " << whose << " " << m[1].str();
    }
  }
}

// The platform is what game code sees: no header of it names a type of a
// backend, not even as a friend or an opaque pointer.
TEST(IncludeLayers, PlatformHeadersNameNoBackendType) {
  std::vector<std::string> backendTypes = typesDeclaredIn(fs::path(RL_SOURCE_DIR) / "src" / "backends");
  ASSERT_FALSE(backendTypes.empty());
  backendTypes.push_back("physics_detail");
  expectNoPlatformHeaderNames(backendTypes, "the backend's");
}

// Nor does it carry the runtime's own workings: of the types the runtime declares, a platform
// header names only the few that befriend an object to keep its state, and opaque pointers; the
// store's wiring, the loader and the class registry are the runtime's alone.
TEST(IncludeLayers, PlatformHeadersNameNoRuntimeInternals) {
  static const std::set<std::string> kShown = {"World", "ObjectAccess", "AudioService", "RenderService", "Spline"};
  std::vector<std::string> internals = {"cloneTree", "openPrefStore", "makeMemoryPrefStore", "setPrefStore",
                                        "activePrefStore", "foldPrefJournal", "defaultPrefFolder", "setStore"};
  for (const std::string& type : typesDeclaredIn(fs::path(RL_SOURCE_DIR) / "src" / "engine"))
    if (!kShown.count(type)) internals.push_back(type);
  ASSERT_GT(internals.size(), 8u);
  expectNoPlatformHeaderNames(internals, "the runtime's");
}

// The rules themselves, on includes that must pass and that must not.
TEST(IncludeLayers, RulesRefuseEachKindOfCrossing) {
  struct Case {
    Include inc;
    bool crosses;
  };
  const Case cases[] = {
      {{"driving/game_manager.cpp", 1, "platform/engine.h", false}, false},
      {{"driving/game_manager.cpp", 1, "state/static_variables.h", false}, false},
      {{"driving/game_manager.cpp", 1, "engine/world.h", false}, true},
      {{"controls/car_user_control.cpp", 1, "backends/physics/physics_scene.h", false}, true},
      {{"world/brake_lights.cpp", 1, "SDL.h", true}, true},
      {{"world/brake_lights.cpp", 1, "btBulletDynamicsCommon.h", true}, true},
      {{"world/brake_lights.cpp", 1, "vector", true}, false},
      {{"platform/engine/math.h", 1, "glm/glm.hpp", true}, false},
      {{"platform/physics/rigidbody.h", 1, "btBulletDynamicsCommon.h", true}, true},
      {{"platform/physics/rigidbody.h", 1, "engine/world.h", false}, true},
      {{"engine/default_services.cpp", 1, "backends/physics/physics_service.h", false}, true},
      {{"engine/world.cpp", 1, "driving/game_manager.h", false}, true},
      {{"backends/physics/rigidbody.cpp", 1, "engine/world.h", false}, false},
      {{"backends/physics/rigidbody.cpp", 1, "backends/desktop/gl_api.h", false}, true},
      {{"backends/desktop/sdl_input.cpp", 1, "controls/steering_gui.h", false}, true},
      {{"backends/desktop/sdl_input.cpp", 1, "../../controls/steering_gui.h", false}, true},
      {{"app/game_session.cpp", 1, "backends/physics/physics_service.h", false}, false},
      {{"app/game_session.cpp", 1, "game/register_all.h", false}, false},
      // The game folders' order: down is allowed, up is not.
      {{"controls/click_event_manager.cpp", 1, "frontend/menu_handler.h", false}, false},
      {{"frontend/show_car_intro.h", 1, "controls/in_camera.h", false}, true},
      {{"world/intro_car_stop.cpp", 1, "frontend/menu_handler.h", false}, false},
      {{"frontend/menu_handler.cpp", 1, "world/brake_lights.h", false}, true},
      {{"driving/game_manager.cpp", 1, "progression/lock_check.h", false}, false},
      {{"state/sounds_manager.cpp", 1, "driving/game_manager.h", false}, true},
      {{"state/register_state.cpp", 1, "game/register_all.h", false}, true},
      {{"game/register_all.cpp", 1, "controls/register_controls.h", false}, false},
      {{"uianim/move_ui_base.cpp", 1, "uianim/ui_parent.h", false}, false},
      {{"driving/timer.cpp", 1, "../engine/file_text.h", false}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!crossing(c.inc).empty(), c.crosses) << c.inc.file << " -> " << c.inc.name;
}

}  // namespace
