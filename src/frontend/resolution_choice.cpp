/*
 * Turns a list index into a render scale and applies it, from the list in Apply or from the stored
 * preference in applyStored. Both go through scaleFor and do nothing where no render scale is
 * offered. awake names the entries in the order of kScales, which keeps list index and table index
 * the same.
 */
#include "frontend/resolution_choice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/prefs.h"
#include "state/setting_keys.h"

void ResolutionChoice::reflect(rl::ClassBuilder<ResolutionChoice>& c) {
  c.field("resolutionDrop", &ResolutionChoice::resolutionDrop)
      .field("mg_row", &ResolutionChoice::mg_row)
      .op("Apply", &ResolutionChoice::Apply);
}

float ResolutionChoice::scaleFor(int index) {
  // An index outside the table takes the nearest end: -1 gives 1.0 and 7 gives 0.5.
  return kScales[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(kScales.size()) - 1))];
}

void ResolutionChoice::awake() {
  if (!rl::QualitySettings::offersRenderScale()) {
    for (const rl::Ref<rl::GameObject>& g : mg_row)
      if (g) g->setActive(false);
    return;
  }
  if (!resolutionDrop) {
    rl::Debug::logError(*this, "resolutionDrop is not set");
    return;
  }
  std::vector<std::string> names;
  // On a 1366 x 768 screen the second entry reads "1025 x 576", since 1024.5 rounds up.
  for (float s : kScales)
    names.push_back(std::to_string(static_cast<int>(std::lround(rl::Screen::width() * s))) + " x " +
                    std::to_string(static_cast<int>(std::lround(rl::Screen::height() * s))));
  resolutionDrop->setOptions(std::move(names));
}

void ResolutionChoice::Apply() {
  if (!resolutionDrop || !rl::QualitySettings::offersRenderScale()) return;
  rl::QualitySettings::setRenderScale(scaleFor(resolutionDrop->value()));
}

void ResolutionChoice::applyStored() {
  if (rl::QualitySettings::offersRenderScale() && rl::Prefs::hasKey(SettingKeys::resolution))
    rl::QualitySettings::setRenderScale(scaleFor(rl::Prefs::getInt(SettingKeys::resolution)));
}
