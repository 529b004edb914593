/*
 * Stacks an arrow, a text and an optional second line around one stored height.
 */
#include "screens/map/map_hint.h"

#include "core/support/animation.h"
#include "sprites/sprite_definitions.h"

namespace {

constexpr double ARROW_RISE = 40;
constexpr double SUBTITLE_DROP = 30;

}  // namespace

// With top at 40 and a text 20 high, textY_ is 50, the arrow sits at 10 and a subtitle at 80.
MapHint::MapHint(const Ref<Group>& text, double top) : textY_(top + text->contentHeight() / 2) {
  insert(text);
  text->anchorChildren = true;
  text->setPosition({0, textY_});

  const auto arrow = insert(support::newImageRectFromSprite(tutorials_SS, "ingame_arrow"));
  arrow->blendMode = BlendMode::Add;
  arrow->setPosition({0, textY_ - ARROW_RISE});
}

void MapHint::addSubtitle(const Ref<Node>& text) {
  insert(text)->setPosition({0, textY_ + SUBTITLE_DROP});
}
