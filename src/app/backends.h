// The backends under every world the program makes: Bullet physics. Called
// once before the first world; the window backends are picked by the loop.
#pragma once

namespace app {

void installBackends();

}  // namespace app
