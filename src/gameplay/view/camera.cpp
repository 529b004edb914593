// The camera. After every landing it glides so that the planet stood on lies near the bottom of the
// screen and the next jump leads upwards.

#include "gameplay/view/camera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/global_settings.h"
#include "core/support/geometry.h"
#include "gameplay/game.h"
#include "gameplay/view/sky.h"
#include "platform/host/host.h"
#include "platform/host/random.h"
#include "state/records.h"
#include "world/player.h"
#include "world/scene.h"

namespace game {
namespace {

// Room for the character beyond each of the two planets.
constexpr double HEADROOM = 3 * Player::radius;

// Shares of the screen's width. A jump that bows out further than the first makes the camera move
// aside; one beyond the second makes it zoom out to the bow.
constexpr double BOW_TO_SHIFT = 0.4;
constexpr double BOW_TO_ZOOM = 0.9;

constexpr double MAX_TILT = 33;
constexpr double SHIFT_PER_TILT = 2.5;
constexpr double MIN_TURN = 2;

// How much of the world's travel the star layers follow.
constexpr double NEAR_PARALLAX = 0.6;
constexpr double FAR_PARALLAX = 0.4;

// Where the camera is going: `focus`, a point of the world, ends up at `origin` on the screen.
struct Shot {
  Point focus;
  Point origin;
  double zoom = 1;
  double targetAngle = 0;
};

struct CameraMove {
  Shot shot;
  double tweenStartTime = 0;
  double remainingTime = 0;  // 0 when no move is pending.
  std::array<TweenHandle, 5> tweens;
};
constinit ModuleState<CameraMove> self;

// The jump that the camera has to frame.
struct Jump {
  const Planet& from;
  const Planet& to;

  double rims() const { return from.radius + to.radius + 2 * HEADROOM; }

  double heading() const {
    return from.angle_next.value_or(support::angle(from.position(), to.position()));
  }

  double span() const {
    const double direct = support::distance(from.position(), to.position());
    return rims() + (from.angle_next ? from.distance_next.value_or(direct) : direct);
  }

  // How far the middle of the flight lies to the side of the straight line.
  double bow(const JumpPath& path) const {
    const Point middle = Point{path.x, path.y} - from.restingCentre();
    const Point target = to.restingCentre() - from.restingCentre();
    const double length = std::hypot(target.x, target.y);
    return length > 0 ? (middle.x * target.y - target.x * middle.y) / length : 0;
  }

