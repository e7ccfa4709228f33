/*
 * Opens the window, then its OpenGL context, stopping at the first of these steps that fails with
 * the reason in m_error; drawing and swapping need both to exist.
 */
#include "backends/desktop/sdl_window.h"

#include <SDL.h>

namespace rl {

SdlWindow::SdlWindow(const std::string& title, int width, int height, bool fullscreen) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    m_error = std::string("no display: ") + SDL_GetError();
    return;
  }
  // Set before the window is created, since SDL chooses the window's pixel format from these.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!m_window) {
    m_error = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  m_context = SDL_GL_CreateContext(m_window);
  if (!m_context) {
    m_error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return;
  }
  SDL_GL_MakeCurrent(m_window, m_context);
  SDL_GL_SetSwapInterval(1);
}

SdlWindow::~SdlWindow() {
  // The context goes before the window it belongs to; either may be null after a failed
  // constructor.
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On high-density screens this can be larger than the window's size in SDL's own units.
void SdlWindow::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(m_window, &width, &height); }

void SdlWindow::swap() { SDL_GL_SwapWindow(m_window); }

}  // namespace rl
