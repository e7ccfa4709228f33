// The ground's baked detail: a seamless tile whose channels keep the noise's range and grain.
#include "backends/desktop/ground_detail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace rl {
namespace {

using ground_detail::kSize;

int at(const std::vector<uint8_t>& t, int x, int y, int channel) {
  x = (x % kSize + kSize) % kSize, y = (y % kSize + kSize) % kSize;
  return t[(static_cast<size_t>(y) * kSize + x) * 4 + channel];
}

TEST(GroundDetail, TheTileRepeatsWithoutASeamAndEachChannelSpansItsRange) {
  const std::vector<uint8_t> tile = ground_detail::bake();
  ASSERT_EQ(tile.size(), static_cast<size_t>(kSize) * kSize * 4);
  EXPECT_EQ(tile, ground_detail::bake()) << "the same tile every time";
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    // Across the tile's edge neighbours differ no more than neighbours inside it do.
    int inner = 0, edge = 0;
    for (int i = 0; i < kSize; ++i) {
      inner = std::max({inner, std::abs(at(tile, kSize / 2, i, c) - at(tile, kSize / 2 - 1, i, c)),
                        std::abs(at(tile, i, kSize / 2, c) - at(tile, i, kSize / 2 - 1, c))});
      edge = std::max({edge, std::abs(at(tile, 0, i, c) - at(tile, -1, i, c)),
                       std::abs(at(tile, i, 0, c) - at(tile, i, -1, c))});
    }
    EXPECT_LE(edge, inner + 2);
    int lo = 255, hi = 0;
    double sum = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        lo = std::min(lo, at(tile, x, y, c)), hi = std::max(hi, at(tile, x, y, c));
        sum += at(tile, x, y, c);
      }
    EXPECT_LT(lo, 70);
    EXPECT_GT(hi, 170);
    EXPECT_NEAR(sum / (kSize * kSize), 128, 32) << "about the middle, as the noise sums were";
  }
  for (size_t i = 3; i < tile.size(); i += 4) ASSERT_EQ(tile[i], 255);
}

TEST(GroundDetail, TheGrainIsFinerThanTheFbm) {
  const std::vector<uint8_t> tile = ground_detail::bake();
  // Mean change between neighbouring pixels: the grain's cells are 8 pixels, the fbm's base ones 64.
  auto roughness = [&](int c) {
    double sum = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) sum += std::abs(at(tile, x + 1, y, c) - at(tile, x, y, c));
    return sum / (kSize * kSize);
  };
  EXPECT_GT(roughness(2), 2 * roughness(1));
  EXPECT_NEAR(roughness(0), roughness(1), roughness(1) * 0.5) << "both fbm channels alike";
}

}  // namespace
}  // namespace rl
