/*
 * Builds the nebula and star layers and moves them. build() fills the module state that the other
 * functions dereference, so it has to run first. After it, setGfxDetails() chooses the visible
 * images and puts the drift back to its start, and driftNebula() advances the nebula by one frame
 * in the way that suits that detail. Saving and restoring the star positions share one visitor,
 * which keeps both directions on the same pairing.
 */
#include "gameplay/view/sky.h"

#include <cmath>

#include "core/config.h"
#include "gameplay/game.h"
#include "gameplay/menu_clouds.h"
#include "gameplay/view/star_layer.h"
#include "platform/display/display.h"
#include "platform/host/random.h"
#include "screens/map/menu_background.h"
#include "world/scene.h"

namespace {

// Per frame. With both nebulas shown they drift against each other; one alone sinks and sways.
constexpr Point LOWER_DRIFT = Point{1, 0.666} * gfxTimescale;
constexpr Point UPPER_DRIFT = Point{-0.666, 0.444} * gfxTimescale;
constexpr double SINK_SPEED = 0.5 * gfxTimescale;
constexpr double SWAY_SPEED = 0.4;
// One full sway, out to both sides and back.
constexpr int SWAY_FRAMES = 1440;

constexpr StarLayer::Look NEAR_LOOK{
    .tint = Color::grey(0.5), .blendMode = BlendMode::Add, .twinkleScale = 0.55};
constexpr StarLayer::Look FAR_LOOK{.twinkleScale = 0.45, .isMirrored = true};
constexpr double FAR_ALPHA = 0.5;

struct State {
  Ref<Image> nebula_bg;
  Ref<Image> nebula_bg2;
  int swayFrame = 0;
  Ref<Group> background;
  Ref<StarLayer> star_bg;
  Ref<StarLayer> star_bg2;
};
constinit ModuleState<State> self;

StarLayer& starLayer(sky::Layer layer) {
  return layer == sky::Layer::Near ? *self->star_bg : *self->star_bg2;
}

template <class Visitor>
void forEachTwinkle(Visitor visit) {
  self->star_bg->twinkles->forEach(visit);
  self->star_bg2->twinkles->forEach(visit);
}

// Pairs everything that is saved of the stars with its place in `gameBackground`.
template <class Visitor>
void forEachSavedPosition(Visitor visit) {
  SavedBackground& saved = gameBackground;
  const std::array nearTiles{&saved.star_bg00, &saved.star_bg01, &saved.star_bg10,
                             &saved.star_bg11};
  const std::array farTiles{&saved.star_bg200, &saved.star_bg201, &saved.star_bg210,
                            &saved.star_bg211};
  visit(*self->star_bg, saved.star_bg);
  visit(*self->star_bg2, saved.star_bg2);
  for (std::size_t i = 0; i < nearTiles.size(); ++i) {
    // Tiles are matched by slot and not by image. retile() reorders the slots, but each slot has a
    // fixed role, so a position restored to the same slot still fits that role.
    visit(*self->star_bg->tiles[i], *nearTiles[i]);
    visit(*self->star_bg2->tiles[i], *farTiles[i]);
  }
}

// The picture repeats twice each way, so a jump by one screen cannot be seen.
Ref<Image> newNebula() {
  return display::newImageRect("images/background/nebula.png", 2 * CONTENT_WIDTH,
                               2 * CONTENT_HEIGHT);
}

void sink(Node& nebula, Point step) {
  nebula.translate(step);
  // Wraps at the lower edge alone, so the step has to point downwards and be shorter than a
  // screen. A nebula 0.3 past the edge goes on at 0.3.
  if (nebula.y > CONTENT_HEIGHT) nebula.y -= CONTENT_HEIGHT;
}

void updateNebulaBackgroundHigh() {
  sink(*self->nebula_bg, LOWER_DRIFT);
  // This nebula drifts to the right and the other to the left, so they wrap at opposite edges.
  if (self->nebula_bg->x > CONTENT_WIDTH) self->nebula_bg->x -= CONTENT_WIDTH;
  sink(*self->nebula_bg2, UPPER_DRIFT);
  if (self->nebula_bg2->x < 0) self->nebula_bg2->x += CONTENT_WIDTH;
}

void updateNebulaBackgroundMedium() {
  // Frame 0 moves straight down; frame 360 of 1440 is at 90 degrees and moves sideways by the full
  // 0.4; frame 1080 does the same to the left.
  const double phase = toRadians(360.0 * self->swayFrame / SWAY_FRAMES);
  sink(*self->nebula_bg, {SWAY_SPEED * std::sin(phase), SINK_SPEED});
  if (++self->swayFrame == SWAY_FRAMES) {
    self->swayFrame = 0;
    // The sideways steps of a whole period cancel out, so x is already close to 0. Setting it
    // keeps rounding errors from adding up over many periods.
    self->nebula_bg->x = 0;
  }
}

}  // namespace

