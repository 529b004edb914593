// Starting, replacing and ending animations, and taking nodes down. All of these ignore null.
#pragma once

#include <optional>

#include "platform/display/shapes.h"

class GlyphString;
class SpriteSheet;

// Cancels the tweens of the node and of everything in it, then removes it.
void cleanObjectOrGroup(const Ref<Node>& node);

namespace support {

// Cancels every tween of the node.
void removeTransition(const Ref<Node>& node);

// Starts a tween in place of whatever the node was doing, and keeps it in its `transition`.
void animate(const Ref<Node>& node, TweenParams params);
// The same, and the node is hidden, or removed, just before the tween's own completion runs.
void animateThenHide(const Ref<Node>& node, TweenParams params);
void animateThenRemove(const Ref<Node>& node, TweenParams params);
// Runs the two tweens in turn until the node is removed or given another.
void pulse(const Ref<Node>& node, const TweenParams& out, const TweenParams& back);

// Cancels the tweens of the node and of its direct children, then removes it.
void remove(const Ref<Node>& node);
void removeChildrens(const Ref<Group>& group);

// End listeners for sprites: the first removes a one-off effect, the second hides one for reuse.
void spriteAnimationHandler(Sprite& sprite);
void playerSpriteAnimationHandler(Sprite& sprite);

// One frame of a sheet. A size, when given, is that of the untrimmed picture.
Ref<Image> newImageRectFromSprite(const Ref<SpriteSheet>& sheet, std::string_view frameName,
                                  std::optional<double> width = std::nullopt,
                                  std::optional<double> height = std::nullopt);

// A count from `startValue` up to `value`, by default from 0 to 1000 in one second.
struct CounterParams {
  double startValue = 0;
  double value = 1000;
  double time = 1000;
  double delay = 0;
  Easing transition = easing::linear;
  Action onStart;
  std::function<void(double value)> onUpdate;
  Action onComplete;
};

// Counts the whole number that a text shows. The text keeps what it shows until the delay is over.
TweenHandle animateCounter(const Ref<GlyphString>& text, CounterParams params);

}  // namespace support
