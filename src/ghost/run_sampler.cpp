#include "ghost/run_sampler.h"

namespace ghost {

void RunSampler::begin(rl::Vec3 position, rl::Quat rotation) {
  m_keys.assign(1, quantise(0, position, rotation));
  m_between.clear();
  m_step = 0;
}

void RunSampler::add(rl::Vec3 position, rl::Quat rotation) {
  if (m_keys.empty()) return begin(position, rotation);
  ++m_step;
  m_between.push_back({position, rotation});
  const RunKey end = quantise(m_step, position, rotation, &m_keys.back());
  if (static_cast<int>(m_between.size()) <= kMaxGap && lineHolds(end)) return;
  // The line to this pose strays: the pose before it (the last whose line held) becomes a key,
  // and the line starts again from there. One step on, the line holds trivially.
  if (m_between.size() == 1) {
    m_keys.push_back(end);
    m_between.clear();
    return;
  }
  const Seen& before = m_between[m_between.size() - 2];
  m_keys.push_back(quantise(m_step - 1, before.position, before.rotation, &m_keys.back()));
  m_between.erase(m_between.begin(), m_between.end() - 1);
}

bool RunSampler::lineHolds(const RunKey& end) const {
  const RunKey& start = m_keys.back();
  Run line;
  line.keys = {start, end};
  // Every pose but the newest (the end itself) lies between the two keys.
  for (size_t i = 0; i + 1 < m_between.size(); ++i) {
    const int step = start.step + static_cast<int>(i) + 1;
    const RunPose p = poseAt(line, step);
    if (rl::math::distance(p.position, m_between[i].position) > kPositionTolerance) return false;
    if (rl::math::angle(p.rotation, m_between[i].rotation) > kAngleTolerance) return false;
  }
  return true;
}

std::vector<RunKey> RunSampler::finish() const {
  std::vector<RunKey> keys = m_keys;
  if (!keys.empty() && !m_between.empty()) {
    const Seen& last = m_between.back();
    keys.push_back(quantise(m_step, last.position, last.rotation, &keys.back()));
  }
  return keys;
}

}  // namespace ghost
