// The game's window with its OpenGL 3.3 core context, through SDL2.
#pragma once

#include <string>

struct SDL_Window;

namespace rl {

class SdlWindow {
 public:
  // Opens the window; `error()` is empty on success.
  SdlWindow(const std::string& title, int width, int height, bool fullscreen);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  const std::string& error() const { return m_error; }
  // The size of the drawing surface in pixels.
  void drawableSize(int& width, int& height) const;
  void swap();
  SDL_Window* handle() const { return m_window; }

 private:
  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
  std::string m_error;
};

}  // namespace rl
