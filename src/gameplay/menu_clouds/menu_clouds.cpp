/*
 * Runs the menus' top decoration as one group of three layers: a band image, a pool of clouds and
 * the sparkles. create() must come first, since the other functions reach through the layers that
 * it stores in `self`. showClouds() starts the sparkles and the clouds' cycles, while the slideIn
 * functions make the band and the cloud layer visible and move them into place. Once laid out, a
 * cloud keeps itself going through completion callbacks. hideClouds() ends the sparkles and the
 * cycles and slides both layers up out of sight.
 */
#include "gameplay/menu_clouds.h"

#include <array>

#include "core/support/animation.h"
#include "gameplay/menu_clouds/snow.h"
#include "platform/display/display.h"
#include "platform/host/random.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"

namespace objectiveClass {
namespace {

constexpr double BAND_OVERHANG = 50;
constexpr double BAND_HEIGHT = 75;
constexpr double BAND_ALPHA = 0.95;
constexpr double HIDDEN_Y = -128;
constexpr double HALF_BAND_Y = -25;
constexpr double HALF_CLOUDS_Y = -35;
constexpr double SLIDE_TIME = 200;

constexpr std::array CLOUD_SEQUENCES{"cloud_1", "cloud_2", "cloud_3"};
constexpr std::array CLOUDS_BY_DETAIL{4, 6, 10};
constexpr Color CLOUD_TINT = Color::bytes(60, 60, 70);
constexpr double CLOUD_Y = 20;
constexpr double CLOUD_ALPHA = 0.85;
constexpr double CLOUD_FLATNESS = 0.7;
constexpr double LONGEST_DRIFT_TIME = 8000;
// Keeps the drift time above zero for a cloud laid out at the very end of its way, where the share
// is 1.
constexpr double SHORTEST_DRIFT_TIME = 10;
constexpr double FADE_SINK = 2.5;

// A cloud gathers as it drifts down a short way, fades, and gathers again somewhere else.
class Cloud : public Sprite {
 public:
  Cloud() : Sprite(clouds_SS, rng::pick(CLOUD_SEQUENCES)) {
    blendMode = BlendMode::Add;
    fillColor = CLOUD_TINT;
    // A new cloud is transparent, so layOut() can move it from here to its place while it gathers.
    startAt({static_cast<double>(rng::between(0, CONTENT_WIDTH)), CLOUD_Y});
  }

  bool isDrifting() const { return isDrifting_; }

  // Joins its cycle that share of the way through a drift, so that the sky is full at once.
  void layOut(double share) {
    isDrifting_ = true;
    isVisible = true;
    const Way way = generateCloudParams();
    // Place and opacity both follow the share. At 0 the cloud sits at the start, transparent, with
    // 8010 ms of drift ahead; at 1 it sits at the end with opacity 0.85 and 10 ms left.
    TweenParams arrival = gathering(way.from + (way.to - way.from) * share, CLOUD_ALPHA * share);
    arrival.time = rng::between(400, 600);
    arrival.easing = easing::outQuad;
    arrival.onComplete = [this, way, share] {
      drift(way.to, LONGEST_DRIFT_TIME * (1 - share) + SHORTEST_DRIFT_TIME);
    };
    support::animate(this, std::move(arrival));
  }

  void blowAway() {
    // Clears the flag and leaves at once if it was clear already, so a second hide neither
    // restarts the fade nor touches clouds that were put away.
    if (!std::exchange(isDrifting_, false)) return;
    support::animateThenHide(this, {.x = x + rng::between(-50, 50),
                                    .alpha = 0,
                                    .time = static_cast<double>(rng::between(100, 200))});
  }

  void putAway() {
    support::removeTransition(this);
    isDrifting_ = false;
    isVisible = false;
  }

 private:
  struct Way {
    Point from;
    Point to;
  };

  static Way generateCloudParams() {
    const Point from{static_cast<double>(rng::between(1, CONTENT_WIDTH)), CLOUD_Y};
    return {from, {from.x + rng::between(-15, 15), from.y + rng::between(10, 20)}};
  }

  // A move that ends in a flat shape of a random size.
  static TweenParams gathering(Point to, double opacity) {
    // The height follows the width: a scale of 1.2 gives an xScale of 1.2 and a yScale of 0.84.
    const double scale = 1 + 0.5 * rng::uniform();
    return {
        .x = to.x, .y = to.y, .xScale = scale, .yScale = CLOUD_FLATNESS * scale, .alpha = opacity};
  }

