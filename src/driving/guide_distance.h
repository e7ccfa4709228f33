// The distance beside the guide arrow to what the arrow points at, on the 3D
// text of its own object, shown only while the arrow is. Where no driving-scene
// manager turns the arrow (a stunt course) the arrow itself is put away: an
// arrow with nothing to point at would only hide the course ahead.
#pragma once

#include "platform/engine.h"
#include "platform/render.h"

class GuideDistance : public rl::Component {
 public:
  rl::Ref<rl::GameObject> mg_arrow;     // the guide arrow it stands beside
  rl::Ref<rl::TextMesh> mtext_distance;  // the 3D text of this object unless set

  void awake() override;
  // After every frame, once the manager has aimed the arrow.
  void lateUpdate() override;

  static void reflect(rl::ClassBuilder<GuideDistance>& c);

 private:
  rl::Ref<rl::Renderer> m_arrow;
};
