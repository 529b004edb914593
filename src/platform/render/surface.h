// Takes pictures over from the SDL libraries that decode them.
#pragma once

#include <SDL_surface.h>

#include <memory>
#include <optional>

#include "platform/render/bitmap.h"

namespace render {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Absent for a null surface.
std::optional<Bitmap> toBitmap(Surface surface);

}  // namespace render