  void startAt(Point point) {
    setPosition(point);
    alpha = 0;
    rotation = rng::between(170, 190);
  }

  void drift(Point to, double time) {
    support::animate(
        this, {.x = to.x, .y = to.y, .alpha = 1, .time = time, .onComplete = [this] { fade(); }});
  }

  void fade() {
    support::animate(this, {.y = y + FADE_SINK,
                            .alpha = 0,
                            .time = static_cast<double>(rng::between(1800, 2200)),
                            .onComplete = [this] { respawn(); }});
  }

  void respawn() {
    // Runs when fade() has brought the opacity to 0, so the jump to a new place is not seen. From
    // here the cycle alternates between respawn() and fade(); drift() only follows layOut().
    const Way way = generateCloudParams();
    startAt(way.from);
    xScale = 1 + rng::uniform();
    yScale = 1;
    TweenParams move = gathering(way.to, CLOUD_ALPHA);
    move.time = rng::between(4800, 5200);
    move.onComplete = [this] { fade(); };
    support::animate(this, std::move(move));
  }

  bool isDrifting_ = false;
};

struct State {
  Ref<Group> objective_group;
  Ref<Image> band;
  Ref<GroupOf<Cloud>> clouds;  // A pool: those beyond the graphics detail's count are kept hidden.
  Ref<Snow> snow;
};
constinit ModuleState<State> self;

// The setting's numeric value is the index into the table, so its enumerators and the table must
// keep the same order. An unset detail counts as High.
int cloudCount() {
  const GfxDetails detail = optionValues.gfxDetails.value_or(GfxDetails::High);
  return CLOUDS_BY_DETAIL.at(static_cast<std::size_t>(detail));
}

TweenParams slideTo(double y) { return {.y = y, .time = SLIDE_TIME, .easing = easing::inOutQuad}; }

void slideIn(double bandY, double cloudsY) {
  // Shown before the move starts, because the slide out leaves both hidden.
  self->band->isVisible = self->clouds->isVisible = true;
  support::animate(self->band, slideTo(bandY));
  support::animate(self->clouds, slideTo(cloudsY));
}

void slideoutClouds() {
  support::animateThenHide(self->band, slideTo(HIDDEN_Y));
  support::animateThenHide(self->clouds, slideTo(HIDDEN_Y));
}

Ref<Image> newBand() {
  auto band =
      display::newImageRect("images/emptiness1.png", CONTENT_WIDTH + BAND_OVERHANG, BAND_HEIGHT);
  // Turned by half about its lower edge, the band hangs down from its y: at 0 it reaches down to
  // 75, at -25 to 50, and at -128 it ends above the screen.
  band->anchorY = 1;
  band->setPosition({(CONTENT_WIDTH - BAND_OVERHANG) / 2, HIDDEN_Y});
  band->rotation = 180;
  band->alpha = BAND_ALPHA;
  band->blendMode = BlendMode::Add;
  band->isVisible = false;
  return band;
}

}  // namespace

void create() {
  self->objective_group = display::newGroup();
  self->band = self->objective_group->insert(newBand());
  self->clouds = self->objective_group->insert(makeRef<GroupOf<Cloud>>());
  self->snow = self->objective_group->insert(makeRef<Snow>());
}

void showClouds(bool relayout) {
  self->snow->showSnow();
  // Read at each show, so a changed setting takes effect here. The pool only grows; with a lower
  // detail the surplus clouds are put away and can be used again later.
  const int count = cloudCount();
  while (self->clouds->numChildren() < count) self->clouds->insert(makeRef<Cloud>());

  for (int number = 1; number <= self->clouds->numChildren(); ++number) {
    Cloud& cloud = *self->clouds->at(number);
    if (number > count) {
      cloud.putAway();
    } else if (relayout || !cloud.isDrifting()) {
      // Spreads the clouds evenly over the drift: four get the shares 0, 1/3, 2/3 and 1. The 1.0
      // forces a floating division, and the smallest count of 4 keeps the divisor above zero.
      cloud.layOut((number - 1.0) / (count - 1));
    }
  }
}

void hideClouds() {
  self->snow->hideSnow();
  self->clouds->forEach([](Cloud& cloud) { cloud.blowAway(); });
  slideoutClouds();
}

void slideinFullClouds() { slideIn(0, 0); }
void slideinHalfClouds() { slideIn(HALF_BAND_Y, HALF_CLOUDS_Y); }
void cloudsToFront() { self->objective_group->toFront(); }

}  // namespace objectiveClass
