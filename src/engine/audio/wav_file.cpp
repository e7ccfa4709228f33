/*
 * Reads wave files into mono floats and writes mono 16-bit ones. Decoding starts with
 * readWavLayout, which walks the chunks and clips the data range to the bytes present; decodeWav
 * then refuses unsupported formats and averages the channels. Writing is separate and puts a fixed
 * 44-byte header before the samples.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace rl {

namespace {

// Does no bounds check, so the caller must know that four bytes exist at this offset. Reading
// through unsigned char keeps bytes of 0x80 and above from sign-extending over the higher ones.
uint32_t u32(const std::string& b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t u16(const std::string& b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

std::optional<WavLayout> readWavLayout(const std::string& wav) {
  if (wav.size() < 12 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0) return std::nullopt;
  WavLayout out;
  bool haveFormat = false;
  size_t at = 12;
  for (int guard = 0; guard < 64 && at + 8 <= wav.size(); ++guard) {
    const uint32_t size = u32(wav, at + 4);
    if (wav.compare(at, 4, "fmt ") == 0) {
      // Both the declared size and the bytes really present are checked, because the fields below
      // reach up to at + 24.
      if (size < 16 || at + 8 + 16 > wav.size()) return std::nullopt;
      out.format = u16(wav, at + 8);
      out.channels = u16(wav, at + 10);
      out.rate = static_cast<int>(u32(wav, at + 12));
      out.byteRate = u32(wav, at + 16);
      out.bits = u16(wav, at + 22);
      haveFormat = true;
    } else if (wav.compare(at, 4, "data") == 0) {
      // The format chunk must come before the data chunk; a file with them the other way round is
      // refused.
      if (!haveFormat || out.byteRate == 0) return std::nullopt;
      out.dataAt = at + 8;
      // A chunk claiming 1000 bytes with 600 left gives 600. The loop condition keeps dataAt
      // within the buffer, so the subtraction cannot wrap.
      out.dataSize = std::min<size_t>(size, wav.size() - out.dataAt);
      return out;
    }
    // A chunk that runs past the end of the file ends the walk (no wrapping round on 32 bits).
    if (static_cast<uint64_t>(size) + (size & 1) > wav.size() - (at + 8)) break;
    // Chunks are padded to an even length: a size of 5 advances by 8 + 5 + 1 = 14 bytes.
    at += 8 + static_cast<size_t>(size) + (size & 1);
  }
  return std::nullopt;
}

std::optional<WavSound> decodeWav(const std::string& bytes) {
  const std::optional<WavLayout> w = readWavLayout(bytes);
  if (!w || w->channels < 1 || w->channels > 2 || w->rate < 1000 || w->rate > 192000) return std::nullopt;
  const bool isFloat = w->format == 3 && w->bits == 32;
  if (!isFloat && !(w->format == 1 && (w->bits == 8 || w->bits == 16 || w->bits == 32))) return std::nullopt;
  const size_t width = static_cast<size_t>(w->bits / 8), frame = width * static_cast<size_t>(w->channels);
  WavSound out;
  out.rate = w->rate;
  // Whole frames only: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2 samples and the last
  // 2 bytes are dropped. The checks above keep frame from being zero.
  out.samples.resize(w->dataSize / frame);
  const char* data = bytes.data() + w->dataAt;
  for (size_t i = 0; i < out.samples.size(); ++i) {
    float sum = 0;
    for (int c = 0; c < w->channels; ++c) {
      const char* p = data + i * frame + static_cast<size_t>(c) * width;
      float v = 0;
      if (isFloat) {
        std::memcpy(&v, p, 4);
        // A NaN would pass through the clamp below and spoil the sample.
        if (!std::isfinite(v)) v = 0;
      } else if (width == 1) {
        // 8-bit samples are unsigned with silence at 128, so 0 becomes -1 and 255 about 0.992.
        v = (static_cast<unsigned char>(*p) - 128) / 128.0f;
      } else if (width == 2) {
        v = static_cast<int16_t>(u16(bytes, static_cast<size_t>(p - bytes.data()))) / 32768.0f;
      } else {
        v = static_cast<float>(static_cast<int32_t>(u32(bytes, static_cast<size_t>(p - bytes.data()))) / 2147483648.0);
      }
      sum += v;
    }
    out.samples[i] = std::clamp(sum / static_cast<float>(w->channels), -1.0f, 1.0f);
  }
  return out;
}

bool writeWav(const std::string& path, const std::vector<float>& samples, int rate) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  auto put32 = [&](uint32_t v) {
    const char b[4] = {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
    out.write(b, 4);
  };
  auto put16 = [&](uint16_t v) {
    const char b[2] = {char(v & 0xff), char(v >> 8 & 0xff)};
    out.write(b, 2);
  };
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // Counts what follows this field besides the samples: 4 for WAVE, 24 for the format chunk and 8
  // for the data chunk's header.
  put32(36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(static_cast<uint32_t>(rate));
  put32(static_cast<uint32_t>(rate * 2));
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(bytes);
  // Full scale is written as 32000, which decodeWav reads back as about 0.977.
  for (float s : samples)
    put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32000))));
  return static_cast<bool>(out);
}

}  // namespace rl