  bool passesMiddlePlanet() const {
    const Planet& next = *planetGroup->at(from.planet_id + 1);
    return &next != &to && !next.isGravitron();
  }
};

// True when the jump bows out so far that the shot had to give way.
bool makeRoomForBow(Shot& shot, const Jump& jump) {
  if (player->isOnPlanet == 0 || !jump.from.pathJump) return false;
  const double bow = jump.bow(*jump.from.pathJump);
  const double allowed = BOW_TO_SHIFT * CONTENT_WIDTH;
  if (std::abs(bow * shot.zoom) <= allowed) return false;

  if (std::abs(bow) > BOW_TO_ZOOM * CONTENT_WIDTH) {
    shot.zoom = CONTENT_WIDTH / (std::abs(bow) + jump.rims());
    shot.origin.x += bow * BOW_TO_SHIFT * shot.zoom;
  } else {
    shot.origin.x += bow * shot.zoom - std::copysign(allowed, bow);
  }
  return true;
}

// A jump that fits the screen is centred on it; a longer one starts at the bottom.
double heightOfPlanet(const Shot& shot, const Jump& jump) {
  const double below = jump.from.radius + HEADROOM;
  return shot.zoom < 1 ? shot.zoom * below : (CONTENT_HEIGHT - jump.span()) / 2 + below;
}

Shot frameNextJump(std::optional<double> keepAbove) {
  const Planet& from = player->currentPlanet();
  const Jump jump{from, *planetGroup->at(from.planet_id_next)};

  Shot shot{.focus = from.restingCentre(),
            .origin = {CONTENT_WIDTH / 2, 0},
            .zoom = std::min(CONTENT_HEIGHT / jump.span(), 1.0),
            .targetAngle = -jump.heading()};
  const bool isBowed = makeRoomForBow(shot, jump);
  shot.origin.y = CONTENT_HEIGHT - keepAbove.value_or(heightOfPlanet(shot, jump));

  if (!isBowed && !keepAbove && !jump.passesMiddlePlanet() && gameValues.hops != 0) {
    const double tilt = rng::between(-MAX_TILT, MAX_TILT);
    shot.targetAngle -= tilt;
    shot.origin.x += SHIFT_PER_TILT * tilt;
  }
  return shot;
}

// The camera always turns a little: a smaller turn becomes the least one, to the other side.
double withMinimumTurn(double wanted, double current) {
  const double difference = current - wanted;
  if (std::abs(difference) >= MIN_TURN) return wanted;
  return difference >= 0 ? current + MIN_TURN : current - MIN_TURN;
}

void onCameraMoveComplete() {
  self->remainingTime = 0;
  gameValues.cameraMoving = false;
  sky::retile();
}

TweenHandle glide(const Ref<Node>& node, Point to, double time, Action onComplete = nullptr) {
  return transition::to(node, {.x = to.x,
                               .y = to.y,
                               .time = time,
                               .easing = easing::inOutQuad,
                               .onComplete = std::move(onComplete)});
}

void playAllTransitions() {
  self->remainingTime = cameraMoveTime;
  resumeAllTransitions();
}

}  // namespace

void moveCamera(std::optional<double> keepAbove) {
  gameValues.cameraMoving = true;
  Shot& shot = self->shot = frameNextJump(keepAbove);
  megaHackGroup->rotation = support::normalizeAngle(megaHackGroup->rotation, shot.targetAngle);
  shot.targetAngle = withMinimumTurn(shot.targetAngle, megaHackGroup->rotation);
  playAllTransitions();
}

// The stars arrive a moment before the world, whose arrival re-tiles them.
void resumeAllTransitions() {
  if (self->remainingTime <= 0) return;
  cancelAllTransitions();
  self->tweenStartTime = host::now();

  const Shot& shot = self->shot;
  const double time = self->remainingTime;
  self->tweens = {glide(megaHackOriginGroup, shot.origin, time),
                  transition::to(megaHackGroup, {.scale = shot.zoom,
                                                 .rotation = shot.targetAngle,
                                                 .time = time,
                                                 .easing = easing::inOutQuad}),
                  glide(sky::stars(sky::Layer::Near), -shot.focus * NEAR_PARALLAX, time - 1),
                  glide(sky::stars(sky::Layer::Far), -shot.focus * FAR_PARALLAX, time - 1),
                  glide(worldGroup, -shot.focus, time, onCameraMoveComplete)};
}

// A move that is paused already holds what was left of it: a second pause, as a suspend over the
// pause menu makes, takes nothing more away.
void pauseAllTransitions() {
  const bool isRunning = static_cast<bool>(self->tweens.back());
  if (self->remainingTime <= 0 || !isRunning) return;
  self->remainingTime -= host::now() - self->tweenStartTime;
  if (self->remainingTime <= 0) self->remainingTime = cameraMoveTime;
  cancelAllTransitions();
}

void cancelAllTransitions() {
  for (TweenHandle& tween : self->tweens) transition::cancel(tween);
}

void prepareSaveCameraValues() {
  cameraSaveValues = {
      .megaHackOriginGroup = megaHackOriginGroup->position(),
      .megaHackGroup = {megaHackGroup->xScale, megaHackGroup->yScale, megaHackGroup->rotation},
      .worldGroup = worldGroup->position(),
      .star_bg = sky::stars(sky::Layer::Near)->position(),
      .star_bg2 = sky::stars(sky::Layer::Far)->position()};
}

void restoreCameraValues() {
  const SavedCamera& saved = cameraSaveValues;
  megaHackOriginGroup->setPosition(saved.megaHackOriginGroup);
  megaHackGroup->xScale = saved.megaHackGroup.xScale;
  megaHackGroup->yScale = saved.megaHackGroup.yScale;
  megaHackGroup->rotation = saved.megaHackGroup.rotation;
  worldGroup->setPosition(saved.worldGroup);
  sky::stars(sky::Layer::Near)->setPosition(saved.star_bg);
  sky::stars(sky::Layer::Far)->setPosition(saved.star_bg2);
}

}  // namespace game
