/*
 * Plays the game through the driver's touches, with a human-like error in its timing. Each step
 * watches the comet, then runs an errand on the controls, or taps to jump, or lets a frame pass. A
 * jump is planned by rating each possible wait against a forecast, blurred by the chance of
 * slipping to a nearby frame. The plan is kept until the jump or until its premises change. Frames
 * played by others between two steps discard it.
 */
#include "drive/game/autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drive/game/errands.h"
#include "gameplay/game.h"
#include "platform/display/display.h"
#include "screens/menu.h"
#include "world/comet.h"
#include "world/player.h"
#include "world/scene.h"

namespace drive {
namespace {

constexpr int TURNS_AHEAD = 2;
constexpr int COMET_FRAMES_AHEAD = 330;
// After a landing the camera needs this long to bring the next planet into view.
constexpr int FRAMES_TO_LOOK = 30;
// The pause gives the game time to react to one touch before the next control is looked for.
constexpr int FRAMES_BETWEEN_ERRAND_TOUCHES = 30;
// Even with perfect timing it keeps off the very edge of a chance.
constexpr double LEAST_DEVIATION = 0.75;
constexpr double DEVIATIONS_COVERED = 4;
// While the camera glides, a jump this bad is not taken: a better one may come into view.
constexpr double HOPELESS = Wishes::DEATH / 5;

// Rounded up, so a deviation of 1.5 frames is covered by 6 frames on either side.
int framesCovering(double deviation) {
  return static_cast<int>(std::ceil(DEVIATIONS_COVERED * deviation));
}

// The frames for which the character can stay before the planet throws it off.
int longestStay(const Planet& planet) {
  if (planet.behaviour != Behaviour::ForceOut) return std::numeric_limits<int>::max();
  // At most five further digits count. With 50 frames left on the current one and 50 for each
  // digit, the stay is 50 + 5 * 50 - 1 = 299 frames.
  const int digitsLeft = std::min(planet.counter, 5);
  return static_cast<int>(planet.timerPrevious + digitsLeft * planet.timerPreviousOri) - 1;
}

// The bell curve of the timing error, from its earliest frame to its latest.
std::vector<double> slipChances(double deviation) {
  // The share of the normal distribution that lies below a slip, expressed through erfc.
  const auto below = [deviation](double slip) {
    return std::erfc(-slip / deviation / std::numbers::sqrt2) / 2;
  };
  std::vector<double> chances;
  const int reach = framesCovering(deviation);
  for (int slip = -reach; slip <= reach; ++slip) {
    // A slip stands for all errors that round to it, from half a frame before to half a frame
    // after.
    chances.push_back(below(slip + 0.5) - below(slip - 0.5));
  }
  return chances;
}

// Averages the worths around a wait, weighted by the chances. The middle entry of the chances
// belongs to the wait itself, so nine chances around a wait of 10 cover the frames 6 to 14. Frames
// outside the list count as its first or last entry.
double expectedWorth(const std::vector<double>& worths, int wait,
                     const std::vector<double>& chances) {
  const int last = static_cast<int>(worths.size()) - 1;
  int frame = wait - static_cast<int>(chances.size() / 2);
  double sum = 0;
  for (const double chance : chances) {
    sum += chance * worths[static_cast<std::size_t>(std::clamp(frame++, 0, last))];
  }
  return sum;
}

std::optional<Point> cometPosition() {
  if (gameValues.cometState != CometState::Flying) return std::nullopt;
  for (const Ref<Node>& node : effectGroup->children()) {
    if (comet::isSensor(*node)) return node->position();
  }
  return std::nullopt;
}

}  // namespace

Autopilot::Autopilot(Driver& driver, Options options)
    : driver_(driver),
      options_(options),
      deviation_(options.errorMs * host::FRAMES_PER_SECOND / 1000),
      windUp_(framesCovering(deviation_)),
      random_(options.seed) {}

// Returns the frames that really passed, which are fewer than asked when the run ends early.
int Autopilot::play(int frames) {
  const std::int64_t first = host::frameNumber();
  playUntil([] { return false; }, frames);
  return static_cast<int>(host::frameNumber() - first);
}

// The condition is tested before anything else, so one that already holds succeeds without a
// frame. Before a run has begun, waiting goes on unless a menu is active. Once it has begun, its
// end stops the loop.
bool Autopilot::playUntil(const std::function<bool()>& condition, int frames) {
  const std::int64_t end = host::frameNumber() + frames;
  bool hasBegun = false;
  while (!condition()) {
    hasBegun = hasBegun || isRunOn();
    // The menus lock their input while they hand over to a run.
    const bool isOver = !isRunOn() && (hasBegun || menu::isMenuActive());
    if (isOver || host::frameNumber() >= end || driver_.engine().hasQuit()) return false;
    step();
  }
  return true;
}

// When playing for the objective, a full store or a death that can still be followed by a rebirth
// counts as part of the run, because the errands find their way back from there.
bool Autopilot::isRunOn() const {
  if (isPlaying() || isInMenu(MenuStatus::Tutorial)) return true;
  if (options_.aim != Aim::Objective) return false;
  return isInMenu(MenuStatus::IngameFullStore) ||
         (isInMenu(MenuStatus::IngameDead) && gameValues.hops > 0 && errands::wantsReborn());
}

void Autopilot::step() {
  if (!game::isStartupFinished()) return driver_.frames(1);
  // Others may have played on since the last step.
  if (host::frameNumber() != lastFrame_) plan_.reset(), cometSeenAt_.reset();
  watchComet();
  if (!runErrand()) {
    if (isTimeToJump()) {
      // No control of the HUD comes near the middle of the screen.
      driver_.tap({display::contentWidth() / 2, display::contentHeight() / 2});
    } else {
      driver_.frames(1);
    }
  }
  // Noted last, so that the next step can tell whether somebody else has moved the clock in
  // between.
  lastFrame_ = host::frameNumber();
}

bool Autopilot::runErrand() {
  const bool isAllowed = options_.aim == Aim::Objective || isInMenu(MenuStatus::Tutorial);
  if (!isAllowed || host::frameNumber() < nextErrandFrame_) return false;
  if (!errands::touchNextControl(driver_)) return false;
  // Only a touch that took place starts the pause. The plan is dropped, because the touch has used
  // up time and may have changed the situation.
  nextErrandFrame_ = host::frameNumber() + FRAMES_BETWEEN_ERRAND_TOUCHES;
  plan_.reset();
  return true;
}

void Autopilot::watchComet() {
  const std::optional<Point> position = cometPosition();
  comet_.reset();
  // A track needs two sightings in successive steps. The difference between them serves as the
  // movement per frame.
  if (position && cometSeenAt_) comet_ = CometTrack{*position, *position - *cometSeenAt_};
  cometSeenAt_ = position;
}

bool Autopilot::isTimeToJump() {
  const std::int64_t now = host::frameNumber();
  // The landing frame moves along with the clock until the character stands on a planet in play,
  // and then stays put. Equality with now therefore means that there is nothing to jump from yet.
  if (!isPlaying() || !player->isStanding() || player->isOnPlanet == 0) landingFrame_ = now;
  const bool isShopping = options_.aim == Aim::Objective && errands::wantsToShop();
  if (landingFrame_ == now || !game::isGameActive() || isShopping) {
    plan_.reset();
    return false;
  }

  // Closer to the jump than the wind-up, a new premise no longer changes the plan, since an early
  // slip could already be due.
  const bool isCommitted = plan_ && plan_->jumpFrame && *plan_->jumpFrame - now < windUp_;
  if (!plan_ || (plan_->premises != premises() && !isCommitted)) {
    // The slip is drawn once for each plan. Drawing it anew in every frame would favour early
    // jumps.
    plan_ = {.premises = premises(), .slip = drawSlip()};
    // Without a wait the plan stays empty, and it is kept like that until the premises change.
    if (const std::optional<int> wait = chooseWait()) plan_->jumpFrame = now + *wait;
  }
  if (!plan_->jumpFrame || now < *plan_->jumpFrame + plan_->slip) return false;
  plan_.reset();
  return true;
}

Autopilot::Premises Autopilot::premises() const {
  return {player->currentPlanet().rot_speed, gameValues.cameraMoving, comet_.has_value(),
          isMagnetActive()};
}

std::optional<int> Autopilot::chooseWait() const {
  const Planet& planet = player->currentPlanet();
  const Wishes wishes = wishesFor(options_.aim);
  const bool canStay = planet.behaviour != Behaviour::ForceOut;
  const bool isCometDue = gameValues.cometState != CometState::None && !comet_;
  // With no jump frame chosen, the character stays where it is until the comet is tracked. A
  // ForceOut planet does not allow that.
  if (wishes.waitsForComets && isCometDue && canStay) return std::nullopt;

  const int sinceLanding = static_cast<int>(host::frameNumber() - landingFrame_);
  // The wait leaves room for the earliest slip and for the camera. Ten frames after a landing, at
  // least 20 more have to pass.
  const int soonest = std::max(windUp_, FRAMES_TO_LOOK - sinceLanding);
  const int ahead = std::max(TURNS_AHEAD * framesPerTurn(planet), comet_ ? COMET_FRAMES_AHEAD : 0);
  const int latest = std::max(0, std::min(soonest + ahead, longestStay(planet)));

  const Forecast forecast(comet_);
  std::vector<double> worths;
  // The list starts at 0 and not at the soonest wait, because an early slip looks up frames before
  // it.
  for (int wait = 0; wait <= latest; ++wait) {
    worths.push_back(worthOf(forecast.jumpAfter(wait), wishes));
  }

  const std::vector<double> chances = slipChances(std::max(deviation_, LEAST_DEVIATION));
  const auto rating = [&](int wait) {
    return expectedWorth(worths, wait, chances) + wishes.waitingFrame * wait;
  };
  // On a planet that is about to throw the character off, latest can be smaller than soonest.
  int best = std::min(soonest, latest);
  double bestRating = rating(best);
  for (int wait = best + 1; wait <= latest; ++wait) {
    // Only a better rating replaces the best one, so of equal waits the earliest is kept.
    if (const double other = rating(wait); other > bestRating) best = wait, bestRating = other;
  }
  if (gameValues.cameraMoving && canStay && bestRating < HOPELESS) return std::nullopt;
  return best;
}

// Box and Muller's method, since the library's normal distribution differs between libraries.
int Autopilot::drawSlip() {
  // The upper 53 bits plus one give a value above 0 and up to 1, so the logarithm never meets a
  // zero.
  const auto uniform = [this] { return static_cast<double>((random_() >> 11) + 1) * 0x1p-53; };
  const double length = std::sqrt(-2 * std::log(uniform()));
  const double normal = length * std::cos(2 * std::numbers::pi * uniform());
  // The clamp keeps rare large errors within the wind-up that the plan allowed for.
  return std::clamp(static_cast<int>(std::lround(normal * deviation_)), -windUp_, windUp_);
}

}  // namespace drive
