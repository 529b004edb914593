// The look that the engine's own dialogs and controls share.
#pragma once

#include <string_view>

#include "platform/display/shapes.h"

namespace native::theme {

inline constexpr Color PAGE = Color::bytes(19, 21, 44);
inline constexpr Color CARD = Color::bytes(35, 39, 76);
inline constexpr Color EDGE = Color::bytes(72, 79, 138);
inline constexpr Color ACCENT = Color::bytes(88, 104, 226);
inline constexpr Color INK = Color::bytes(246, 247, 255);
inline constexpr Color SOFT_INK = Color::bytes(196, 202, 235);
inline constexpr Color GOLD = Color::bytes(255, 211, 106);

inline constexpr double TITLE_SIZE = 17;
inline constexpr double BODY_SIZE = 13;
inline constexpr double BUTTON_SIZE = 14;
inline constexpr double PADDING = 16;
inline constexpr double GAP = 10;

// An opaque box with round corners, centred on its origin.
Ref<Group> newRoundedBox(double width, double height, double radius, Color color);
void paint(Group& box, Color color);

// Centred text, wrapped when a width is given.
Ref<Text> newLabel(std::string_view text, double size, Color color, double wrapWidth = 0);

// Scales the node down, never up, until it fits.
void shrinkToFit(Node& node, double width, double height);

}  // namespace native::theme
