/*
 * The constructor turns the waypoints into a chain of straight pieces and records the running
 * length at each sample. Queries then search those lengths and interpolate, so equal distances
 * give nearly equal travel however the waypoints are spaced. Both vectors have the same size and
 * are never empty, which length() and the queries rely on.
 */
#include "engine/path/spline.h"

#include <algorithm>

namespace rl {

namespace {

constexpr int kSamplesPerSegment = 16;

// Uniform Catmull-Rom between b and c, with a and d as the neighbours.
Vec3 catmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
  const float u2 = u * u, u3 = u2 * u;
  return 0.5f * ((2.0f * b) + (-a + c) * u + (2.0f * a - 5.0f * b + 4.0f * c - d) * u2 +
                 (-a + 3.0f * b - 3.0f * c + d) * u3);
}

}  // namespace

Spline::Spline(std::vector<Vec3> points, bool curved, bool closed) {
  std::vector<Vec3> p;
  for (const Vec3& v : points)
    if (p.empty() || v != p.back()) p.push_back(v);
  // An empty list becomes the origin, so there is always one sample.
  if (p.empty()) p.push_back(Vec3(0));
  while (closed && p.size() > 1 && p.back() == p.front()) p.pop_back();
  // A ring needs three points; with fewer the path stays open.
  closed = closed && p.size() > 2;
  const size_t n = p.size();

  if (!curved || n < 3) {
    m_samples = p;
    if (closed) m_samples.push_back(p.front());
  } else {
    // Neighbours beyond the ends are mirrored so the curve starts and ends
    // heading along its first and last stretch.
    auto at = [&](long i) -> Vec3 {
      const long sn = static_cast<long>(n);
      // Wraps negative indices too: with 4 points, -1 becomes 3.
      if (closed) return p[static_cast<size_t>(((i % sn) + sn) % sn)];
      if (i < 0) return 2.0f * p[0] - p[1];
      if (i >= sn) return 2.0f * p[n - 1] - p[n - 2];
      return p[static_cast<size_t>(i)];
    };
    const long segments = static_cast<long>(closed ? n : n - 1);
    // Each segment adds only its samples after the start, so joints are not doubled: 4 open points
    // give 1 + 3 * 16 = 49 samples.
    m_samples.push_back(p.front());
    for (long s = 0; s < segments; ++s)
      for (int k = 1; k <= kSamplesPerSegment; ++k)
        m_samples.push_back(catmullRom(at(s - 1), at(s), at(s + 1), at(s + 2),
                                       static_cast<float>(k) / kSamplesPerSegment));
  }
  m_lengths.resize(m_samples.size());
  m_lengths[0] = 0;
  for (size_t i = 1; i < m_samples.size(); ++i)
    m_lengths[i] = m_lengths[i - 1] + math::distance(m_samples[i - 1], m_samples[i]);
}

size_t Spline::segmentAt(float distance) const {
  // The stretch [i, i + 1] that holds the distance.
  auto it = std::upper_bound(m_lengths.begin(), m_lengths.end(), distance);
  // With lengths 0, 5, 12 a distance of 5 gives stretch 1. Distance 12 gives 2, which the cap
  // below brings back to 1 so that i + 1 stays valid.
  size_t i = it == m_lengths.begin() ? 0 : static_cast<size_t>(it - m_lengths.begin()) - 1;
  return std::min(i, m_samples.size() >= 2 ? m_samples.size() - 2 : 0);
}

Vec3 Spline::pointAt(float distance) const {
  if (m_samples.size() == 1 || length() <= 0) return m_samples.front();
  distance = math::clamp(distance, 0.0f, length());
  const size_t i = segmentAt(distance);
  const float span = m_lengths[i + 1] - m_lengths[i];
  const float f = span > 0 ? (distance - m_lengths[i]) / span : 0.0f;
  return m_samples[i] + (m_samples[i + 1] - m_samples[i]) * f;
}

Vec3 Spline::directionAt(float distance) const {
  if (m_samples.size() == 1 || length() <= 0) return Vec3(0);
  size_t i = segmentAt(math::clamp(distance, 0.0f, length()));
  // Skip stretches of no length (a curve that doubles back on itself).
  for (size_t j = i; j + 1 < m_samples.size(); ++j)
    if (m_lengths[j + 1] > m_lengths[j]) return math::normalized(m_samples[j + 1] - m_samples[j]);
  // Nothing with length lies ahead, so take the nearest such stretch behind.
  for (size_t j = i; j-- > 0;)
    if (m_lengths[j + 1] > m_lengths[j]) return math::normalized(m_samples[j + 1] - m_samples[j]);
  return Vec3(0);
}

}  // namespace rl
