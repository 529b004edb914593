// Easing curves. Each maps the elapsed share of a tween, 0 to 1, to the share of the way covered.
#pragma once

using Easing = double (*)(double);

namespace easing {

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inExpo(double t);
double outExpo(double t);
double outCirc(double t);
double inOutCirc(double t);
double inBack(double t);
double outBack(double t);
double outElastic(double t);

}  // namespace easing
