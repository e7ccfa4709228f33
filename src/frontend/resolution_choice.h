// What the settings panel's resolution list means: how large the 3D picture
// is drawn, the whole screen or three quarters or half of its width and
// height (the screen layer stays sharp). The entries name the sizes of this
// screen; a platform that offers no choice (a browser) gets no row at all.
// Bound to the list's change after Settings.SetResolution, which stores it.
#pragma once

#include <array>
#include <vector>

#include "platform/engine.h"
#include "platform/gui.h"

class ResolutionChoice : public rl::Component {
 public:
  rl::Ref<rl::Dropdown> resolutionDrop;
  std::vector<rl::Ref<rl::GameObject>> mg_row;  // the list and its caption, hidden where not offered

  static constexpr std::array<float, 3> kScales = {1.0f, 0.75f, 0.5f};

  // Before Settings restores the list: names its entries or hides the row.
  void awake() override;
  // Draws at the scale the list shows.
  void Apply();

  // The stored choice, applied before the first scene loads so every scene draws at it.
  static void applyStored();
  static float scaleFor(int index);

  static void reflect(rl::ClassBuilder<ResolutionChoice>& c);
};
