// Something drawn with an alpha that the tween service's fades act on.
// Screen textures, screen texts and renderers implement it beside Component:
//   class ScreenTexture : public Component, public Fadable { ... };
#pragma once

namespace rl {

class Fadable {
 public:
  virtual ~Fadable() = default;
  // Alpha of the drawn colour, 0 (invisible) to 1 (opaque).
  virtual float alpha() const = 0;
  virtual void setAlpha(float alpha) = 0;
};

}  // namespace rl
