/*
 * Paints the sky from two pattern-filled rectangles that share one picture, and from star sprites
 * in a far and a near group. A pan step moves the pattern offsets and both star groups by
 * different shares of its length, which gives the impression of depth. The zoom resizes the two
 * patterns and the group that holds all the stars. Showing and hiding also start and pause the
 * twinkling.
 */
#include "screens/map/menu_background.h"

#include "core/ui/modal.h"
#include "gameplay/twinkle.h"
#include "platform/display/display.h"
#include "platform/host/random.h"
#include "state/game_params.h"
#include "state/records.h"

namespace {

constexpr double BACK1_TILE = -1024;  // Mirrored, so that the two nebulas never line up.
constexpr double BACK2_TILE = 1480;
constexpr double NEBULA_STRENGTH = 0.5;
constexpr double TILES_PER_PAN_UNIT = 0.0005;
constexpr double ZOOM_SHARE = 0.5;

struct StarLayer {
  double starScale;
  double panShare;
};

constexpr StarLayer FAR_STARS{0.45, 0.4};
constexpr StarLayer NEAR_STARS{0.55, 0.7};
constexpr int STARS_PER_LAYER = 10;

void setTileSize(Rect& nebula, double size) {
  // Each axis is divided by its own screen length, so one size serves for both. A negative size
  // makes both factors negative, which mirrors the picture.
  nebula.pattern.scale = {size / CONTENT_WIDTH, size / CONTENT_HEIGHT};
}

}  // namespace

MenuBackground::MenuBackground() : group_(display::newGroup()) {
  back1_ = addNebula();
  back1_->alpha = NEBULA_STRENGTH;
  back2_ = addNebula();
  back2_->blendMode = BlendMode::Add;
  back2_->fillColor = Color::grey(NEBULA_STRENGTH);

  addTwinkles();
  // Comes after addTwinkles, because scale also needs the star group made there.
  scale(gameParams.hiddenMapScale);
  setGfxDetails();
}

void MenuBackground::show() {
  group_->isVisible = true;
  for (const auto& twinkle : twinkles_) {
    // A random first frame keeps the stars from twinkling in step. Frames count from 1.
    twinkle->setFrame(rng::between(1, twinkle->numFrames()));
    twinkle->play();
  }
}

void MenuBackground::hide() {
  group_->isVisible = false;
  for (const auto& twinkle : twinkles_) twinkle->pause();
}

void MenuBackground::setGfxDetails() {
  // An option that was not set counts as High. Low shows neither nebula, and what lies between
  // shows the second alone.
  const GfxDetails details = optionValues.gfxDetails.value_or(GfxDetails::High);
  back1_->isVisible = details == GfxDetails::High;
  back2_->isVisible = details != GfxDetails::Low;
}

void MenuBackground::translate(Point step) {
  back1_->pattern.offset = back1_->pattern.offset + step * TILES_PER_PAN_UNIT;
  back2_->pattern.offset = -back1_->pattern.offset;
  stars1_->translate(step * FAR_STARS.panShare);
  stars2_->translate(step * NEAR_STARS.panShare);
}

void MenuBackground::scale(double mapZoom) {
  // Half of the zoom's distance from 1 is taken over: a map zoom of 0.25 gives 1 - 0.75 * 0.5 =
  // 0.625.
  const double zoom = 1 + (mapZoom - 1) * ZOOM_SHARE;
  setTileSize(*back1_, BACK1_TILE * zoom);
  setTileSize(*back2_, BACK2_TILE * zoom);
  stars_->setScale(zoom);
}

Ref<Rect> MenuBackground::addNebula() {
  auto nebula = group_->insert(support::newScreenRect(WHITE));
  nebula->setPatternImage("images/background/bg.jpg");
  return nebula;
}

void MenuBackground::addTwinkles() {
  stars_ = group_->insert(display::newGroup());
  // With its origin in the middle of the screen, the group zooms about that point.
  stars_->setPosition(display::contentCentre());
  stars1_ = stars_->insert(display::newGroup());
  stars2_ = stars_->insert(display::newGroup());

  for (int count = 0; count < STARS_PER_LAYER; ++count) {
    twinkles_.push_back(stars1_->insert(newTwinkle(FAR_STARS.starScale)));
    twinkles_.push_back(stars2_->insert(newTwinkle(NEAR_STARS.starScale)));
  }
}
