// The desktop window and its graphics context.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/base/geometry.h"
#include "platform/render/bitmap.h"

class Window {
 public:
  // Without a size it is 9:16 and fitted to the desktop. Throws `std::runtime_error` when there is
  // no display, or no OpenGL ES 2 on it.
  explicit Window(std::optional<PixelSize> size);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // In real pixels, of which a dense screen has several to each of the desktop's points.
  PixelSize pixelSize() const;
  void setIcon(const std::string& path);

  // To content units, from shares of the window's width and height or from the desktop's points.
  Point shareToContent(Point share) const;
  Point pointToContent(int x, int y) const;

  // Draws the stage and shows it at the display's next refresh.
  void draw();

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};
