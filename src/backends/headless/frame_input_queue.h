// The frame-queued input source of headless runs: events queued for
// numbered frames, as the world counts them (its first step is frame 1), and
// delivered when that frame begins. A frame that has already begun is refused with an error.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input_source.h"

namespace rl {

class World;

class FrameInputQueue final : public InputSource {
 public:
  // `framesDone`: frames the world has already stepped.
  explicit FrameInputQueue(uint64_t framesDone = 0) : m_lastPumped(framesDone) {}
  // Queues an event; returns an error text (empty when queued).
  std::string add(uint64_t frame, const InputEvent& e);
  std::string touchDown(uint64_t frame, int finger, Vec2 p) { return add(frame, InputEvent::touchDown(finger, p)); }
  std::string touchMove(uint64_t frame, int finger, Vec2 p) { return add(frame, InputEvent::touchMove(finger, p)); }
  std::string touchUp(uint64_t frame, int finger, Vec2 p) { return add(frame, InputEvent::touchUp(finger, p)); }
  std::string touchCancel(uint64_t frame, int finger) { return add(frame, InputEvent::touchCancel(finger)); }
  std::string pointerDown(uint64_t frame, Vec2 p, int button = 0) { return add(frame, InputEvent::pointerDown(button, p)); }
  std::string pointerUp(uint64_t frame, Vec2 p, int button = 0) { return add(frame, InputEvent::pointerUp(button, p)); }
  std::string pointerMove(uint64_t frame, Vec2 p) { return add(frame, InputEvent::pointerMove(p)); }
  std::string keyDown(uint64_t frame, KeyCode k) { return add(frame, InputEvent::keyDown(k)); }
  std::string keyUp(uint64_t frame, KeyCode k) { return add(frame, InputEvent::keyUp(k)); }
  // A tap: down in `frame`, up in the next one, at the same place.
  std::string tap(uint64_t frame, int finger, Vec2 p);

  void pump(uint64_t frame, std::vector<InputEvent>& out) override;
  // Events still waiting for a later frame.
  size_t pending() const;

 private:
  std::map<uint64_t, std::vector<InputEvent>> m_byFrame;
  uint64_t m_lastPumped;
};

// Makes a new script the input source of the world and returns it.
FrameInputQueue& useFrameInputQueue(World& world);

}  // namespace rl
