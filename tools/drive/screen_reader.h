// What a player would see on the screen: its named controls and its texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace drive {

struct ScreenItem {
  std::string label;  // A control's name, or the text shown.
  Bounds bounds;
};

// Both lists run from the bottom to the top, the engine's own dialogs last.
struct ScreenContents {
  std::vector<ScreenItem> controls;
  std::vector<ScreenItem> texts;
};

ScreenContents readScreen();

// The box of the topmost control of that name.
std::optional<Bounds> findControl(std::string_view name);

}  // namespace drive
