#include "backends/desktop/ground_detail.h"

#include <algorithm>
#include <cmath>

namespace rl {

namespace ground_detail {

namespace {

float fract(float v) { return v - std::floor(v); }

// The arithmetic hash the shaders used, of a cell wrapped into the tile's `period` cells.
float hash(int x, int y, int period, float seed) {
  const float px = static_cast<float>(((x % period) + period) % period) + seed;
  const float py = static_cast<float>(((y % period) + period) % period);
  float a = fract(px * 0.1031f), b = fract(py * 0.1031f), c = fract(px * 0.1031f);
  const float d = a * (b + 33.33f) + b * (c + 33.33f) + c * (a + 33.33f);
  a += d, b += d, c += d;
  return fract((a + b) * c);
}

// Value noise of a tile `period` cells wide at (u, v) in cells.
float noise(float u, float v, int period, float seed) {
  const float fu = std::floor(u), fv = std::floor(v);
  const int i = static_cast<int>(fu), j = static_cast<int>(fv);
  const float x = u - fu, y = v - fv;
  const float sx = x * x * (3 - 2 * x), sy = y * y * (3 - 2 * y);
  const float a = hash(i, j, period, seed), b = hash(i + 1, j, period, seed);
  const float c = hash(i, j + 1, period, seed), e = hash(i + 1, j + 1, period, seed);
  return (a + (b - a) * sx) + ((c + (e - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Four octaves, each twice as fine and half as strong: 0 to about 0.94.
float fbm(float s, float t, float seed) {
  float sum = 0, amplitude = 0.5f;
  int cells = kFbmCells;
  for (int octave = 0; octave < 4; ++octave) {
    sum += amplitude * noise(s * static_cast<float>(cells), t * static_cast<float>(cells), cells, seed + 17.0f * octave);
    cells *= 2;
    amplitude *= 0.5f;
  }
  return sum;
}

uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::vector<uint8_t> bake() {
  std::vector<uint8_t> rgba(static_cast<size_t>(kSize) * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Texel centres, as a texture read at them sees it.
      const float s = (static_cast<float>(x) + 0.5f) / kSize, t = (static_cast<float>(y) + 0.5f) / kSize;
      uint8_t* p = &rgba[(static_cast<size_t>(y) * kSize + x) * 4];
      p[0] = byte(fbm(s, t, 0.0f));
      p[1] = byte(fbm(s, t, 101.0f));
      p[2] = byte(noise(s * kGrainCells, t * kGrainCells, kGrainCells, 211.0f));
      p[3] = 255;
    }
  return rgba;
}

}  // namespace ground_detail

GroundDetail::GroundDetail() {
  const std::vector<uint8_t> rgba = ground_detail::bake();
  glGenTextures(1, &m_texture);
  glBindTexture(GL_TEXTURE_2D, m_texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, ground_detail::kSize, ground_detail::kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  // The distant ground averages its detail instead of sparkling with it.
  // One filtered read of one level: the shaders choose the level by distance (noise looks
  // alike from level to level, so the steps between them do not show), and a software
  // rasteriser pays twice for a read between two levels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D, 0);
}

GroundDetail::~GroundDetail() { glDeleteTextures(1, &m_texture); }

}  // namespace rl
