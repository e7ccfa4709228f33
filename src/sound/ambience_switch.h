// Wind and birds of the open world, switched by the player's ambient-sound
// setting: while the settings panel's ambient-sound switch shows on screen
// the sounds follow it as the player flips it; otherwise they follow the
// stored "AmbientSound" key (3 is on, anything else off, as the settings
// panel restores it). This component only reads the key, never writes it.
// The sources loop from the start; they fade in and out.
#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/gui.h"

class AmbienceSwitch : public rl::Component {
 public:
  std::vector<rl::Ref<rl::AudioSource>> msources;  // scene-set; each at the volume it plays at when on
  rl::Ref<rl::Toggle> mscript_switch;              // the settings panel's switch, where the scene has one
  bool mb_on = false;                              // state: the ambience is meant to be heard

  // Whether the switch is in the player's view: shown, not faded out, on the screen.
  bool switchShows() const;

  void start() override;
  void update() override;
  static void reflect(rl::ClassBuilder<AmbienceSwitch>& c);

 private:
  bool storedOn() const;
  std::vector<float> m_full;  // each source's volume when on
  float m_level = 0;          // 0..1, eased toward mb_on
  bool m_showed = false;
  bool m_stored = false;
};
