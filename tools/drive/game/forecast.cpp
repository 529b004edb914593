/*
 * Plays a jump ahead, frame by frame, on copies of the character's place and speed. The
 * constructor picks the planets and bonuses that matter and finds when the turning planet brings a
 * bonus along; `jumpAfter` then flies the jump and collects along its path. The flight must come
 * first, as what is collected depends on its ending. Frames count from the present one, and the
 * player's rotation, the timer and the camera's movement are read live, so a forecast must be used
 * before the world moves on.
 */
#include "drive/game/forecast.h"

#include <algorithm>
#include <cmath>

#include "core/support/geometry.h"
#include "platform/display/display.h"
#include "platform/host/host.h"
#include "state/game_params.h"
#include "state/game_values.h"
#include "world/comet.h"
#include "world/scene.h"
#include "world/sim.h"

namespace drive {
namespace {

using Ending = Flight::Ending;

// A flight still under way after so many frames keeps the ending it began with, `FlewAway`.
constexpr int LONGEST_FLIGHT = 240;
// A little less than the game allows beyond the screen's edge.
constexpr double EDGE_MARGIN = 18;
// While the camera glides, all that is sure to end up in view is a lane along the jump.
constexpr double LANE_HALF_WIDTH = 140;

bool isWithin(Point a, Point b, double reach) {
  const Point way = b - a;
  return way.x * way.x + way.y * way.y < reach * reach;
}

// The clamp keeps the result between the ends: from (0, 0) to (10, 0), the point (15, 3) has a
// share of 1.5 and gives (10, 0). The ends must differ, or the division is by zero.
Point nearestOnSegment(Point point, Point from, Point to) {
  const Point line = to - from;
  const Point way = point - from;
  const double share = (way.x * line.x + way.y * line.y) / (line.x * line.x + line.y * line.y);
  return from + line * std::clamp(share, 0.0, 1.0);
}

Point centreAt(const Planet& planet, int frame) {
  if (!planet.moving) return planet.restingCentre();
  return planet.driftedCentre(gameValues.approximateTimer +
                              static_cast<double>(frame) / host::FRAMES_PER_SECOND);
}

bool touches(Point character, const Bonus& bonus, int frame) {
  // The magnet's distance is kept squared, hence the root.
  const double reach =
      isMagnetActive() ? std::sqrt(gameParams.magnetDistance) : Player::radius + bonus.radius;
  if (!bonus.onPlanet) return isWithin(character, bonus.position(), reach);

  const Planet& planet = *planetGroup->at(bonus.planet_id);
  const Point centre = centreAt(planet, frame);
  const double ring = bonusClass::ringRadius(planet, bonus);
  // A character farther from the centre than the ring plus the reach can't touch a bonus on the
  // ring, which spares working out the heading.
  if (!isWithin(character, centre, ring + reach)) return false;
  const double heading = bonus.onPlanetRotation + bonus.onPlanetDirection * frame;
  return isWithin(character, centre + support::headingVector(heading) * ring, reach);
}

double launchHeading(const Planet& start, int wait) {
  const double heading = player->rotation + start.rot_speed * wait;
  if (start.moving || !start.pathJump) return heading;
  // Brings the path's angle to the same turn as the heading, as the rotation may run past 360: for
  // a heading of 725 an angle of 3 becomes 723, a gap of 2.
  const double locked = support::normalizeAngle(start.pathJump->angle, heading);
  return std::abs(heading - locked) < gameParams.autolock ? locked : heading;
}

Ending endingOn(const Planet& planet) {
  if (planet.behaviour == Behaviour::Sun) return Ending::Burnt;
  return planet.behaviour == Behaviour::BlackHole ? Ending::Swallowed : Ending::Landed;
}

// The gap from which the planet takes the flight over.
double captureGap(const Planet& planet, const Planet& start) {
  if (planet.behaviour == Behaviour::BlackHole) return gameParams.blackholeDistance;
  // A negative gap asks for an overlap. A flight begins at the surface of its start, where the
  // wider gap could end it at once.
  return &planet == &start || planet.isGravitron() ? -gameParams.playerSink
                                                   : gameParams.nearMissDistance;
}

}  // namespace

int framesPerTurn(const Planet& planet) {
  // At 7 degrees a frame a turn takes 51.4 frames, so 52. The speed must not be zero.
  return static_cast<int>(std::ceil(360 / std::abs(planet.rot_speed)));
}

// `origin_` has to be declared before `alongX_` and `alongY_`, since members are set up in the
// order of their declaration and both subtract it.
Forecast::Forecast(std::optional<CometTrack> comet)
    : start_(player->currentPlanet()),
      target_(*planetGroup->at(start_.planet_id_next)),
      comet_(comet),
      origin_(worldGroup->localToContent()),
      alongX_(worldGroup->localToContent({1, 0}) - origin_),
      alongY_(worldGroup->localToContent({0, 1}) - origin_) {
  forEachPlanetOfJump(start_, [this](const Planet& planet) { planets_.push_back(&planet); });
  bonusGroup->forEach([this](const Bonus& bonus) {
    if (bonus.isInWorld() && bonus.state != BonusState::Hidden) {
      prizes_.push_back({&bonus, frameMetStanding(bonus)});
    }
  });
}

Flight Forecast::jumpAfter(int wait) const {
  Flight flight{.wait = wait};
  fly(flight);
  collect(flight);
  return flight;
}

Point Forecast::standingPlace(int frame) const {
  return centreAt(start_, frame) +
         Player::standingOffset(start_, player->rotation + start_.rot_speed * frame);
}

std::optional<int> Forecast::frameMetStanding(const Bonus& bonus) const {
  if (bonus.magnetized) return 0;
  if (bonus.planet_id != start_.planet_id) return std::nullopt;
  for (int frame = 0; frame < framesPerTurn(start_); ++frame) {
    if (touches(standingPlace(frame), bonus, frame)) return frame;
  }
  return std::nullopt;
}

bool Forecast::isInView(Point point) const {
  if (gameValues.cameraMoving) {
    const Point onLine = nearestOnSegment(point, start_.restingCentre(), target_.restingCentre());
    return isWithin(point, onLine, LANE_HALF_WIDTH);
  }
  const auto [x, y] = origin_ + alongX_ * point.x + alongY_ * point.y;
  return x > -EDGE_MARGIN && x < display::contentWidth() + EDGE_MARGIN && y > -EDGE_MARGIN &&
         y < display::contentHeight() + EDGE_MARGIN;
}

bool Forecast::meetsComet(Point point, int frame) const {
  return comet_ && isWithin(point, comet_->position + comet_->step * frame,
                            Player::radius + comet::HEAD_RADIUS);
}

// Gravity and the planets have every other frame, the screen's edge those between. The forecast
// stops where the game starts to steer, as the end is certain from there.
void Forecast::fly(Flight& flight) const {
  const int wait = flight.wait;
  const double heading = launchHeading(start_, wait);
  Point point = centreAt(start_, wait) + Player::standingOffset(start_, heading);
  Point speed = support::headingVector(heading) * player->jumpForce;
  flight.path.reserve(LONGEST_FLIGHT);

  for (int frame = wait; frame < wait + LONGEST_FLIGHT; frame += 2) {
    for (const Planet* planet : planets_) {
      // The point stays put until the pulls are summed, so each planet pulls from the same place.
      speed = speed + simClass::pull(point, centreAt(*planet, frame), planet->mass);
    }
    flight.path.push_back(point = point + speed);
    for (const Planet* planet : planets_) {
      const double reach = Player::radius + planet->radius + captureGap(*planet, start_);
      if (!isWithin(point, centreAt(*planet, frame), reach)) continue;
      flight.ending = endingOn(*planet);
      flight.planet = planet;
      return;
    }
    // The point now belongs to the frame after `frame`. A caught comet counts as a landing on the
    // target.
    if (meetsComet(point, frame + 1)) {
      flight.ending = Ending::Landed;
      flight.planet = &target_;
      flight.catchesComet = true;
      return;
    }
    flight.path.push_back(point = point + speed);
    if (!isInView(point)) return;
  }
}

void Forecast::collect(Flight& flight) const {
  for (const auto& [bonus, metStanding] : prizes_) {
    bool isMet = metStanding && *metStanding <= flight.wait;
    if (flight.ending == Ending::Landed) {
      int frame = flight.wait;
      // The first point of the path belongs to the frame after the tap, so the count goes up
      // before the test; it starts afresh for each bonus.
      isMet = isMet || std::ranges::any_of(flight.path, [&frame, prize = bonus](Point point) {
                return touches(point, *prize, ++frame);
              });
    }
    if (isMet) flight.bonuses.push_back(bonus);
  }
}

}  // namespace drive
