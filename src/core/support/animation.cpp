/*
 * Starts tweens that replace the node's current one, and chains extra work ahead of their
 * completion. The helpers build on animate, which cancels first, then stores the new handle in the
 * node and clears it when the tween ends. Taking a node down cancels tweens before the removal.
 * The rest sizes images cut from trimmed sheets and drives number counters.
 */
#include "core/support/animation.h"

#include <cmath>

#include "core/log.h"
#include "core/text/bmf.h"
#include "core/text/localization.h"
#include "sprites/sprite_definitions.h"

namespace {

// The tween with one more thing to do at its end, ahead of its own completion.
TweenParams endingWith(TweenParams params, Action first) {
  // The old completion is moved into the new one before being overwritten. Wrapping twice
  // therefore runs the outermost action first: in animateThenHide the handle is cleared, then the
  // node is hidden, then the caller's completion runs.
  params.onComplete = [first = std::move(first), second = std::move(params.onComplete)] {
    first();
    invokeIfSet(second);
  };
  return params;
}

// The function passed in decides the depth: removeTransition stops at the direct children, while
// removeAllTransitions comes back here for each child and so reaches the whole tree.
void removeTransitionsBelow(const Ref<Node>& node, void (*cancel)(const Ref<Node>&)) {
  if (const auto group = refCast<Group>(node)) {
    for (const Ref<Node>& child : group->children()) cancel(child);
  }
}

void removeAllTransitions(const Ref<Node>& node) {
  removeTransitionsBelow(node, removeAllTransitions);
  support::removeTransition(node);
}

// How long the stored part of a picture is when the whole of it is `wanted` long.
double storedLength(std::optional<double> wanted, int stored, int untrimmed) {
  // A picture 100 wide, stored as 80 after trimming and wanted at 50, gives 40. Multiplying by the
  // double first avoids an integer division.
  return wanted ? *wanted * stored / untrimmed : stored;
}

}  // namespace

void cleanObjectOrGroup(const Ref<Node>& node) {
  if (!node) return;
  removeAllTransitions(node);
  node->removeSelf();
}

namespace support {

void removeTransition(const Ref<Node>& node) {
  if (!node) return;
  transition::cancel(node->transition);
  transition::cancel(node);
}

void animate(const Ref<Node>& node, TweenParams params) {
  if (!node) return;
  removeTransition(node);
  // The handle is cleared before any other end action, because that action may start a new tween,
  // as pulse does, and clearing later would lose the new handle.
  node->transition =
      transition::to(node, endingWith(std::move(params), [node] { node->transition = {}; }));
}

void animateThenHide(const Ref<Node>& node, TweenParams params) {
  animate(node, endingWith(std::move(params), [node] { node->isVisible = false; }));
}

void animateThenRemove(const Ref<Node>& node, TweenParams params) {
  animate(node, endingWith(std::move(params), [node] { remove(node); }));
}

// The next half starts before this half's completion runs, so that the completion can stop it.
void pulse(const Ref<Node>& node, const TweenParams& out, const TweenParams& back) {
  // Swapping the two arguments on each call is what makes the halves alternate.
  animate(node, endingWith(out, [node, out, back] { pulse(node, back, out); }));
}

void remove(const Ref<Node>& node) {
  if (!node) return;
  removeTransitionsBelow(node, removeTransition);
  if (node->transition) removeTransition(node);
  node->removeSelf();
}

void removeChildrens(const Ref<Group>& group) {
  if (!group) return;
  // Going from the last child to the first keeps the indices still to be visited valid as children
  // disappear.
  for (int index = group->numChildren(); index >= 1; --index) {
    if (const Ref<Node> child = group->child(index)) {
      removeTransition(child);
      child->removeSelf();
    }
  }
}

void spriteAnimationHandler(Sprite& sprite) { sprite.removeSelf(); }

// Showing the sprite again takes both a restored alpha and visibility.
void playerSpriteAnimationHandler(Sprite& sprite) {
  sprite.alpha = 0;
  sprite.isVisible = false;
}

Ref<Image> newImageRectFromSprite(const Ref<SpriteSheet>& sheet, std::string_view frameName,
                                  std::optional<double> width, std::optional<double> height) {
  const int number = sheet->frameNumber(frameName);
  const SheetFrame& frame = sheet->frame(number);
  // An untrimmed frame counts as its own source, so a wanted size is then used unchanged.
  const auto source = frame.trim.value_or(SheetFrame::Trim{0, 0, frame.width, frame.height});
  auto image = makeRef<Image>(sheet, number);
  image->setSize(storedLength(width, frame.width, source.sourceWidth),
                 storedLength(height, frame.height, source.sourceHeight));
  return image;
}

TweenHandle animateCounter(const Ref<GlyphString>& text, CounterParams params) {
  if (!text) {
    G_log->warning("animateCounter() - no object supplied");
    return {};
  }
  return transition::value({.from = params.startValue,
                            .to = params.value,
                            .time = params.time,
                            .delay = params.delay,
                            .easing = params.transition,
                            .onStart = std::move(params.onStart),
                            .onUpdate =
                                [text, onUpdate = std::move(params.onUpdate)](double value) {
                                  // The text shows 999 for 999.9, so the final number appears only
                                  // when it is reached; onUpdate receives the unrounded value.
                                  text->setText(numberText(std::trunc(value)));
                                  if (onUpdate) onUpdate(value);
                                },
                            .onComplete = std::move(params.onComplete)});
}

}  // namespace support
