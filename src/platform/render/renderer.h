// Turns the display tree into pixels with OpenGL ES 2.
//
// Nothing touches the graphics driver until something is drawn. A host with a window makes its own
// ES 2 context current and calls `useCurrentContext`; without that, the first drawing makes a
// context of its own on SDL's offscreen video driver, and throws `std::runtime_error` if it cannot.
// Graphics objects are released by `runShutdownActions`, so a window's context must outlive that.
#pragma once

#include "platform/base/geometry.h"
#include "platform/render/bitmap.h"

namespace renderer {

void useCurrentContext();

// Without a context `display::captureScreen` gives a blank picture rather than start the graphics
// driver. After this call it starts the driver and captures the real screen.
void enableCaptures();

// Called every frame, gets the pictures loaded so far decoded on other threads and uploaded, so
// that none is first decoded in the middle of play. Throws `AssetError` for a damaged one.
// False when nothing is left to do.
bool prepareTextures();

// Where the content area lies in a window of that many pixels, from its top-left corner.
Bounds letterbox(int windowWidth, int windowHeight);

// Draws the stage and the overlay into the window's back buffer, letterboxed and clipped.
void drawToWindow(int windowWidth, int windowHeight);

// Draws the same offscreen, at the content area's size times `display::pixelScale()`.
// `drawOffscreen` waits until the frame is finished; `screenshot` also reads it back.
void drawOffscreen();
Bitmap screenshot();

// How many draw calls a frame of the screen takes as it stands. Needs no graphics driver.
int drawCalls();

}  // namespace renderer
