/*
 * Builds the pictures for the hints laid over play and starts their opening animations. The
 * fly-away and time-out hints begin as a dark sheet over the screen and add glowing pictures and
 * lines of text in screen coordinates, while the jump arrow goes into the world itself. The
 * tapping hand animates its own arrival when it is constructed and its own departure in
 * `withdraw`. Nothing here removes a picture: whoever receives one has to take it down.
 */
#include "screens/tutorials/hint_pictures.h"

#include <algorithm>

#include "core/support/animation.h"
#include "core/support/geometry.h"
#include "core/text/bmf_new.h"
#include "core/ui/modal.h"
#include "gameplay/hud.h"
#include "platform/display/display.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"
#include "world/player.h"
#include "world/scene.h"

namespace tutorials {
namespace {

constexpr double ENTRY_TIME = 500;
constexpr double UP_AND_LEFT = -45;

constexpr Point HAND_INSET{30, 112};   // From the bottom right corner, clear of the pause button.
// In the hand's own coordinates, so it has to go through `localToContent`, which allows for the
// hand's tilt.
constexpr Point FINGERTIP{-7.5, -58};  // From the centre of the hand's picture.
constexpr Point HAND_RETREAT{80, 150};
constexpr double HAND_ENTRY_SCALE = 1.7;
constexpr double HAND_EXIT_TIME = 160;
constexpr double RING_SMALL = 0.5;
constexpr double RING_PEAK = 1.5;
constexpr double RING_SETTLED = 1.3;
constexpr double RING_DELAY = 350;
constexpr double RING_TIME = 200;
constexpr double RING_EXIT_TIME = 100;
constexpr double CAPTION_LIFT = 26;
constexpr double CAPTION_WIDTH = 170;

constexpr double SHADE_ALPHA = 0.666;
constexpr double LINE_STEP = 30;
constexpr double LINE_WIDTH = 280;
constexpr double STRIP_THICKNESS = 11;
constexpr double ARROW_MARGIN = 22;
constexpr Point ARROW_FROM_CLOCK{55, 55};

// Additive blending brightens whatever lies beneath, which makes these pictures glow against the
// shade.
Ref<Image> newGlowingPicture(std::string_view frame) {
  auto picture = support::newImageRectFromSprite(tutorials_SS, frame);
  picture->blendMode = BlendMode::Add;
  return picture;
}

// The sheet goes in first, so everything added to the hint later is drawn above it at full
// strength.
Ref<Group> newShadedHint() {
  auto hint = display::newGroup();
  hint->insert(support::newScreenRect(BLACK, BlendMode::Multiply))->alpha = SHADE_ALPHA;
  return hint;
}

// `y` is the position of the first line, and each further key is placed 30 lower.
void addLines(Group& hint, double y, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    hint.insert(bmf_new::newString({.textId = key, .scale = fontScaleBig, .maxWidth = LINE_WIDTH}))
        ->setPosition({CONTENT_WIDTH / 2, y});
    y += LINE_STEP;
  }
}

void blink(const Ref<Node>& node) {
  support::pulse(node, {.alpha = 0, .time = 250, .easing = easing::inOutQuad},
                 {.alpha = 1, .time = 500, .easing = easing::inOutQuad});
}

// Along the edge that lies in that heading from the centre of the screen.
Ref<Image> newEdgeStrip(double heading, double length, double distance) {
  auto strip = newGlowingPicture("ingame_flyaway2");
  strip->setSize(length, STRIP_THICKNESS);
  // `distance` reaches from the centre to the screen edge. Taking off half the thickness, 5.5,
  // lays the strip's outer side exactly on that edge instead of its middle.
  strip->setPosition(display::contentCentre() +
                     support::headingVector(heading) * (distance - STRIP_THICKNESS / 2));
  strip->rotation = heading;
  blink(strip);
  return strip;
}

// A jump path set on the planet takes precedence. Otherwise the heading leads to the planet with
// the next id, and is 0 when there is none.
double jumpHeading(const Planet& planet) {
  if (planet.pathJump) return planet.pathJump->angle;
  const Planet* next = planetGroup->at(planet.planet_id + 1);
  return next ? support::angle(planet.position(), next->position()) : 0;
}

}  // namespace

