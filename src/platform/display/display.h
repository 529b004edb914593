// The stage, and short ways of putting things on it. Every new node starts on top of the stage.
#pragma once

#include "platform/display/shapes.h"

namespace display {

Ref<Group> stage();

// The size of the content area, in the units that the whole game is laid out in.
double contentWidth();
double contentHeight();
Point contentCentre();

// "", "@2x" or "@4x": the picture variants that suit the screen.
std::string imageSuffix();

Ref<Group> newGroup();
Ref<Rect> newRect(Point centre, double width, double height);
Ref<Circle> newCircle(Point centre, double radius);
Ref<Image> newImageRect(std::string_view file, double width, double height);

// A picture from outside the game, by its full path. Null when it cannot be decoded.
Ref<Image> loadImage(const std::string& path);

// What the screen shows now, as a picture of the content area's size, centred on it.
Ref<Image> captureScreen();

// Draws the node alone, at full resolution, into a JPEG file. False when it cannot be written.
bool save(const Ref<Node>& node, const std::string& path);

// For the host: steps every playing sprite by one frame of the game.
void advanceSprites();
int liveNodeCount();

}  // namespace display
