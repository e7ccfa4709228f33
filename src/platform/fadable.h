// Anything whose see-through level a fade can change: screen textures, screen
// texts, labels, images, renderers and 3D texts.
#pragma once

namespace rl { class Fadable { public: virtual ~Fadable() = default; virtual float alpha() const = 0; virtual void setAlpha(float a) = 0; }; }
