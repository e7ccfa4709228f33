/*
 * Copies the main camera's rotation, doing nothing when there is none.
 */
#include "world/face_camera.h"

#include "platform/render.h"

void FaceCamera::lateUpdate() {
  if (rl::Camera* cam = rl::Camera::main()) transform().setRotation(cam->transform().rotation());
}
