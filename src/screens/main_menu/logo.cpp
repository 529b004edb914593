// The title: three layers of picture, and the sparkles that flash on its bright parts.

#include "core/support/animation.h"
#include "platform/display/display.h"
#include "platform/host/random.h"
#include "platform/motion/timer.h"
#include "platform/storage/files.h"
#include "screens/main_menu/logo_points.h"
#include "screens/main_menu/scenery.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"

namespace menu {
namespace {

struct Layer {
  const char* file;
  Point size;
  Point offset;
  BlendMode blendMode;
};

// Back to front, since they are inserted in this order.
constexpr Layer LAYERS[] = {
    {"images/logo_add.png", {384, 174}, {0, 0}, BlendMode::Add},
    {"images/logo_alpha.png", {286, 42.5}, {1, -28.5}, BlendMode::Normal},
    {"images/logo_mul.png", {161.5, 46.5}, {2.5, 17.25}, BlendMode::Multiply},
};

constexpr double LOGO_SCALE = 0.8;
constexpr double LOGO_HEIGHT_SHARE = 0.2;
constexpr double ENTRY_DROP = 5;
constexpr double EXIT_RISE = 10;

constexpr char SPARKLE_SEQUENCE[] = "starry";
constexpr int SPARKLE_COUNT = 5;
// The sparkles start on beats 4 to 8, one on each, so they do not flash together.
constexpr int FIRST_SPARKLE_BEAT = 4;
constexpr double SPARKLE_PACE = 0.5;
constexpr double SPARKLE_PACE_SPREAD = 1.5;
// The logo's alpha under which a sparkle that ends is not started again.
constexpr double SPARKLING_ABOVE_ALPHA = 0.51;

struct State {
  Ref<Group> gameLogo;
  LogoPoints logoPoints;
  // Turns a distance in pixels of the sample into units of the logo. If the sample were 96 pixels
  // wide, the 384 units of the logo would give 4 units per pixel.
  Point unitsPerPixel;
  std::vector<Ref<Sprite>> sparkles;
};
constinit ModuleState<State> self;

// Moves the sparkle to a random bright pixel, takes over that pixel's colour and plays once. The
// pick needs at least one entry, which prepareLogoData ensures by throwing otherwise.
void startSparkle(Sprite& sparkle) {
  const auto& [pixel, color] = rng::pick(self->logoPoints.entries);
  sparkle.setPosition({pixel.x * self->unitsPerPixel.x, pixel.y * self->unitsPerPixel.y});
  sparkle.fillColor = color;
  // Between 0.5 and 2 times the normal speed, drawn anew each time so that the sparkles drift
  // apart.
  sparkle.timeScale = SPARKLE_PACE + SPARKLE_PACE_SPREAD * rng::uniform();
  sparkle.isVisible = true;
  sparkle.play();
}

Ref<Sprite> newSparkle() {
  auto sparkle = sprites::newSprite(effects_SS, SPARKLE_SEQUENCE);
  sparkle->isVisible = false;
  sparkle->blendMode = BlendMode::Add;
  sparkle->setScale(1 + rng::uniform());
  sparkle->rotation = rng::between(1, 360);
  // Each end starts the next flash at another place, so a sparkle keeps itself going while the
  // logo is well visible. Once the logo has faded, the chain breaks and showLogo has to start it
  // again.
  sparkle->setEndListener([](Sprite& ended) {
    if (self->gameLogo->alpha > SPARKLING_ABOVE_ALPHA) startSparkle(ended);
  });
  return sparkle;
}

void startSparkles() {
  const double beatTime =
      sprites::getSpriteGenerationDelta(*effects_SS, SPARKLE_SEQUENCE, SPARKLE_COUNT);
  int beat = FIRST_SPARKLE_BEAT;
  for (const Ref<Sprite>& sparkle : self->sparkles) {
    timer::performWithDelay(beatTime * beat++, [sparkle] { startSparkle(*sparkle); });
  }
}

}  // namespace

double gameLogo_position() { return LOGO_HEIGHT_SHARE * CONTENT_HEIGHT; }

// Builds the logo hidden, in the centre of the screen. Throws AssetError if the sample cannot be
// used.
void createLogo() {
  const auto logo = self->gameLogo = display::newGroup();
  for (const Layer& layer : LAYERS) {
    const auto image = logo->insert(display::newImageRect(layer.file, layer.size.x, layer.size.y));
    image->setPosition(layer.offset);
    image->blendMode = layer.blendMode;
  }

  self->logoPoints = prepareLogoData(files::readAsset(LOGO_SAMPLE_FILE));
  // Measured while the group holds just its layers, of which the first, 384 by 174, encloses the
  // others. The sparkles are added and the scale is set afterwards, so neither affects the ratio.
  self->unitsPerPixel = {logo->width() / self->logoPoints.width,
                         logo->height() / self->logoPoints.height};
  for (int i = 0; i < SPARKLE_COUNT; ++i) self->sparkles.push_back(logo->insert(newSparkle()));

  logo->setPosition(display::contentCentre());
  logo->setScale(LOGO_SCALE);
  logo->alpha = 0;
  logo->isVisible = false;
}

void showLogo(double delay, bool fromSplash) {
  const Ref<Group>& logo = self->gameLogo;
  // Normally the logo starts 5 units above its place and sinks into it. After the splash it keeps
  // the centre position from createLogo and glides up from there.
  if (!fromSplash) logo->y = gameLogo_position() - ENTRY_DROP;
  logo->alpha = 0;
  logo->isVisible = true;
  logo->toFront();
  support::animate(logo, {.y = gameLogo_position(),
                          .alpha = 1,
                          .time = LOGO_FADE_TIME,
                          .delay = delay,
                          .easing = easing::inOutQuad});
  startSparkles();
}

void hideLogo(double time) {
  // Rises from wherever the logo is now, so it may be called while the logo is still arriving.
  support::animateThenHide(self->gameLogo,
                           {.y = self->gameLogo->y - EXIT_RISE, .alpha = 0, .time = time});
}

}  // namespace menu
