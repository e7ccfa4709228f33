/*
 * Goes both ways over the table from stateFields(), where each entry pairs a name with a pointer
 * to a bool, an int or an optional string: setStateField writes through the pointer and
 * finalStateJson reads through it. finalStateJson also gathers the world, the stored preferences,
 * the player, the screen and the runs into one object, and writeStateFile puts that text in a
 * file.
 */
#include "app/state_record.h"

#include "app/number_text.h"
#include "app/run_record_json.h"
#include "app/ui_record.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/gui/gui_service.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/vehicle.h"
#include "state/state_fields.h"

namespace app {

// A value is checked before the field is written, so a refused one leaves the field as it was.
// String fields take any text, and an empty value sets an empty string, not null.
rl::Status setStateField(const std::string& field, const std::string& value) {
  for (const StateField& f : stateFields()) {
    if (field != f.name) continue;
    // get_if gives a pointer to the pointer held in the variant, hence the two dereferences.
    if (auto* b = std::get_if<bool*>(&f.value)) {
      if (value != "true" && value != "false") return rl::Status::failure("--set " + field + ": expects true or false, got '" + value + "'");
      **b = value == "true";
    } else if (auto* i = std::get_if<int*>(&f.value)) {
      int v = 0;
      if (!parseNumber(value, v)) return rl::Status::failure("--set " + field + ": expects an integer, got '" + value + "'");
      **i = v;
    } else {
      **std::get_if<std::optional<std::string>*>(&f.value) = value;
    }
    return {};
  }
  return rl::Status::failure("--set: the state record has no field '" + field + "'");
}

namespace {

// The keys come sorted and unique, so the object is laid out in one pass: adding them one by one
// would look each up among those before it, a time that grows with the square of the keys.
nlohmann::ordered_json prefsRecord(const rl::PrefStore& store) {
  std::vector<std::pair<std::string, nlohmann::ordered_json>> entries;
  const std::vector<std::string> keys = store.keys();
  entries.reserve(keys.size());
  for (const std::string& key : keys) {
    auto v = store.value(key);
    if (!v) continue;
    // The lambda sees the value in its own type, which decides the kind of JSON value built from
    // it.
    std::visit([&](auto&& x) { entries.emplace_back(key, nlohmann::ordered_json(x)); }, *v);
  }
  return nlohmann::ordered_json::object_t(std::make_move_iterator(entries.begin()),
                                          std::make_move_iterator(entries.end()));
}

}  // namespace

// ordered_json keeps insertion order, so the order of these statements is the order of the keys in
// the text.
std::string finalStateJson(const rl::World& world) {
  nlohmann::ordered_json out;
  out["scene"] = world.activeSceneName();
  out["frame"] = world.time().frameCount;
  out["time"] = world.time().unscaledTime;
  out["timeScale"] = world.time().timeScale;
  out["quality"] = world.qualityLevel();
  nlohmann::ordered_json state = nlohmann::ordered_json::object();
  for (const StateField& f : stateFields()) {
    if (auto* b = std::get_if<bool*>(&f.value)) state[f.name] = **b;
    else if (auto* i = std::get_if<int*>(&f.value)) state[f.name] = **i;
    else if (auto& s = **std::get_if<std::optional<std::string>*>(&f.value)) state[f.name] = *s;
    else state[f.name] = nullptr;
  }
  out["state"] = state;
  out["prefs"] = prefsRecord(rl::Prefs::store());
  if (rl::GameObject* player = world.findWithTag("Player")) {
    const rl::Vec3 p = player->transform().position();
    float speed = 0;
    // The vehicle controller's own speed comes first; the fallback is the length of the body's
    // velocity, which has no sign and counts vertical motion. With neither, the speed stays 0.
    if (auto* vc = player->getComponent<rl::VehicleController>()) speed = vc->currentSpeed();
    else if (auto* body = player->getComponent<rl::Rigidbody>()) speed = rl::math::magnitude(body->velocity());
    const rl::Vec3 f = player->transform().forward();
    out["player"] = {{"name", player->name()}, {"position", {p.x, p.y, p.z}}, {"forward", {f.x, f.y, f.z}}, {"speed", speed}};
  } else {
    out["player"] = nullptr;
  }
  out["ui"] = uiRecord(world);
  // The line over the scene while it shows (the store's "can't be saved" notice), else null.
  const auto* gui = world.service<rl::GuiService>();
  if (gui && gui->notice().showing(world.time().unscaledTime)) out["notice"] = gui->notice().text();
  else out["notice"] = nullptr;
  out["run"] = tryRecord();
  out["ghost"] = ghostRecord();
  out["bestRuns"] = bestRunsRecord();
  // Stored strings and --set values are any bytes: what is not UTF-8 is written as U+FFFD.
  return out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

rl::Status writeStateFile(const std::string& path, const rl::World& world) {
  std::string text;
  try {
    // The text is built before the file is opened, so an exception here leaves an existing file
    // untouched.
    text = finalStateJson(world);
  } catch (const std::exception& e) {
    return rl::Status::failure("cannot write the state file '" + path + "': " + e.what());
  }
  std::ofstream out(path, std::ios::trunc | std::ios::binary);
  if (out) out << text << '\n';
  // Closing flushes what is still buffered, so a write error such as a full disk may show only
  // now; the test has to come after it. A failed open ends up at the same test.
  out.close();
  if (!out) return rl::Status::failure("cannot write the state file '" + path + "' (" + std::strerror(errno) + ")");
  return {};
}

}  // namespace app
