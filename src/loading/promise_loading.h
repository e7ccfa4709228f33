// The splash screen's animation: badge fades out, logo fades in, the camera turns white,
// a dotted message cycles and the object spins. It loads nothing itself.
#pragma once

#include "platform/engine.h"
#include "platform/render.h"

class PromiseLoading : public rl::Component {
 public:
  rl::Ref<rl::GameObject> velorlogo;
  rl::Ref<rl::GameObject> plystore;
  rl::Ref<rl::TextMesh> loadingTxt;
  rl::Ref<rl::Camera> thisCam;

  void changeCamColor();
  void loadingprogress();

  void awake() override;
  void update() override;

  static void reflect(rl::ClassBuilder<PromiseLoading>& c);
};
