#include "platform/render/gl_context.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/base/module_state.h"

namespace render {
namespace {

constinit Global<GlContext> current;

}  // namespace

void GlContext::adoptCurrent() { current = makeRef<GlContext>(); }

Ref<GlContext> GlContext::require() {
  if (!current) {
    const Ref<GlContext> context = makeRef<GlContext>();
    context->openOffscreen();
    current = context;
  }
  return current;
}

bool GlContext::exists() { return current != nullptr; }

void GlContext::openOffscreen() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  ownsVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (ownsVideo_) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  }
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    throw std::runtime_error(std::string("cannot draw offscreen with OpenGL ES: ") +
                             SDL_GetError());
  }
}

GlContext::~GlContext() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace render
