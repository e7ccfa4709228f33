// The ground's detail baked once into a tiling picture, so a ground pixel is
// shaded from two texture reads instead of nine noise sums: red is broad
// value-noise fbm (patches of dirt and grass), green fine fbm (tufts, mottling)
// and blue a single grain of noise at eight times green's base cells. The
// tile repeats seamlessly; the shaders read it at a scale of their own.
#pragma once

#include <cstdint>
#include <vector>

#include "backends/desktop/gl_api.h"

namespace rl {

namespace ground_detail {

// Pixels along each side of the tile.
constexpr int kSize = 256;
// Noise cells along a side of the tile for the base octave of the fbm channels (red,
// green), and for the grain (blue). The shaders' tile sizes in metres follow from them.
constexpr int kFbmCells = 4;
constexpr int kGrainCells = 32;

// The tile as RGBA bytes, row by row (alpha 255).
std::vector<uint8_t> bake();

}  // namespace ground_detail

// The baked tile as a mipmapped, repeating texture (needs a current OpenGL context).
class GroundDetail {
 public:
  GroundDetail();
  ~GroundDetail();
  GroundDetail(const GroundDetail&) = delete;
  GroundDetail& operator=(const GroundDetail&) = delete;
  GLuint texture() const { return m_texture; }

 private:
  GLuint m_texture = 0;
};

}  // namespace rl
