/*
 * Forwards the listener volume to the current world's audio service. Without a world or service,
 * reading gives 1 and setting does nothing.
 */
#include "platform/audio/audio_listener.h"

#include "engine/audio/audio_service.h"

namespace rl {

namespace {
AudioService* audio() {
  World* w = World::currentOrNull();
  return w ? w->service<AudioService>() : nullptr;
}
}  // namespace

float AudioListener::volume() {
  AudioService* a = audio();
  return a ? a->listenerVolume() : 1.0f;
}

void AudioListener::setVolume(float volume) {
  if (AudioService* a = audio()) a->setListenerVolume(volume);
}

}  // namespace rl
