/*
 * Places three crowns, each in a holder that carries its position and tilt, and switches them
 * between an unlit and a lit picture. setLit() switches at once; unlockStar() plays a sound and
 * starts two animations that overlap in time, one on the crown and one on a glare in the same
 * holder.
 */
#include "screens/panels/star_row.h"

#include "core/support/animation.h"
#include "gameplay/scene_fades.h"
#include "gameplay/sound.h"
#include "platform/display/display.h"
#include "sprites/sprite_definitions.h"

namespace {

struct Place {
  Point position;
  double rotation;
};

constexpr std::array<Place, STAR_COUNT> PLACES{{{{-74, 0}, 13}, {{0, 10}, 0}, {{74, 0}, -13}}};
constexpr double SWOLLEN_SCALE = 1.75;

void swellAndLight(const Ref<Sprite>& crown) {
  const auto light = [crown] {
    crown->setSequence("crown");
    support::animate(crown, {.scale = 1, .time = 500, .easing = easing::outQuad});
  };
  // The unlit crown grows for 200 ms, and the picture changes at its largest, 1.75; it then takes
  // 500 ms to shrink back.
  support::animate(
      crown, {.scale = SWOLLEN_SCALE, .time = 200, .easing = easing::inExpo, .onComplete = light});
}

void flash(Group& holder) {
  const auto glare = holder.insert(support::newImageRectFromSprite(menu_SS, "crown"));
  glare->blendMode = BlendMode::Add;
  glare->alpha = 0;

  const auto dieDown = [glare] {
    support::animateThenRemove(glare,
                               {.scale = 1, .alpha = 0, .time = 350, .easing = easing::inOutQuad});
  };
  // The 300 ms delay starts the glare 100 ms after the crown has lit; it peaks at 450 and is gone
  // at 800.
  support::animate(glare, {.scale = 1.5,
                           .alpha = 1,
                           .time = 150,
                           .delay = 300,
                           .easing = easing::inOutQuad,
                           .onComplete = dieDown});
}

}  // namespace

StarRow::StarRow() {
  for (int index = 0; index < STAR_COUNT; ++index) {
    const auto holder = insert(display::newGroup());
    holder->setPosition(PLACES[index].position);
    holder->rotation = PLACES[index].rotation;
    crowns_[index] = holder->insert(sprites::newSprite(menu_SS, "crown_off"));
    gameSupport::setStarColor(*crowns_[index], index + 1);
  }
}

void StarRow::setLit(int count) {
  // A count of 0 or less puts them all out, and one of 3 or more lights them all.
  for (int star = 1; star <= STAR_COUNT; ++star) {
    crownOf(star)->setSequence(star <= count ? "crown" : "crown_off");
  }
}

void StarRow::unlockStar(int star) {
  gameSupport::playSound(sounds.add_star);
  swellAndLight(crownOf(star));
  flash(*crownOf(star)->parent());
}

Point StarRow::getStarContentPosition(int star) const { return crownOf(star)->localToContent(); }
