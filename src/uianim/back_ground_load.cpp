/*
 * Sizes a background to the main camera's view once, at start: the height comes from the camera,
 * the width from the screen's aspect ratio, and Resize applies both as the local scale.
 */
#include "uianim/back_ground_load.h"

#include "platform/render.h"

void BackGroundLoad::reflect(rl::ClassBuilder<BackGroundLoad>& c) {
  c.field("height", &BackGroundLoad::height).field("width", &BackGroundLoad::width).op("Resize", &BackGroundLoad::Resize);
}

void BackGroundLoad::start() {
  rl::Camera* camera = rl::Camera::main();
  if (!camera) {
    rl::Debug::logError(*this, "there is no main camera to fill");
    return;
  }
  if (rl::Screen::height() <= 0) {
    rl::Debug::logError(*this, "the screen has no height");
    return;
  }
  // The orthographic size is half the view height: size 5 on a 1280 by 800 screen gives height 10
  // and width 16.
  height = 2 * camera->orthographicSize();
  width = height * static_cast<float>(rl::Screen::width()) / static_cast<float>(rl::Screen::height());
  Resize();
}

void BackGroundLoad::Resize() { transform().setLocalScale({width, height, 1}); }
