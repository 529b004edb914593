#include "platform/render/gl_context.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/base/module_state.h"

namespace render {
namespace {

struct State {
  bool isInUse = false;
};
constinit ModuleState<State> self;

// The context is left to SDL for the life of the process, and serves every later launch: the
// graphics driver is slow to load, and loses memory each time it is unloaded.
bool openOffscreenContext() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  return window && SDL_GL_CreateContext(window);
}

}  // namespace

void requireContext() {
  if (!self->isInUse && !SDL_GL_GetCurrentContext() && !openOffscreenContext()) {
    throw std::runtime_error(std::string("cannot draw offscreen: ") + SDL_GetError());
  }
  self->isInUse = true;
}

bool isContextInUse() { return self->isInUse; }

}  // namespace render
