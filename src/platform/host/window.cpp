/*
 * Brings up SDL, a window and an OpenGL ES 2 context in the constructor, and takes them down in
 * the destructor. The order is fixed: hints, then the video driver, then the context attributes,
 * then the window, then the context. A failure on the way shuts SDL down and throws. Once it is
 * open, drawing and the conversion of touch positions both use the same letterbox of the drawable
 * area, so a touch lands on what is seen there.
 */
#include "platform/host/window.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/display/display.h"
#include "platform/render/renderer.h"

namespace {

constexpr PixelSize ASPECT{9, 16};
constexpr PixelSize SMALLEST_SIZE{180, 240};
constexpr double SHARE_OF_DESKTOP = 0.9;  // Leaves room for the title bar.

// The message is built before `SDL_Quit`, since `why` may point at SDL's own error text. SDL is
// shut down here because a constructor that throws never reaches its destructor.
[[noreturn]] void fail(std::string_view what, std::string_view why) {
  const std::string message = fmt::format("{} ({})", what, why);
  SDL_Quit();
  throw std::runtime_error(message);
}

void setHints() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Orbitune");
  // The mouse and touch screens are both read, so neither may echo the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

void openDisplay() {
  constexpr std::string_view NO_DISPLAY = "there is no display to open a window on";
  const bool isDriverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  if (!isDriverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    fail(NO_DISPLAY, "neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  // Left to itself SDL ends up on a driver that shows nothing, and calls that success.
  if (!isDriverChosen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(NO_DISPLAY, SDL_GetError());
}

PixelSize fitToDesktop() {
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Whole units keep the ratio exact. With 1280 by 720 usable, the smaller of 142 and 45 is 45,
  // nine tenths of it is cut to 40, and the window is 360 by 640.
  const int unit = static_cast<int>(std::min(desktop.w / ASPECT.width, desktop.h / ASPECT.height) *
                                    SHARE_OF_DESKTOP);
  return {ASPECT.width * unit, ASPECT.height * unit};
}

}  // namespace

Window::Window(std::optional<PixelSize> size) {
  setHints();
  openDisplay();
  // SDL reads these attributes when it creates the window and the context, so setting them later
  // would have no effect on either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  const auto [width, height] = size.value_or(fitToDesktop());
  window_ =
      SDL_CreateWindow("Orbitune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  // Without a window no context is attempted, so this one check covers both failures.
  if (!context_) fail("this display has no OpenGL ES 2", SDL_GetError());

  // The minimum never exceeds the size asked for: a window of 150 by 300 gets a minimum of 150 by
  // 240 and is not forced wider.
  SDL_SetWindowMinimumSize(window_, std::min(width, SMALLEST_SIZE.width),
                           std::min(height, SMALLEST_SIZE.height));
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

PixelSize Window::pixelSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

void Window::setIcon(const std::string& path) {
  constexpr int BYTES = sizeof(Pixel);
  std::optional<Bitmap> picture = bitmap::load(path);
  if (!picture) return;
  // The surface borrows the bitmap's pixels, so `picture` must outlive it. SDL keeps its own copy
  // of the icon, which is why both can go afterwards.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels.data(), picture->width, picture->height,
                                         BYTES * 8, picture->width * BYTES, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

// A share that falls in the bars around the letterboxed area gives a coordinate below 0 or beyond
// the content's size; it is not clamped.
Point Window::shareToContent(Point share) const {
  const auto [width, height] = pixelSize();
  const Bounds area = renderer::letterbox(width, height);
  return {(share.x * width - area.xMin) / area.width() * display::contentWidth(),
          (share.y * height - area.yMin) / area.height() * display::contentHeight()};
}

Point Window::pointToContent(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  // The half aims at the middle of the point: in a window 100 wide, x = 0 becomes a share of
  // 0.005. Shares also hide the difference between points and real pixels.
  return shareToContent({(x + 0.5) / width, (y + 0.5) / height});
}

void Window::draw() {
  const auto [width, height] = pixelSize();
  renderer::drawToWindow(width, height);
  SDL_GL_SwapWindow(window_);
}
