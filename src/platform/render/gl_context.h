#pragma once

#include "platform/base/ref.h"

struct SDL_Window;

namespace render {

// The OpenGL ES context that everything is drawn with. Whatever owns an object of the graphics
// driver holds a `Ref` to it, so that the context is the last to go.
class GlContext : public RefCounted {
 public:
  // From now on, draws with the context that the host has made current, and leaves it the host's.
  static void adoptCurrent();
  // Makes an offscreen context if there is none yet. Throws `std::runtime_error` if it cannot.
  static Ref<GlContext> require();
  static bool exists();

  ~GlContext() override;

 private:
  void openOffscreen();

  bool ownsVideo_ = false;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace render
