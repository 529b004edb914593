/*
 * Builds the map's black hole from a spinning sprite, a coloured glow, a touchable light and
 * captions, then shows and moves it as the player advances. placeInfinityEntry sets the position,
 * the colours and which parts are visible, while the animations leave the parts' visibility alone.
 * A move to another sector therefore runs hide, place and show in that order, and a reveal has to
 * follow a place. turn runs once a frame.
 */
#include "screens/map/infinity_entry.h"

#include <algorithm>

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "gameplay/sound.h"
#include "platform/display/display.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"
#include "world/level_definitions.h"

namespace {

constexpr double GLOW_SCALE = 15;
constexpr double BUTTON_BRIGHTNESS = 3;
constexpr double BUTTON_DEGREES_PER_FRAME = 1;
constexpr double TITLE_WIDTH = 46.9;
constexpr double TITLE_HEIGHT = 21.35;
constexpr double COMING_SOON_SCALE = 1.25 * fontScaleBig;
constexpr double CAPTION_WIDTH = 180;
constexpr double MOVE_TIME = 1000;
constexpr double REVEAL_TIME = 500;

Ref<Image> newLight(std::string_view frame) {
  auto light = support::newImageRectFromSprite(planets_SS, frame);
  light->blendMode = BlendMode::Add;
  return light;
}

Ref<GlyphString> newCaption(std::string textId, double scale) {
  return bmf_new::newString({.textId = std::move(textId),
                             .scale = scale,
                             .maxWidth = CAPTION_WIDTH,
                             .retranslation = bmf_new::Retranslation::Static});
}

// Works only on a part that is already visible, since it fades alpha but leaves isVisible as it
// is.
void reveal(const Ref<Node>& part, double fromScale, Easing easing) {
  part->alpha = 0;
  part->setScale(fromScale);
  support::animate(part, {.scale = 1, .alpha = 1, .time = REVEAL_TIME, .easing = easing});
}

}  // namespace

InfinityEntry::InfinityEntry() {
  sprite_ = insert(makeRef<SpinningBlackHole>());
  sprite_->hole->play();
  glow_ = sprite_->insert(newLight("black_hole_glow"));
  glow_->setScale(GLOW_SCALE);
  glow_->toBack();

  button = insert(newLight("grav_black_hole"));
  levelTitle_ =
      insert(display::newImageRect("images/icon_infinity.png", TITLE_WIDTH, TITLE_HEIGHT));
  // The captions hang from the button's lower edge, so the button has to exist by now.
  addCaptions();
}

void InfinityEntry::turn() {
  sprite_->turn();
  button->rotation += BUTTON_DEGREES_PER_FRAME;
}

void InfinityEntry::placeInfinityEntry(int level, const MapLayout& layout) {
  const int sector = levelParams.getLevelSectorIndex(level);
  // A sector beyond the layout's list falls back to the last point: sector 7 with 5 points uses
  // point 5.
  setPosition(layout.sectors[std::min(sector, layout.sectors.size())]);

  const Color color = levelParams.getSectorBackgroundColor(sector);
  glow_->isVisible = optionValues.gfxDetails != GfxDetails::Low;
  glow_->fillColor = color;
  button->fillColor = color * BUTTON_BRIGHTNESS;

  // Reaching the last level ends the story: with 60 levels in the layout, level 60 shows the
  // button, the title and the coming-soon caption, but not the info text.
  const bool isStoryOver = level >= layout.levels.size();
  const bool isOpen = isStoryOver || sector > 1 || level >= levelParams.infinity.unlock_in_level;
  levelTitle_->isVisible = button->isVisible = isOpen;
  comingSoon_->isVisible = isStoryOver;
  infinityInfo_->isVisible = isOpen && sector == 1 && !isStoryOver;
}

void InfinityEntry::hideInfinityEntry() {
  emitters().stop();
  support::animateThenHide(
      this, {.scale = 0.1, .alpha = 0, .time = MOVE_TIME, .easing = easing::inOutQuad});
}

// Starts from the 0.1 scale and zero alpha that hideInfinityEntry leaves behind, so it springs up
// from almost nothing.
void InfinityEntry::showInfinityEntry() {
  emitters().start();
  isVisible = true;
  support::animate(this, {.scale = 1, .alpha = 1, .time = MOVE_TIME, .easing = easing::outElastic});
}

void InfinityEntry::revealInfinityEntry() {
  reveal(levelTitle_, 2, easing::inOutQuad);
  reveal(button, 2, easing::outBack);
  reveal(infinityInfo_, 0.01, easing::outBack);
  gameSupport::playSound(sounds.sound_black_hole);
}

void InfinityEntry::addCaptions() {
  const double top = button->height() / 2;

  comingSoon_ = insert(newCaption("coming_soon", COMING_SOON_SCALE));
  // Half the caption's height puts its top on the button's edge: a button 100 high and a caption
  // 20 high give y = 60.
  comingSoon_->y = top + comingSoon_->contentHeight() / 2;

  infinityInfo_ =
      insert(makeRef<MapHint>(newCaption("map_infinity_mode_info1", fontScaleBig), top));
  infinityInfo_->addSubtitle(newCaption("map_infinity_mode_info2", fontScaleNormal));
}
