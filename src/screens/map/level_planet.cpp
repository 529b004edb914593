/*
 * Draws one level as a map icon with a number, a row of crowns and an unseen disc for touches, and
 * switches its look between reached and locked. The constructor chooses no look, so
 * setLevelEnabled or setLevelDisabled has to be called before the planet reflects the player's
 * progress. Both leave tint and label to setLook and handle the crowns and effects themselves. The
 * pulse is separate: it animates the glow's scale, while setLook sets the glow's alpha.
 */
#include "screens/map/level_planet.h"

#include <fmt/format.h>

#include "core/global_settings.h"
#include "core/support/animation.h"
#include "core/support/geometry.h"
#include "core/text/bmf.h"
#include "gameplay/objective_texts.h"
#include "gameplay/scene_fades.h"
#include "platform/display/display.h"
#include "platform/host/random.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"
#include "world/level_definitions.h"

namespace {

struct CrownPlace {
  Point position;
  double rotation;
};

constexpr double CROWN_SPREAD = 0.55 * MapIcon::radius;
// Left, middle and right: the outer two sit slightly higher and tilt by 13 degrees in opposite
// directions.
constexpr std::array<CrownPlace, STAR_COUNT> CROWN_PLACES{
    {{{-CROWN_SPREAD, -1.5}, 13}, {{0, 2}, 0}, {{CROWN_SPREAD, -1.5}, -13}}};
constexpr double CROWN_SCALE = 0.45;
constexpr int CLOUD_SHAPES = 3;
constexpr double CLOUD_SCALE = 0.8;
constexpr double TITLE_DISC_SIZE = 58;
constexpr Color TITLE_DISC{0.2, 0.22, 0.42, 0.85};
constexpr Color SILHOUETTE = Color::grey(0.01);
constexpr double PULSE_GROWTH = 0.2;

Ref<Sprite> newCloud() {
  auto cloud =
      sprites::newSprite(clouds_SS, fmt::format("cloud_{}", rng::between(1, CLOUD_SHAPES)));
  // Together with the random shape, the tilt and the mirroring keep the clouds from all looking
  // alike.
  cloud->rotation = rng::between(-1, 1);
  cloud->xScale = CLOUD_SCALE * support::randomSign();
  cloud->yScale = CLOUD_SCALE;
  return cloud;
}

}  // namespace

LevelPlanet::LevelPlanet(int level) : level(level) {
  icon = insert(planetClass::createMapIcon(level, levelParams.isLastLevelInSector(level)));
  addCrowns();
  addTitle();

  button = insert(display::newCircle({}, MapIcon::radius));
  // An invisible object takes no touches by default, so it has to be made hit-testable.
  button->isVisible = false;
  button->isHitTestable = true;
}

void LevelPlanet::setLevelEnabled() {
  setLook(WHITE, true);
  icon->fxGroup->isVisible = true;

  const int won = levelValues[level].stars;
  int star = 0;
  // With two stars won, the first two crowns are lit and the third gets the crown_off frame.
  for (const auto& crown : crowns_) crown->setSequence(++star <= won ? "crown" : "crown_off");
  stars_->isVisible = won > 0;
}

void LevelPlanet::setLevelDisabled() {
  setLook(SILHOUETTE, levelParams.isLevelInUnlockedSector(level));
  icon->fxGroup->isVisible = false;
  stars_->isVisible = false;
}

void LevelPlanet::setLevelPulsing() {
  // A pulse cut off midway can leave the glow at an odd size, and the deltas below would build on
  // it, hence the reset first. One beat adds 0.2 in 300 ms and takes it off again in 500.
  resetLevelPulsing();
  support::pulse(icon->glow,
                 {.scale = PULSE_GROWTH, .delta = true, .time = 300, .easing = easing::inOutQuad},
                 {.scale = -PULSE_GROWTH, .delta = true, .time = 500, .easing = easing::inOutQuad});
  if (icon->object) icon->object->isVisible = true;
}

void LevelPlanet::resetLevelPulsing() {
  support::removeTransition(icon->glow);
  planetClass::resetMapIconGlow(*icon);
}

void LevelPlanet::addCrowns() {
  stars_ = insert(display::newGroup());
  stars_->y = MapIcon::radius;
  // The cloud goes in first, so that the crowns are drawn over it.
  stars_->insert(newCloud());

  for (int index = 0; index < STAR_COUNT; ++index) {
    const auto crown = stars_->insert(sprites::newSprite(menu_SS, "crown_off"));
    crown->setPosition(CROWN_PLACES[index].position);
    crown->rotation = CROWN_PLACES[index].rotation;
    crown->setScale(CROWN_SCALE);
    gameSupport::setStarColor(*crown, index + 1);
    crowns_[index] = crown;
  }
}

// The number stands on a dark disc, or it would be lost on a bright planet.
void LevelPlanet::addTitle() {
  levelTitle_ = insert(display::newGroup());
  const auto disc = levelTitle_->insert(
      support::newImageRectFromSprite(menu_SS, "icon_time_moon", TITLE_DISC_SIZE, TITLE_DISC_SIZE));
  disc->fillColor = TITLE_DISC;
  levelTitle_->insert(bmf::newString(font_numbers, objectiveClass::getMission(level)))
      ->setScale(fontScaleNormal);
}

void LevelPlanet::setLook(Color tint, bool isLabelled) {
  // The glow shares the number's alpha, so a locked planet in an unlocked sector shows both around
  // its silhouette.
  levelTitle_->alpha = icon->glow->alpha = isLabelled ? 1 : 0;
  icon->planet->fillColor = tint;
  if (icon->object) icon->object->fillColor = tint;
}
