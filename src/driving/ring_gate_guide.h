// The "CheckPoint" mode's own guide: an arrow of the ring's colour that turns
// toward the ring gate shown now, with the distance to it on a 3D text, while
// no timed level runs. The driving-scene manager's arrow stays hidden there,
// as that mode has it; this one is a second arrow beside it.
#pragma once

#include "platform/engine.h"
#include "platform/render.h"

class RingGateGuide : public rl::Component {
 public:
  rl::Ref<rl::TextMesh> mtext_distance;  // the distance to the gate

  void awake() override;
  void lateUpdate() override;

  static void reflect(rl::ClassBuilder<RingGateGuide>& c);

 private:
  void Show(bool shown);
  rl::Ref<rl::Renderer> m_arrow;  // the renderer of this object
};