TappingHand::TappingHand() {
  const Point rest = Point{CONTENT_WIDTH, CONTENT_HEIGHT} - HAND_INSET;
  // The hand is first put at its resting place, because the ring's position is taken from the
  // fingertip there. Only afterwards is the hand moved out to where its entry starts.
  hand_ = insert(newGlowingPicture("ingame_tap"));
  hand_->setPosition(rest);
  hand_->rotation = UP_AND_LEFT;

  ring_ = insert(newGlowingPicture("ingame_tap1"));
  ring_->setPosition(hand_->localToContent(FINGERTIP));
  ring_->rotation = UP_AND_LEFT;
  ring_->setScale(RING_SMALL);
  ring_->alpha = 0;
  // Captures the ring rather than `this`, so the callback does not depend on the hand object when
  // it runs.
  const auto settle = [ring = ring_] {
    support::animate(ring, {.scale = RING_SETTLED, .time = RING_TIME, .easing = easing::inOutQuad});
  };
  // The ring waits 350, swells to its peak by 550 and settles by 750. The hand arrives at 500, so
  // the peak falls just after it lands.
  support::animate(ring_, {.scale = RING_PEAK,
                           .alpha = 1,
                           .time = RING_TIME,
                           .delay = RING_DELAY,
                           .easing = easing::inOutQuad,
                           .onComplete = settle});

  // Starts the entry 80 right and 150 down from rest. With the inset of 30 and 112 that is 50
  // beyond the right edge and 38 below the bottom one, from where the hand shrinks from 1.7 to 1
  // as it comes in.
  hand_->translate(HAND_RETREAT);
  hand_->setScale(HAND_ENTRY_SCALE);
  support::animate(
      hand_,
      {.x = rest.x, .y = rest.y, .scale = 1, .time = ENTRY_TIME, .easing = easing::inOutQuad});

  const auto caption = insert(bmf_new::newString(
      {.textId = "tutorial_tap_to_jump", .scale = fontScaleNormal, .maxWidth = CAPTION_WIDTH}));
  caption->setPosition({CONTENT_WIDTH / 2, CONTENT_HEIGHT - CAPTION_LIFT});
  caption->alpha = 0;
  support::animate(caption, {.alpha = 1, .time = ENTRY_TIME, .easing = easing::inOutQuad});
}

// Moves the hand by the retreat relative to where it is now, so it also works part way through the
// entry. The group and its caption stay until the owner removes them.
void TappingHand::withdraw() {
  support::animate(
      hand_, {.x = HAND_RETREAT.x, .y = HAND_RETREAT.y, .delta = true, .time = HAND_EXIT_TIME});
  support::animate(ring_, {.scale = RING_SMALL, .alpha = 0, .time = RING_EXIT_TIME});
}

// Needs the player to be on a planet, which the caller checks first. The arrow is a child of the
// world and not of any hint group, so it must be removed separately.
Ref<Image> newJumpArrow() {
  const Planet& planet = player->currentPlanet();
  auto arrow = worldGroup->insert(newGlowingPicture("ingame_jump"));
  // With the anchor at the bottom edge, the arrow turns about the planet's centre and extends
  // outwards from it.
  arrow->anchorY = 1;
  arrow->setPosition(planet.position());
  arrow->rotation = jumpHeading(planet);
  arrow->alpha = 0;
  support::animate(arrow, {.alpha = 1, .time = ENTRY_TIME});
  return arrow;
}

Ref<Group> newFlyAwayHint() {
  auto hint = newShadedHint();
  for (const double heading : {0, 180})
    hint->insert(newEdgeStrip(heading, CONTENT_WIDTH, CONTENT_HEIGHT / 2));
  for (const double heading : {90, 270})
    hint->insert(newEdgeStrip(heading, CONTENT_HEIGHT, CONTENT_WIDTH / 2));

  const Point exit = player->localToContent();
  const auto arrow = hint->insert(newGlowingPicture("ingame_flyaway1"));
  // The character may be beyond the screen, so the arrow is held 22 inside each edge: an x of -40
  // becomes 22, while a position already within the margins is kept.
  arrow->setPosition({std::clamp(exit.x, ARROW_MARGIN, CONTENT_WIDTH - ARROW_MARGIN),
                      std::clamp(exit.y, ARROW_MARGIN, CONTENT_HEIGHT - ARROW_MARGIN)});
  // The arrow lies in the hint, so the turn of `megaHackGroup` is added to the player's own to
  // give the direction on screen.
  arrow->rotation = player->rotation + megaHackGroup->rotation;

  // Centres two lines on the screen: the first sits 15 above the middle and the second 15 below. A
  // third line would need another start.
  addLines(*hint, (CONTENT_HEIGHT - LINE_STEP) / 2,
           {"tutorial_fly_away_line1", "tutorial_fly_away_line2"});
  return hint;
}

Ref<Group> newTimeOutHint() {
  auto hint = newShadedHint();
  // Relies on the order of children within the clock copy; if that order changes, this index has
  // to follow.
  const Ref<Node> sun = hint->insert(gameSupport::newClockCopy())->child(1);
  blink(sun);

  const auto arrow = hint->insert(newGlowingPicture("ingame_arrow"));
  arrow->setPosition(sun->localToContent() + ARROW_FROM_CLOCK);
  arrow->rotation = UP_AND_LEFT;

  // The text hangs from the arrow's bounds, so the arrow must already be placed and turned.
  addLines(*hint, arrow->contentBounds().yMax + LINE_STEP,
           {"tutorial_darkness_line1", "tutorial_darkness_line2", "tutorial_darkness_line3"});
  return hint;
}

}  // namespace tutorials
