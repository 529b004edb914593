/*
 * Builds the curves from a few ease-in shapes, which two helpers turn round or mirror.
 */
#include "platform/motion/easing.h"

#include <cmath>
#include <numbers>

namespace easing {
namespace {

constexpr double EXPO_DOUBLINGS = 10;
constexpr double BACK_OVERSHOOT = 1.70158;  // Swings a tenth of the way past the end.
constexpr double ELASTIC_PERIOD = 0.3;

double inCirc(double t) { return 1 - std::sqrt(1 - t * t); }

// Runs the curve backwards from the end: `outQuad(0.25)` is 1 - 0.75², or 0.4375.
double reversed(Easing easeIn, double t) { return 1 - easeIn(1 - t); }

// Each half covers half the way: `inOutQuad` gives 0.125 at 0.25 and 0.875 at 0.75.
double inThenOut(Easing easeIn, double t) {
  return t < 0.5 ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

}  // namespace

double linear(double t) { return t; }

double inQuad(double t) { return t * t; }
double outQuad(double t) { return reversed(inQuad, t); }
double inOutQuad(double t) { return inThenOut(inQuad, t); }

// The power alone would give about 0.001 at 0. The exact 0 also lets `outExpo` and `outElastic`
// end on exactly 1.
double inExpo(double t) { return t <= 0 ? 0 : std::exp2(EXPO_DOUBLINGS * (t - 1)); }
double outExpo(double t) { return reversed(inExpo, t); }

double outCirc(double t) { return reversed(inCirc, t); }
double inOutCirc(double t) { return inThenOut(inCirc, t); }

double inBack(double t) { return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT); }
double outBack(double t) { return reversed(inBack, t); }

double outElastic(double t) {
  return 1 - inExpo(1 - t) * std::cos(2 * std::numbers::pi * t / ELASTIC_PERIOD);
}

}  // namespace easing
