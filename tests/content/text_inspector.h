// Looks at the screen as a proof-reader would.
#pragma once

#include <string>
#include <vector>

#include "platform/base/geometry.h"

struct ReadText {
  std::string text;
  Bounds box;
  Bounds room;  // The box that it is written on, or else the screen.
  double size;  // Of its letters, in content units.
  double fit;   // How far it has been shrunk from the size that it was made with.
};

// The game's texts that can be read now: not those that are faded, or behind a shade or a box.
std::vector<ReadText> readableTexts();

// What is wrong with them, in words. Texts that scroll may be cut by the top and the bottom.
std::vector<std::string> faultsOf(const std::vector<ReadText>& texts, bool scrolls);
