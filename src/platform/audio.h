// Sound as the game sees it: the listener's master volume, audio sources and
// one-shot clips at a world position.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
