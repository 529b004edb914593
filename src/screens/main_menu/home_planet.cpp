// The large planet under the main menu and the results. Each finished sector adds an object to it.

#include <algorithm>
#include <cmath>
#include <map>

#include "core/config.h"
#include "core/support/animation.h"
#include "core/support/geometry.h"
#include "gameplay/scene_fades.h"
#include "gameplay/sound.h"
#include "platform/display/display.h"
#include "platform/motion/timer.h"
#include "screens/main_menu/scenery.h"
#include "sprites/sprite_definitions.h"

namespace menu {
namespace {

// Where an object stands on the planet. The offset is a correction added to the point that the
// rotation alone would give, see newObject.
struct Placement {
  Point offset;
  double rotation;  // Also the direction from the planet's centre.
  Point size;
};

struct SectorObject {
  PlanetObject object;
  Placement placement;
};

// Back to front. The house stands behind the planet.
constexpr SectorObject SECTOR_OBJECTS[] = {
    {PlanetObject::House, {{-65, -10}, 0, {106.68, 90.72}}},
    {PlanetObject::Sheep, {{22, 15}, -60, {54, 73.25}}},
    {PlanetObject::Well, {{0, 0}, 32, {68.25, 54.5}}},
    {PlanetObject::Lamp, {{5, -30}, -15, {100, 199.75}}},
    {PlanetObject::Dog, {{-27, 40}, -5, {52.125, 68.25}}},
    {PlanetObject::Sunflower, {{50, -20}, -58, {43, 127.8}}},
    {PlanetObject::Telescope, {{-52, 21}, 60, {63.225, 135}}},
    {PlanetObject::Kennel, {{-50, 30}, 35, {91.125, 90}}},
};

// The tree is there from the start. On a short screen it is smaller, to stay clear of the logo.
constexpr Placement TREE{{0, 0}, 0, {266.5, 271.5}};
// The share of the tree's height above the point where it is placed. At 0.8, a tree 271.5 high has
// 217.2 units above that point and 54.3 below.
constexpr double TREE_ANCHOR = 0.8;
constexpr double SMALL_TREE_ANCHOR = 0.82;
constexpr double SMALL_TREE_SCALE = 0.8;

constexpr double PLANET_SIZE = 416;
// From the planet's centre to an object's anchor, before its offset. Half the planet's picture is
// 208, so the objects overlap its rim.
constexpr double OBJECT_DISTANCE = 145;

// Of the planet's centre, below the bottom of the screen.
constexpr double MENU_DEPTH = -10;
// The results hold the planet 45 units lower than the menu does, where the negative depth lifts
// its centre 10 units above the bottom edge.
constexpr double RESULT_DEPTH = 35;
constexpr double PARKED_DEPTH = 450;
constexpr double PARKED_SCALE = 2;
constexpr double RISE_TIME = 550;
constexpr double DROP_TIME = 350;

// Added on each call of sway, so a full cycle takes about 628 calls.
constexpr double SWAY_PHASE_STEP = 0.01;
// Degrees per call at the peak, added up over the cycle. Starting from phase 0, the planet turns
// by up to 2 * 0.025 / 0.01 = 5 degrees and then back.
constexpr double SWAY_TURN = 0.025;
// Also added up: from phase 0, x wanders between 0 and 10 units, and y about 4 units either way.
constexpr Point SWAY_DRIFT{0.05, 0.04};

// A newly earned object swells out of nothing and settles.
constexpr double SEED_SCALE = 0.1;
constexpr double SWOLLEN_SCALE = 1.5;
constexpr double SWELL_DELAY = 1000;
constexpr double SWELL_TIME = 400;
constexpr double SWELL_BURST_SCALE = 2.5;
constexpr double SETTLE_BURST_SCALE = 2;
// Counted from the start of settling, which takes 400, so the second burst comes 100 before the
// object reaches its final size.
constexpr double SETTLE_BURST_DELAY = 300;

struct State {
  Ref<Group> menuGroup;
  Ref<Group> homePlanetGroup;
  // The layer in front of the planet's picture. The bursts are drawn here too.
  Ref<Group> objectsGroup;
  // Holds the objects earned by finishing sectors. The tree is left out, so setupHomePlanet does
  // not hide it.
  std::map<PlanetObject, Ref<Image>> homePlanetObjects;
  double swayPhase = 0;
};
constinit ModuleState<State> self;

// The rotation serves twice: it tilts the picture and gives the direction from the centre. The
// well, with no offset and a rotation of 32, stands 145 units out along heading 32 and leans by
// the same 32 degrees.
Ref<Image> newObject(std::string_view frame, const Placement& placement) {
  auto image =
      support::newImageRectFromSprite(planets_SS, frame, placement.size.x, placement.size.y);
  image->setPosition(placement.offset +
                     support::headingVector(placement.rotation) * OBJECT_DISTANCE);
  image->rotation = placement.rotation;
  return image;
}

Ref<Image> newTree() {
  auto tree = newObject("special", TREE);
  tree->anchorY = isDisplayTall ? TREE_ANCHOR : SMALL_TREE_ANCHOR;
  if (!isDisplayTall) tree->setScale(SMALL_TREE_SCALE);
  return tree;
}

// Children are drawn in the order they are inserted: the layer behind, the planet, the layer in
// front, then the character. Fills in objectsGroup and homePlanetObjects on the way, so it has to
// run before anything that shows or adds an object.
Ref<Group> newHomePlanet() {
  auto planet = display::newGroup();
  const auto objectsGroupBehind = planet->insert(display::newGroup());
  planet->insert(display::newImageRect("images/home/home_jumper.png", PLANET_SIZE, PLANET_SIZE));
  self->objectsGroup = planet->insert(display::newGroup());
  self->objectsGroup->insert(newTree());
  for (const auto& [object, placement] : SECTOR_OBJECTS) {
    const auto& layer = object == PlanetObject::House ? objectsGroupBehind : self->objectsGroup;
    // The object's name doubles as the name of its sprite frame. Within a layer, the order of the
    // table decides which object covers which.
    self->homePlanetObjects[object] = layer->insert(newObject(toText(object), placement));
  }
  // As a child of the planet, the character moves, scales and turns with it.
  planet->insert(createJumper());
  return planet;
}

// The position is in the planet's own coordinates. Neither layer is shifted within the planet, so
// the house's position fits as well, though its burst is drawn in front of the planet while the
// house stands behind.
void playBurst(std::string_view sequence, double scale, Point position) {
  self->objectsGroup->insert(sprites::newEffect(sequence, scale, position))
      ->setEndListener(support::spriteAnimationHandler);
}

// The second half of an object's entry, run when the swelling has ended: it shrinks from 1.5 to
// its normal size.
void settleObject(const Ref<Image>& image) {
  support::animate(image, {.scale = 1, .time = SWELL_TIME, .easing = easing::inQuad});
  timer::performWithDelay(SETTLE_BURST_DELAY, [image] {
    playBurst("take_saving_effect", SETTLE_BURST_SCALE, image->position());
  });
}

// Answers the angle that the planet has turned by.
double sway() {
  // The phase is not reset when the planet is parked, so the motion picks up where it stopped.
  const double phase = self->swayPhase += SWAY_PHASE_STEP;
  const double turn = SWAY_TURN * std::sin(phase);
  self->homePlanetGroup->rotation += turn;
  // Moves by a small step from the current place, so the sway works at whichever depth the planet
  // has come to rest.
  self->homePlanetGroup->translate(
      {SWAY_DRIFT.x * std::sin(phase), SWAY_DRIFT.y * std::cos(phase)});
  return turn;
}

}  // namespace

void createMenuGroup() {
  self->menuGroup = display::newGroup();
  self->menuGroup->alpha = 0;
  self->menuGroup->isVisible = false;
  // newHomePlanet builds the planet and its character, but homePlanetGroup is set only when it
  // returns, so nothing called while building may use that field.
  self->homePlanetGroup = self->menuGroup->insert(newHomePlanet());
}

const Ref<Group>& menuGroup() { return self->menuGroup; }

void showMenuGroup(double delay) {
  self->menuGroup->isVisible = true;
  support::animate(self->menuGroup,
                   {.alpha = 1, .time = RISE_TIME, .delay = delay, .easing = easing::inOutQuad});
}

// Puts the planet at once into the pose that hideHomePlanet ends in: 450 units below the screen's
// bottom edge and twice as large. Its alpha is left alone.
void parkHomePlanet() {
  self->homePlanetGroup->setPosition({CONTENT_WIDTH / 2, CONTENT_HEIGHT + PARKED_DEPTH});
  self->homePlanetGroup->setScale(PARKED_SCALE);
}

// Brings the planet in line with the saved progress and back to its starting pose. It has to come
// before showHomePlanet and landJumper, which animate from that pose.
void setupHomePlanet() {
  const std::vector<PlanetObject> unlocked = gameSupport::getUnlockedHomePlanetObjectsNames();
  for (const auto& [object, image] : self->homePlanetObjects) {
    image->isVisible = std::ranges::count(unlocked, object) > 0;
    image->alpha = image->isVisible ? 1 : 0;
  }
  parkHomePlanet();
  resetJumper();
}

void showHomePlanet(double delay) {
  // The depth depends on the current screen, so the screen has to be set before this call.
  const double depth = isInMenu(MenuStatus::DeadMenu) ? RESULT_DEPTH : MENU_DEPTH;
  self->homePlanetGroup->isVisible = true;
  support::animate(self->homePlanetGroup, {.y = CONTENT_HEIGHT + depth,
                                           .scale = 1,
                                           .alpha = 1,
                                           .time = RISE_TIME,
                                           .delay = delay,
                                           .easing = easing::outQuad});
}

void hideHomePlanet() {
  support::animateThenHide(self->homePlanetGroup, {.y = CONTENT_HEIGHT + PARKED_DEPTH,
                                                   .scale = PARKED_SCALE,
                                                   .alpha = 0,
                                                   .time = DROP_TIME,
                                                   .easing = easing::inQuad});
}

// Plays the entry of an object just earned: a wait of 1000, then 400 of swelling to 1.5 times its
// size, then 400 of settling, so it is at rest after 1800.
void addObjectToHomePlanet(PlanetObject object) {
  const auto found = self->homePlanetObjects.find(object);
  // An object that has no picture on the planet is passed over.
  if (found == self->homePlanetObjects.end()) return;

  const Ref<Image> image = found->second;
  // setupHomePlanet may already have shown this object at full size, so it is made tiny and
  // transparent before it becomes visible.
  image->alpha = 0;
  image->setScale(SEED_SCALE);
  image->isVisible = true;
  // Run as onStart, so that the burst and the sound come with the swelling and not during the wait
  // before it.
  const auto announce = [image] {
    playBurst("take_magnet_effect", SWELL_BURST_SCALE, image->position());
    gameSupport::playSound(sounds.object_on_planet);
  };
  support::animate(image, {.scale = SWOLLEN_SCALE,
                           .alpha = 1,
                           .time = SWELL_TIME,
                           .delay = SWELL_DELAY,
                           .easing = easing::inOutQuad,
                           .onStart = announce,
                           .onComplete = [image] { settleObject(image); }});
}

// The character is updated even in the air, because its dive has to be animated. The planet keeps
// still until the landing; after that both turn by the same angle.
void updateHomePlanet() { updateJumper(hasJumperLanded() ? sway() : 0); }

}  // namespace menu
