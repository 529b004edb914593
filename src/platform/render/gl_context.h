// The OpenGL ES context that everything is drawn with.
#pragma once

namespace render {

// Takes the context that is current, or makes an offscreen one if none is. Throws
// `std::runtime_error` if it cannot.
void requireContext();

// Whether this launch of the engine has required one yet.
bool isContextInUse();

}  // namespace render
