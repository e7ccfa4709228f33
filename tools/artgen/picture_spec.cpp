/*
 * Checks one entry of the picture list and turns it into a PictureSpec. readPictureSpec settles
 * the size first, then walks the keys, using the tables and name lists here both to accept a value
 * and to word the error, and last applies the rules that involve several keys. It stops at the
 * first fault, so an entry yields one error at a time.
 */
#include "picture_spec.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "state/vehicles.h"

namespace artgen {

namespace {

// Returns the row of `key`, or -1 when it is absent; callers must rule out -1 before casting to
// size_t.
template <class T, size_t N>
int indexOf(const std::array<std::pair<const char*, T>, N>& table, const std::string& key) {
  for (size_t i = 0; i < N; ++i)
    if (key == table[i].first) return static_cast<int>(i);
  return -1;
}

// The count must match the rows exactly: a spare slot would hold a null name, which indexOf and
// names would read as text.
const std::array<std::pair<const char*, Style>, 14> kStyles = {{
    {"button", Style::Button}, {"icon", Style::Icon}, {"banner", Style::Banner}, {"panel", Style::Panel},
    {"bar", Style::Bar}, {"title", Style::Title}, {"backdrop", Style::Backdrop}, {"vehicle", Style::Vehicle},
    {"pedal", Style::Pedal}, {"handbrake", Style::HandBrake}, {"wheel", Style::Wheel}, {"finger", Style::Finger},
    {"spinner", Style::Spinner}, {"board", Style::Board}}};

// The palette the list names colours by; any colour may also be given as [r, g, b].
const std::array<std::pair<const char*, Rgba>, 16> kColors = {{
    {"orange", {0.96f, 0.56f, 0.1f, 1}}, {"green", {0.2f, 0.66f, 0.27f, 1}}, {"blue", {0.16f, 0.5f, 0.88f, 1}},
    {"red", {0.86f, 0.18f, 0.2f, 1}}, {"purple", {0.52f, 0.3f, 0.78f, 1}}, {"teal", {0.1f, 0.64f, 0.64f, 1}},
    {"gold", {0.96f, 0.74f, 0.12f, 1}}, {"grey", {0.5f, 0.52f, 0.56f, 1}}, {"dark", {0.12f, 0.14f, 0.18f, 1}},
    {"white", {0.96f, 0.96f, 0.96f, 1}}, {"yellow", {0.98f, 0.84f, 0.16f, 1}}, {"olive", {0.38f, 0.42f, 0.22f, 1}},
    {"black", {0.08f, 0.08f, 0.1f, 1}}, {"silver", {0.78f, 0.8f, 0.84f, 1}}, {"brown", {0.5f, 0.34f, 0.2f, 1}},
    {"sky", {0.4f, 0.68f, 0.95f, 1}}}};

std::vector<std::string> names(auto const& table) {
  std::vector<std::string> out;
  for (const auto& e : table) out.emplace_back(e.first);
  return out;
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : ", ") + x;
  return s;
}

// Accepts a palette name or three or four numbers; `out` is written only on success, so a refused
// colour leaves the old one.
bool readColor(const nlohmann::json& j, Rgba& out) {
  if (j.is_string()) {
    const int i = indexOf(kColors, j.get<std::string>());
    if (i < 0) return false;
    out = kColors[static_cast<size_t>(i)].second;
    return true;
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
  // Alpha starts at 1 and stays so when only three numbers are given.
  float c[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    // Numbers outside the range are pulled in, not refused: [2, 0.5, 0] becomes {1, 0.5, 0, 1}.
    c[i] = std::clamp(j[i].get<float>(), 0.0f, 1.0f);
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

}  // namespace

const std::vector<std::string>& styleNames() {
  static const std::vector<std::string> kNames = names(kStyles);
  return kNames;
}

// Each name needs a branch in paintIcon: one added only here passes the check but paints no shape.
const std::vector<std::string>& iconNames() {
  static const std::vector<std::string> kNames = {
      "play", "pause", "home", "back", "next", "left", "right", "retry", "retry-start", "more", "sound",
      "settings", "credits", "levels", "modes", "lock", "star", "diamond", "vehicle", "check", "close",
      "steer", "tilt", "buttons", "flag", "traffic", "roam", "ramp", "reset", "speed", "share"};
  return kNames;
}

// A vehicle's `picture` in the vehicle table must also be in this list, or entries that choose it
// by number are refused.
const std::vector<std::string>& vehicleModels() {
  static const std::vector<std::string> kNames = {"hatchback", "sedan", "pickup", "sports", "suv",
                                                  "crossover", "jeep", "hardtop", "safari", "army"};
  return kNames;
}

// Returns nothing exactly when `error` has been filled in; on success `error` is left as it was.
std::optional<PictureSpec> readPictureSpec(const std::string& name, const nlohmann::json& j, std::string& error) {
  if (!j.is_object()) {
    error = "expected {\"size\": [width, height], \"style\": name, ...}";
    return std::nullopt;
  }
  PictureSpec s;
  s.name = name;
  const auto size = j.find("size");
  // The tests run left to right, so elements are read only once there are known to be two whole
  // numbers. Comparing as 64-bit refuses 5000000000 before the narrowing to int below could change
  // it.
  if (size == j.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number_integer() ||
      !(*size)[1].is_number_integer() || (*size)[0].get<int64_t>() < 1 || (*size)[1].get<int64_t>() < 1 ||
      (*size)[0].get<int64_t>() > 4096 || (*size)[1].get<int64_t>() > 4096) {
    error = "\"size\": expected [width, height] in whole pixels from 1 to 4096";
    return std::nullopt;
  }
  s.width = (*size)[0].get<int>();
  s.height = (*size)[1].get<int>();
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& v = it.value();
    // Takes a text value, limited to `allowed` unless that is null; on failure it sets `error` and
    // leaves `out` alone.
    auto text = [&](std::string& out, const std::vector<std::string>* allowed) {
      if (!v.is_string() || (allowed && std::find(allowed->begin(), allowed->end(), v.get<std::string>()) ==
                                            allowed->end())) {
        error = "\"" + key + "\": expected " + (allowed ? "one of " + joined(*allowed) : std::string("a text"));
        return false;
      }
      out = v.get<std::string>();
      return true;
    };
    auto flag = [&](bool& out) {
      if (!v.is_boolean()) {
        error = "\"" + key + "\": expected true or false";
        return false;
      }
      out = v.get<bool>();
      return true;
    };
    bool ok = true;
    if (key == "size") continue;
    if (key == "style") {
      std::string style;
      ok = text(style, &styleNames());
      // The index cannot be -1 here, since styleNames() is built from this same table.
      if (ok) s.style = kStyles[static_cast<size_t>(indexOf(kStyles, style))].second;
    } else if (key == "label") {
      ok = text(s.label, nullptr);
    } else if (key == "icon") {
      ok = text(s.icon, &iconNames());
    } else if (key == "model") {
      ok = text(s.model, &vehicleModels());
    } else if (key == "vehicle") {
      // A vehicle's pictures take its drawing and colour from the vehicle list.
      ok = v.is_number_integer() && v.get<int64_t>() >= 1 && v.get<int64_t>() <= vehicles::kCount;
      if (ok) {
        // Numbers in the list start at 1 and the table at 0, so vehicle 1 is row 0. The JSON
        // object yields its keys in alphabetical order, so this runs after "color" and "model" and
        // replaces both if they are given too.
        const vehicles::Vehicle& car = vehicles::kTable[static_cast<size_t>(v.get<int>() - 1)];
        s.model = std::string(car.picture);
        s.color = Rgba{car.colour[0], car.colour[1], car.colour[2], 1};
        const std::vector<std::string>& models = vehicleModels();
        // Checks the table's own text as well, so that a model name outside the list is reported
        // here by vehicle number.
        ok = std::find(models.begin(), models.end(), s.model) != models.end();
        if (!ok) error = "\"vehicle\": vehicle " + std::to_string(v.get<int>()) + " is drawn as \"" + s.model +
                         "\", which is none of " + joined(models);
      } else {
        error = "\"vehicle\": expected a car number from 1 to " + std::to_string(vehicles::kCount);
      }
    } else if (key == "color") {
      ok = readColor(v, s.color);
      if (!ok) error = "\"color\": expected one of " + joined(names(kColors)) + " or [r, g, b] from 0 to 1";
    } else if (key == "pressed") {
      ok = flag(s.pressed);
    } else if (key == "off") {
      ok = flag(s.off);
    } else if (key == "frame" || key == "frames" || key == "variant") {
      // The three counters share one range, 0 to 64 inclusive; the line below picks the field to
      // fill from the key.
      ok = v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= 64;
      if (ok) (key == "frame" ? s.frame : key == "frames" ? s.frames : s.variant) = v.get<int>();
      else error = "\"" + key + "\": expected a whole number from 0 to 64";
    } else {
      ok = false;
      // Unknown keys are refused, so a misspelt one cannot pass silently. Add any new key to this
      // text too.
      error = "unknown key \"" + key + "\" (size, style, label, icon, color, model, vehicle, pressed, off, frame, frames, variant)";
    }
    if (!ok) return std::nullopt;
  }
  if (!j.contains("style")) {
    error = "\"style\": every picture declares one of " + joined(styleNames());
    return std::nullopt;
  }
  // Tested after the loop because either "model" or "vehicle" may have filled the field.
  if (s.style == Style::Vehicle && s.model.empty()) {
    error = "\"model\": a vehicle picture names its \"vehicle\" or one of " + joined(vehicleModels());
    return std::nullopt;
  }
  // A missing or zero count becomes 1, so a finished spec has at least one frame.
  if (s.frames < 1) s.frames = 1;
  return s;
}

}  // namespace artgen
