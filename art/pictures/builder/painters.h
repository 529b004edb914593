// Every painter that a manifest can name.
#pragma once

#include "builder/canvas.h"

namespace art {

const Painter& findPainter(const std::string& name);

}  // namespace art
