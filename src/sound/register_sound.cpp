/*
 * Ties each behaviour class of this folder to the text name that scene data uses for it. The names
 * are plain strings, so renaming a class leaves them unchanged, and a changed string no longer
 * matches scenes that carry the old one.
 */
#include "sound/register_sound.h"
#include "sound/ambience_switch.h"
#include "sound/engine_sound.h"
#include "sound/impact_sound.h"
#include "sound/music_carry_over.h"
#include "sound/passing_engine.h"
#include "sound/pulse_on_show.h"
#include "sound/sound_switch_at_start.h"
#include "sound/tyre_sound.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerSoundClasses() {
  rl::registerClass<EngineSound>("EngineSound");
  rl::registerClass<TyreSound>("TyreSound");
  rl::registerClass<ImpactSound>("ImpactSound");
  rl::registerClass<AmbienceSwitch>("AmbienceSwitch");
  rl::registerClass<SoundSwitchAtStart>("SoundSwitchAtStart");
  rl::registerClass<PulseOnShow>("PulseOnShow");
  rl::registerClass<MusicCarryOver>("MusicCarryOver");
  rl::registerClass<PassingEngine>("PassingEngine");
}

}  // namespace game
