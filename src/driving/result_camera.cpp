/*
 * Swaps the view between the follow camera and this object's own camera, depending on whether a
 * result page is active. The choice is made anew in each late update, and the own camera's enabled
 * state serves as the record of which view is on. Disabling the component also hands the view
 * back.
 */
#include "driving/result_camera.h"

#include <cmath>

using namespace rl;

void ResultCamera::awake() {
  m_camera = getComponent<Camera>();
  if (!m_camera) Debug::logError(*this, "no Camera on its object; the result pages keep the follow camera");
  else m_camera->setEnabled(false);
}

bool ResultCamera::PageShown() const {
  for (const Ref<GameObject>& page : mg_pages)
    if (page && page->activeInHierarchy()) return true;
  return false;
}

void ResultCamera::lateUpdate() {
  if (!m_camera) return;
  GameObject* vehicle = PageShown() ? GameObject::findWithTag("Player") : nullptr;
  if (!vehicle) {
    Release();
    return;
  }
  // Entered only on the first framed frame. The main camera is looked up before the own one goes
  // on, so the reference kept is the camera being replaced.
  if (!m_camera->enabled()) {
    m_follow = Camera::main();
    if (m_follow) m_follow->setEnabled(false);
    m_camera->setEnabled(true);
  }
  Frame(vehicle->transform());
}

void ResultCamera::Frame(const Transform& vehicle) {
  // Along the vehicle's heading only: a vehicle on its roof is framed upright.
  Vec3 ahead = vehicle.rotation() * Vec3(0, 0, 1);
  ahead.y = 0;
  // A vehicle pointing straight up or down has no level heading, and normalizing a zero vector
  // would give NaN.
  ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : Vec3(0, 0, 1);
  const Vec3 right(ahead.z, 0, -ahead.x);
  const Vec3 centre = vehicle.position() + Vec3(0, 0.8f, 0);
  // With the default offset, a vehicle at the origin heading along +z puts the camera at (-4.5,
  // 3.4, 7.5): the height is 0.8 plus 2.6.
  const Vec3 at = centre + right * mv_offset.x + Vec3(0, mv_offset.y, 0) + ahead * mv_offset.z;
  // Turned about the world's up, then tipped about its own level side: no roll.
  const Vec3 look = math::angleAxis(mf_yaw, Vec3(0, 1, 0)) * (centre - at);
  const Quat view = math::lookRotation(look) * math::euler(mf_pitch, 0, 0);
  transform().setPositionAndRotation(at, view);
}

void ResultCamera::Release() {
  if (!m_camera->enabled()) return;
  m_camera->setEnabled(false);
  if (m_follow) m_follow->setEnabled(true);
  m_follow = nullptr;
}

void ResultCamera::onDisable() {
  if (m_camera) Release();
}

void ResultCamera::reflect(ClassBuilder<ResultCamera>& c) {
  c.field("mg_pages", &ResultCamera::mg_pages)
      .field("mv_offset", &ResultCamera::mv_offset)
      .field("mf_yaw", &ResultCamera::mf_yaw)
      .field("mf_pitch", &ResultCamera::mf_pitch);
}
