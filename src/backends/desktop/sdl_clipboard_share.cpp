/*
 * Writes the replay file whether or not the copy worked; without it, the file target's text is
 * returned.
 */
#include "backends/desktop/sdl_clipboard_share.h"

#include <SDL.h>

namespace rl {

std::string ClipboardShareTarget::share(const SharedRun& run) {
  const bool copied = SDL_SetClipboardText(run.address.c_str()) == 0;
  const std::string saved = FileShareTarget::share(run);
  return copied ? "Link copied, replay file saved" : saved;
}

}  // namespace rl
