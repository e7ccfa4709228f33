// Wave files as the game reads a designer's own sounds: what decodes, and
// damaged or unusual files that are refused instead of read past their end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/wav_file.h"

namespace rl {
namespace {

// Builds small wave files in memory and hands them to decodeWav and readWavLayout. le writes a
// number low byte first, so le(0x4000, 2) gives the bytes 00 40; wave sets such fields into a
// header and puts the sample bytes behind it. One test compares decoded samples with values worked
// out by hand, the other spoils a file in one way per case and expects no result.
std::string le(uint32_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xff));
  return out;
}

// A wave of `format`, `channels` and `bits` around `data`; `dataSize` as the header says it.
std::string wave(int format, int channels, int rate, int bits, const std::string& data, int64_t dataSize = -1) {
  // Bytes for one sample of every channel: 16-bit stereo gives 2 * 16 / 8 = 4. The 4-bit case
  // divides down to 0.
  const int block = channels * bits / 8;
  const std::string fmt = le(static_cast<uint32_t>(format), 2) + le(static_cast<uint32_t>(channels), 2) +
                          le(static_cast<uint32_t>(rate), 4) + le(static_cast<uint32_t>(rate * block), 4) +
                          le(static_cast<uint32_t>(block), 2) + le(static_cast<uint32_t>(bits), 2);
  const uint32_t size = dataSize < 0 ? static_cast<uint32_t>(data.size()) : static_cast<uint32_t>(dataSize);
  // 36 counts what lies between the RIFF size field and the samples: 4 for WAVE, 24 for the format
  // chunk, 8 for the data chunk's header. It follows the real data even when dataSize makes the
  // data chunk claim more.
  return "RIFF" + le(static_cast<uint32_t>(36 + data.size()), 4) + "WAVE" + "fmt " + le(16, 4) + fmt + "data" +
         le(size, 4) + data;
}

TEST(WavFile, DecodesTheKindsAGameSoundComesIn) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<float> samples;
  };
  // 0x4000 is 16384 of 32768, so 0.5. 8-bit samples are unsigned around 128, so 0xC0 is 64 / 128 =
  // 0.5.
  const Case cases[] = {
      {"16-bit mono", wave(1, 1, 22050, 16, le(0x4000, 2) + le(0xC000, 2)), {0.5f, -0.5f}},
      {"8-bit mono", wave(1, 1, 8000, 8, std::string("\x80\xC0", 2)), {0.0f, 0.5f}},
      {"16-bit stereo, mixed to one", wave(1, 2, 44100, 16, le(0x4000, 2) + le(0x0000, 2)), {0.25f}},
      {"float", wave(3, 1, 48000, 32, le(0x3F000000, 4)), {0.5f}},
      {"a data chunk longer than the file: what is there", wave(1, 1, 22050, 16, le(0x4000, 2), 1000), {0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto w = decodeWav(c.file);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->samples.size(), c.samples.size());
    for (size_t i = 0; i < c.samples.size(); ++i) EXPECT_NEAR(w->samples[i], c.samples[i], 1e-4f);
  }
  EXPECT_EQ(decodeWav(wave(1, 1, 8000, 8, "ab"))->rate, 8000);
  EXPECT_NEAR(readWavLayout(wave(1, 1, 8000, 16, std::string(8000, '\0')))->seconds(), 0.5f, 1e-6f);
}

TEST(WavFile, RefusesWhatItCannotReadWhole) {
  const std::string good = wave(1, 1, 22050, 16, le(0x4000, 2));
  struct Case {
    const char* name;
    std::string file;
  };
  // Byte 30 lies inside the format fields, which start at 20; byte 36 is where the data chunk
  // would start. The 4 GB size added to offset 20 wraps to 4 in 32 bits, and must not pass for a
  // short chunk.
  const Case cases[] = {
      {"empty", ""},
      {"not RIFF", "RIFX" + good.substr(4)},
      {"cut inside the format", good.substr(0, 30)},
      {"no data chunk", good.substr(0, 36)},
      {"24-bit samples", wave(1, 1, 22050, 24, "abc")},
      {"no channels", wave(1, 0, 22050, 16, "ab")},
      {"six channels", wave(1, 6, 22050, 16, std::string(12, '\0'))},
      {"a rate of 1 Hz", wave(1, 1, 1, 16, "ab")},
      {"compressed", wave(2, 1, 22050, 4, "ab")},
      {"a chunk that claims 4 GB", "RIFFxxxxWAVE" + std::string("LIST") + le(0xFFFFFFF0u, 4) + "junk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(decodeWav(c.file));
  }
}

}  // namespace
}  // namespace rl
