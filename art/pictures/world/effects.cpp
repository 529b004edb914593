// Auras, bursts and the comet. The game adds them all to the scene. Auras loop; bursts fade to
// nothing by their last frame.

#include <array>
#include <cmath>

#include "world/brush.h"
#include "world/noise.h"
#include "world/painters.h"

namespace art::world {
namespace {

constexpr Colour WHITE{1, 1, 1};

double wrapped(double value) { return value - std::floor(value); }

// Rises from 0 and falls back to it as t goes from 0 to 1.
double swell(double t) { return std::sin(t * TURN / 2); }

// The ring that a burst opens with. It is gone when t reaches 1.
void shockwave(const Brush& brush, double t, double radius, const Colour& hue) {
  if (t >= 1) return;
  const double reached = radius * (0.2 + 0.8 * easeOut(t));
  brush.ring(reached, 4, hue.withAlpha(0.7 * (1 - t)));
  brush.ring(reached, 1.6, mix(hue, WHITE, 0.6).withAlpha(1 - t));
}

// Sparks that fly out, slow down and shrink away. Every second one is smaller and stays nearer.
void scatter(const Brush& brush, double t, int count, double reach, double size,
             const Colour& hue) {
  for (int i = 0; i < count; ++i) {
    const double share = (i % 2 ? 0.55 : 0.85) + 0.15 * chance(count, i);
    const double angle = (i + 0.5 * chance(count, i, 1)) * TURN / count;
    const double flicker = 0.85 + 0.15 * std::sin(16 * t + 2 * i);
    brush.sparkle(polar(angle, reach * share * easeOut(t)),
                  size * share * flicker * ramp(0, 0.12, t) * ramp(1, 0.45, t), hue,
                  t * (i % 3 - 1));
  }
}

// A golden halo with stars circling on it. Its middle stays dim, for what stands there.
void paintSavingAura(const Canvas& canvas) {
  constexpr int RAYS = 10, STARS = 5;
  const double time = canvas.phase() * TURN;
  const Brush brush(canvas);
  brush.shade([&](double r, double angle) {
    const double ray = ramp(-0.3, 1, std::cos(RAYS * angle + time));
    const double light = 0.4 * bell(r - 14, 4) + 0.4 * ray * ramp(11, 15, r) * ramp(22, 13, r);
    return mix(colour("tangerine"), colour("gold"), ramp(20, 13, r)).withAlpha(light);
  });
  brush.ring(14.5, 1.4, colour("gold-light").withAlpha(0.6));
  for (int i = 0; i < STARS; ++i) {
    const double angle = (i * TURN + time) / STARS;
    brush.star(polar(angle, 15), 2.3 + 0.6 * std::sin(2 * angle), colour("starlight"), 2 * angle);
  }
}

// Rings and sparks that are forever being drawn inwards.
void paintMagnetAura(const Canvas& canvas) {
  constexpr int RINGS = 3, SPARKS = 7;
  const Brush brush(canvas);
  brush.ring(10.5, 6, colour("sky-dark").withAlpha(0.45));
  for (int i = 0; i < RINGS; ++i) {
    const double t = wrapped(canvas.phase() + 1.0 * i / RINGS);
    brush.ring(std::lerp(15.5, 7, t), 1.2, colour("sky").withAlpha(0.75 * swell(t)));
  }
  for (int i = 0; i < SPARKS; ++i) {
    const double t = wrapped(canvas.phase() + 3.0 * i / SPARKS);
    brush.sparkle(polar(i * TURN / SPARKS + t, std::lerp(15, 7, t)), 2.6 * swell(t),
                  colour("teal"));
  }
}

// White, to be tinted. Its first frame is a lone glint, which the menus use as a falling sparkle.
void paintPickUp(const Canvas& canvas) {
  const double t = canvas.progress();
  const Brush brush(canvas);
  brush.sparkle({}, (5.5 + 12 * ramp(0, 0.1, t)) * ramp(0.5, 0.1, t), WHITE, t);
  if (t > 0) shockwave(brush, t * 1.8, 14, WHITE);
  scatter(brush, t, 10, 18, 4.5, WHITE);
}

// A wreath of stars that opens round a planet.
void paintWreath(const Canvas& canvas) {
  constexpr int STARS = 12;
  const std::array hues{colour("gold"), colour("teal-light"), colour("rose-light")};
  const double t = canvas.progress();
  const double radius = 8 + 22 * easeOut(t);
  const double strength = ramp(0, 0.1, t) * ramp(1, 0.55, t);
  const Brush brush(canvas);
  brush.glow({}, 26, colour("gold-light").withAlpha(0.8 * ramp(0.35, 0, t)));
  brush.ring(radius - 2, 6, colour("gold").withAlpha(0.45 * strength));
  brush.ring(radius - 3, 1.2, colour("starlight").withAlpha(strength));
  for (int i = 0; i < STARS; ++i) {
    const double angle = i * TURN / STARS + 1.3 * easeOut(t);
    brush.star(polar(angle, radius), 3.2 * strength, hues[i % hues.size()], angle + 3 * t);
    brush.sparkle(polar(angle + 0.26, radius * 0.7), 2.4 * strength, colour("gold"));
  }
}

// Chevrons that dart upwards, the way the player is flying.
void paintChain(const Canvas& canvas) {
  const std::array hues{colour("starlight"), colour("teal"), colour("sky-dark")};
  const double t = canvas.progress();
  const double strength = ramp(0, 0.08, t) * ramp(1, 0.4, t);
  const Brush brush(canvas);
  for (int i = hues.size() - 1; i >= 0; --i) {
    const double y = 2 + easeOut(t) * (11 * i - 22), span = 12 - 2.5 * i;
    brush.glow({0, y + 4}, span + 4, hues[i].withAlpha(0.5 * strength));
    cairo_move_to(canvas.cr, 0, y - 2);
    cairo_curve_to(canvas.cr, 3, y, span * 0.8, y + 4, span, y + 11);
    cairo_curve_to(canvas.cr, 2, y + 2, -2, y + 2, -span, y + 11);
    cairo_curve_to(canvas.cr, -span * 0.8, y + 4, -3, y, 0, y - 2);
    canvas.setColour(hues[i].withAlpha(strength));
    cairo_fill(canvas.cr);
  }
  for (int i = 0; i < 8; ++i) {
    const Point at{(i % 2 ? 1 : -1) * (4 + 11 * chance(i, 1)) * easeOut(t),
                   (38 * chance(i, 2) - 14) * easeOut(t)};
    brush.sparkle(at, (2 + 1.5 * chance(i, 3)) * strength, colour("teal"));
  }
}

// The flash and the rays that taking a part begins with, over by t = 0.45.
void flash(const Brush& brush, double t, const Colour& hue) {
  constexpr int RAYS = 10;
  const double strength = ramp(0.45, 0.1, t);
  brush.glow({}, 20, mix(hue, WHITE, 0.5).withAlpha(ramp(0.4, 0, t)));
  for (int i = 0; i < RAYS; ++i) {
    const double tip = (i % 2 ? 18 : 24) * (0.4 + 0.6 * easeOut(std::min(t * 2.5, 1.0)));
    brush.ray(i * TURN / RAYS, tip * t * 1.8, tip, 2 * strength, hue.withAlpha(strength));
  }
}

void paintMagnetTaken(const Canvas& canvas) {
  const double t = canvas.progress();
  const Brush brush(canvas);
  flash(brush, t, colour("sky-light"));
  shockwave(brush, t * 1.6, 21, colour("sky"));
  shockwave(brush, t * 1.1, 14, colour("coral"));
  scatter(brush, t, 12, 22, 4, colour("sky"));
}

// Its second half is loose stardust, which also trails behind the comet.
void paintSavingTaken(const Canvas& canvas) {
  constexpr int STARS = 5;
  const double t = canvas.progress();
  const Brush brush(canvas);
  flash(brush, t, colour("gold-light"));
  shockwave(brush, t * 2.2, 21, colour("gold"));
  scatter(brush, t, 9, 16, 3.8, colour("tangerine"));
  for (int i = 0; i < STARS; ++i) {
    brush.star(polar(i * TURN / STARS + t, (15 + 6 * chance(i, 5)) * easeOut(t)),
               3.2 * ramp(0, 0.1, t) * ramp(1, 0.3, t), colour("gold"), 4 * t + i);
  }
}

// A glint that swells and crumbles into specks: a star's twinkle as well as a firework.
void paintTwinkle(const Canvas& canvas) {
  constexpr double CRUMBLES_AT = 0.25;
  const double t = canvas.progress();
  const double size = ramp(-0.03, 0.3, t) * ramp(0.85, 0.3, t);
  const Brush brush(canvas);
  brush.sparkle({}, 6 * size, WHITE.withAlpha(0.7), TURN / 8 + 0.6 * t);
  brush.sparkle({}, 12 * size, WHITE.withAlpha(0.9), 0.6 * t);
  if (t > CRUMBLES_AT) {
    scatter(brush, (t - CRUMBLES_AT) / (1 - CRUMBLES_AT), 8, 16, 2.4, WHITE.withAlpha(0.8));
  }
}

// Flies upwards. The game stretches it to twice its length, so it is drawn squashed.
void paintComet(const Canvas& canvas) {
  constexpr double STRETCH = 2, HEAD_Y = -6, HEAD_RADIUS = 12, TAIL = 72;
  constexpr Noise STREAKS{31, 8, 2, 2};
  canvas.shade([&](double x, double y) {
    x -= canvas.width / 2;
    y = (y - canvas.height / 2) * STRETCH - HEAD_Y;
    const double along = std::max(y, 0.0) / TAIL;
    const double streak = STREAKS(x / canvas.width, along / 2 - canvas.phase());
    const double width = (HEAD_RADIUS + 3) * (1 - 0.7 * along * along);
    const double across = std::hypot(x, std::min(y, 0.0)) / width;
    const double heat =
        ramp(1.2, 0.3, across) * ramp(1, 0, along) * (0.85 + streak * ramp(-0.1, 0.4, along));
    const Colour hue = mix(colour("violet-dark"), colour("sky"), ramp(0.1, 0.6, heat));
    return mix(hue, colour("teal-light"), ramp(0.6, 1.1, heat))
        .withAlpha(heat * 0.8 * ramp(7, 17, std::hypot(x, y)));
  });
  const Brush brush(canvas);
  cairo_scale(canvas.cr, 1, 1 / STRETCH);
  const double spin = canvas.phase() * TURN * 2 / 5;
  brush.star({0, HEAD_Y}, HEAD_RADIUS, colour("gold-dark"), spin);
  brush.star({0, HEAD_Y}, HEAD_RADIUS / 2, colour("gold-light"), spin);
  for (int i = 0; i < 5; ++i) {
    const double t = wrapped(canvas.phase() + i / 5.0);
    brush.sparkle({22 * (chance(i, 7) - 0.5), HEAD_Y + 8 + 48 * t}, 3.5 * swell(t), WHITE);
  }
}

}  // namespace

Painters effectPainters() {
  return {{"saving-aura", paintSavingAura},
          {"magnet-aura", paintMagnetAura},
          {"pick-up", paintPickUp},
          {"wreath", paintWreath},
          {"chain", paintChain},
          {"magnet-taken", paintMagnetTaken},
          {"saving-taken", paintSavingTaken},
          {"twinkle", paintTwinkle},
          {"comet", paintComet}};
}

}  // namespace art::world
