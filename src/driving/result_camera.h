// While a result page is up, frames the player's vehicle from ahead and to
// one side, in the part of the screen the page leaves clear, in place of the
// follow camera (which stands behind the vehicle, and after a fall looks at
// the sky). The follow camera comes back when the pages go.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/render.h"

class ResultCamera : public rl::Component {
 public:
  std::vector<rl::Ref<rl::GameObject>> mg_pages;  // the result pages
  // Where the camera stands, from the vehicle: right, up, ahead along its heading.
  rl::Vec3 mv_offset{-4.5f, 2.6f, 7.5f};
  // Degrees the view turns from the vehicle: left (negative) sets it right of the figures;
  // down (positive) raises it above the buttons.
  float mf_yaw = -13;
  float mf_pitch = 5;

  void awake() override;
  void lateUpdate() override;
  void onDisable() override;

  static void reflect(rl::ClassBuilder<ResultCamera>& c);

 private:
  bool PageShown() const;
  void Frame(const rl::Transform& vehicle);
  void Release();
  rl::Ref<rl::Camera> m_camera;  // its own, on while framing
  rl::Ref<rl::Camera> m_follow;  // the camera it stands in for
};
