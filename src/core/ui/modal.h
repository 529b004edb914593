// What every modal page is made of: a shade that keeps touches from what lies beneath, and a box.
#pragma once

#include "platform/display/shapes.h"

inline constexpr double MODAL_BOX_WIDTH = 292.005;
inline constexpr double MODAL_BOX_HEIGHT = 303.85;
inline constexpr Color MODAL_SHADE{0.25, 0.25, 0.26};

namespace support {

// A rectangle over the whole content area.
Ref<Rect> newScreenRect(Color color, BlendMode blendMode = BlendMode::Normal);

// Darkens the screen by multiplying it with the colour, and swallows touches and taps.
Ref<Rect> newModalShade(Color color = MODAL_SHADE);
// Swallows them unseen.
Ref<Rect> newTouchBlocker();

void swallowTouches(const Ref<Node>& node);
void letTouchesPass(const Ref<Node>& node);

// The panel picture, upside down, for boxes that rise from the bottom of the screen.
Ref<Image> newModalBox(double width = MODAL_BOX_WIDTH, double height = MODAL_BOX_HEIGHT);

}  // namespace support
