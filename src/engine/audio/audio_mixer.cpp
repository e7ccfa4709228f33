/*
 * Turns the audio service's records into mixer commands and mixes the resulting voices into
 * interleaved float samples. mixCommands runs first and fetches the clips; apply then edits the
 * voice list and render advances it. Commands find their voice by a key of object path and clip,
 * so a one-shot, whose key is empty, can be neither stopped nor changed. Render sums the voices in
 * mono, applies the gliding master volume and then the limiter, and writes the same value to every
 * channel.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"

namespace rl {

namespace {
MixCommand stopOf(const std::string& key) {
  MixCommand c;
  c.kind = MixCommand::Kind::Stop;
  c.key = key;
  return c;
}
}  // namespace

std::vector<MixCommand> mixCommands(const std::vector<AudioRecord>& records, size_t from, ClipBank& bank) {
  std::vector<MixCommand> out;
  for (size_t i = from; i < records.size(); ++i) {
    const AudioRecord& r = records[i];
    MixCommand c;
    // The separator keeps path "ab" with clip "c" apart from path "a" with clip "bc".
    c.key = r.objectPath + "\n" + r.clip;
    c.volume = r.volume;
    c.pitch = r.pitch;
    c.loop = r.loop;
    c.from = r.from;
    switch (r.kind) {
      case AudioRecord::Kind::Play:
        out.push_back(stopOf(c.key));  // a restart begins the clip again
        c.clip = bank.samples(r.clip);
        // The stop above is sent even when the clip has no samples, so a restart that can't play
        // still silences the old voice.
        if (c.clip) out.push_back(std::move(c));
        break;
      case AudioRecord::Kind::OneShot:
        c.key.clear();
        c.pitch = 1;
        c.loop = false;
        c.clip = bank.samples(r.clip);
        if (c.clip) out.push_back(std::move(c));
        break;
      case AudioRecord::Kind::Stop:
        c.kind = MixCommand::Kind::Stop;
        out.push_back(std::move(c));
        break;
      case AudioRecord::Kind::Change:
        c.kind = MixCommand::Kind::Change;
        out.push_back(std::move(c));
        break;
      case AudioRecord::Kind::Volume: break;  // the master volume is read as it stands
    }
  }
  return out;
}

// Both factors are per-sample steps of an exponential approach. At 22050 Hz the 6 ms glide spans
// 132.3 samples, which gives about 0.0075 a sample. They read m_rate, so it must stay declared
// before them.
AudioMixer::AudioMixer(int rate, int channels)
    : m_rate(std::max(1000, rate)),
      m_channels(std::clamp(channels, 1, 8)),
      m_glide(1.0f - std::exp(-1.0f / (0.006f * static_cast<float>(m_rate)))),
      m_release(1.0f - std::exp(-1.0f / (0.15f * static_cast<float>(m_rate)))) {}

void AudioMixer::apply(const MixCommand& c) {
  // std::clamp lets NaN through, so values that aren't finite are replaced first: pitch by 1,
  // volume by silence.
  const float pitch = std::clamp(std::isfinite(c.pitch) ? c.pitch : 1.0f, AudioSource::kLowestPitch, AudioSource::kHighestPitch);
  const float volume = std::clamp(std::isfinite(c.volume) ? c.volume : 0.0f, 0.0f, 1.0f);
  switch (c.kind) {
    case MixCommand::Kind::Start: {
      // Render reads the clip without a check, and the wrap below needs a size above zero.
      if (!c.clip || c.clip->samples.empty() || c.clip->rate <= 0) return;
      Voice v;
      v.key = c.key;
      v.clip = c.clip;
      // A sound starts at its volume at once (its own attack shapes it); only later changes glide.
      v.gain = v.gainTarget = volume;
      v.pitch = v.pitchTarget = pitch;
      v.loop = c.loop;
      const double size = static_cast<double>(c.clip->samples.size());
      v.at = std::isfinite(c.from) && c.from > 0 ? static_cast<double>(c.from) * c.clip->rate : 0.0;
      // Starting 2.5 s into a 2 s loop at 22050 Hz gives position 55125, which wraps to 11025.
      if (v.loop) v.at = std::fmod(v.at, size);
      if (v.at >= size) return;  // started past its end: nothing left to hear
      m_voices.push_back(std::move(v));
      break;
    }
    case MixCommand::Kind::Stop:
      for (Voice& v : m_voices)
        if (!v.key.empty() && v.key == c.key) {
          v.stopping = true;  // a short fade, not a click
          v.gainTarget = 0;
          // Without its key the fading voice no longer answers commands, so a Change meant for the
          // restarted source can't raise its volume again.
          v.key.clear();
        }
      break;
    case MixCommand::Kind::Change:
      for (Voice& v : m_voices)
        if (!v.key.empty() && v.key == c.key) {
          v.gainTarget = volume;
          v.pitchTarget = pitch;
          if (v.fresh) {
            v.gain = volume;
            v.pitch = pitch;
          }
        }
      break;
  }
}

void AudioMixer::render(float* out, size_t frames) {
  m_heard = true;
  m_sum.assign(frames, 0.0f);
  for (Voice& v : m_voices) {
    const std::vector<float>& s = v.clip->samples;
    const double size = static_cast<double>(s.size());
    // Clip samples passed per output sample at pitch 1: a 44100 Hz clip in a 22050 Hz mix moves by
    // 2.
    const double step = static_cast<double>(v.clip->rate) / m_rate;
    v.fresh = false;
    for (size_t i = 0; i < frames; ++i) {
      if (v.at >= size) break;
      v.gain += (v.gainTarget - v.gain) * m_glide;
      v.pitch += (v.pitchTarget - v.pitch) * m_glide;
      const size_t i0 = static_cast<size_t>(v.at);
      const float frac = static_cast<float>(v.at - static_cast<double>(i0));
      // The last sample of a loop blends into the first, so the seam is interpolated too; a clip
      // that doesn't loop repeats its last sample rather than read past the end.
      const size_t i1 = i0 + 1 < s.size() ? i0 + 1 : (v.loop ? 0 : i0);
      m_sum[i] += (s[i0] + (s[i1] - s[i0]) * frac) * v.gain;
      v.at += step * v.pitch;
      if (v.at >= size && v.loop) v.at = std::fmod(v.at, size);
    }
  }
  // A looping voice wraps before it reaches its size, so it leaves only by being stopped. Fading
  // from full gain to 1e-4 takes about 9.2 time constants, some 55 ms.
  std::erase_if(m_voices, [](const Voice& v) {
    return v.at >= static_cast<double>(v.clip->samples.size()) || (v.stopping && v.gain < 1e-4f);
  });
  for (size_t i = 0; i < frames; ++i) {
    m_master += (m_masterTarget - m_master) * m_glide;
    if (std::fabs(m_masterTarget - m_master) < 1e-6f) m_master = m_masterTarget;  // switched off is silent, not nearly
    const float x = m_sum[i] * m_master;
    const float size = std::fabs(x);
    m_peak = std::max(m_peak, size);
    // The limiter holds a peak down at once and lets go over a sixth of a second.
    m_limit += (1.0f - m_limit) * m_release;
    // The gain recovers a little first and is then cut if the result would still pass the ceiling.
    // With the gain at 1, a sum of 1.78 sets it to 0.5 and comes out at 0.89.
    if (size * m_limit > kCeiling) {
      m_limit = kCeiling / size;
      ++m_limited;
    }
    const float y = std::clamp(x * m_limit, -kCeiling, kCeiling);  // rounding aside, it already is
    for (int c = 0; c < m_channels; ++c) out[i * static_cast<size_t>(m_channels) + static_cast<size_t>(c)] = y;
  }
}

}  // namespace rl
