/*
 * Keeps input events by frame number until pump hands them over. add refuses frames up to
 * m_lastPumped, and pump moves that mark as it empties the map, so an accepted event still lies
 * ahead. Events of one frame keep the order they were added in.
 */
#include "backends/headless/frame_input_queue.h"

#include "engine/input/input_service.h"

namespace rl {

std::string FrameInputQueue::add(uint64_t frame, const InputEvent& e) {
  if (frame == 0 || frame <= m_lastPumped)
    return "input script: frame " + std::to_string(frame) + " has already begun (next is " +
           std::to_string(m_lastPumped + 1) + ")";
  m_byFrame[frame].push_back(e);
  return {};
}

// The release is queued only if the press was accepted, so a refused tap leaves nothing behind.
std::string FrameInputQueue::tap(uint64_t frame, int finger, Vec2 p) {
  std::string err = touchDown(frame, finger, p);
  return err.empty() ? touchUp(frame + 1, finger, p) : err;
}

void FrameInputQueue::pump(uint64_t frame, std::vector<InputEvent>& out) {
  m_lastPumped = frame;
  // Frames skipped (a script installed late) still deliver, in order.
  while (!m_byFrame.empty() && m_byFrame.begin()->first <= frame) {
    auto& evs = m_byFrame.begin()->second;
    out.insert(out.end(), evs.begin(), evs.end());
    m_byFrame.erase(m_byFrame.begin());
  }
}

size_t FrameInputQueue::pending() const {
  size_t n = 0;
  for (auto& [f, evs] : m_byFrame) n += evs.size();
  return n;
}

FrameInputQueue& useFrameInputQueue(World& world) {
  auto script = std::make_unique<FrameInputQueue>(world.time().frameCount);
  // Taken before the move, because script is empty once the input service has it.
  FrameInputQueue& ref = *script;
  world.service<InputService>()->setSource(std::move(script));
  return ref;
}

}  // namespace rl