namespace sky {

void build() {
  const Ref<Group> nebulas = display::newGroup();
  self->nebula_bg = nebulas->insert(newNebula());
  self->nebula_bg2 = nebulas->insert(newNebula());
  self->nebula_bg2->blendMode = BlendMode::Add;
  // Both images show the same picture; turned half round, the second does not simply double the
  // first.
  self->nebula_bg2->rotation = 180;

  self->background = display::newGroup();
  self->background->alpha = 0;
  self->star_bg2 = self->background->insert(makeRef<StarLayer>(FAR_LOOK));
  self->star_bg2->alpha = FAR_ALPHA;
  self->star_bg = self->background->insert(makeRef<StarLayer>(NEAR_LOOK));
}

const Ref<Group>& background() { return self->background; }

Ref<Group> stars(Layer layer) { return &starLayer(layer); }

void setGfxDetails() {
  const GfxDetails detail = optionValues.gfxDetails.value_or(default_gfxDetails);
  // The default is written back because driftNebula() reads the option itself: left empty, it
  // would not compare equal to High even where High is the default.
  optionValues.gfxDetails = detail;

  // The single nebula's sway counts on starting from x = 0 at frame 0. An offset left over from
  // the drift of High would show as a jump when the period ends.
  self->nebula_bg->setPosition({});
  self->nebula_bg2->setPosition({});
  self->swayFrame = 0;

  self->nebula_bg->isVisible = true;
  self->nebula_bg2->isVisible = detail == GfxDetails::High;
  for (const Ref<Image>& tile : self->star_bg->tiles) tile->isVisible = detail != GfxDetails::Low;
  for (const Ref<Image>& tile : self->star_bg2->tiles) tile->isVisible = detail == GfxDetails::High;
  G_comMenuBackground->setGfxDetails();
}

void tintNebula(Color color) { self->nebula_bg->fillColor = self->nebula_bg2->fillColor = color; }

void setVisible(bool isVisible) {
  self->background->isVisible = self->nebula_bg->isVisible = isVisible;
}

void driftNebula() {
  // Low takes the second branch as well, since it too shows one nebula.
  if (optionValues.gfxDetails == GfxDetails::High) {
    updateNebulaBackgroundHigh();
  } else {
    updateNebulaBackgroundMedium();
  }
}

void keepTwinklesUpright(Layer layer) {
  // Turns each twinkle against the camera's rotation. The value is set once and does not follow,
  // so this has to run again whenever that rotation changes.
  starLayer(layer).twinkles->forEach(
      [](Sprite& twinkle) { twinkle.rotation = -megaHackGroup->rotation; });
}

void retile() {
  self->star_bg->retile();
  self->star_bg2->retile();
}

void starry_suspend() {
  forEachTwinkle([](Sprite& twinkle) { twinkle.pause(); });
}

void starry_resume() {
  forEachTwinkle([](Sprite& twinkle) {
    // A random frame for each twinkle keeps them from flaring up in step.
    twinkle.setFrame(rng::between(1, twinkle.numFrames()));
    twinkle.play();
  });
}

}  // namespace sky

namespace game {

void changeGfxDetails() {
  sky::setGfxDetails();
  objectiveClass::showClouds(true);
}

void saveBackgroundValues() {
  forEachSavedPosition([](const Node& node, Point& saved) { saved = node.position(); });
}

void restoreBackgroundValues() {
  forEachSavedPosition([](Node& node, const Point& saved) { node.setPosition(saved); });
}

}  // namespace game
