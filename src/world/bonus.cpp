// Making bonuses: their kinds and looks, rings, the stars of a path, and their saved form.
#include "world/bonus.h"

#include <fmt/format.h>

#include <cmath>

#include "core/support/geometry.h"
#include "gameplay/sound.h"
#include "platform/host/random.h"
#include "sprites/sprite_definitions.h"
#include "world/level_definitions.h"
#include "world/scene.h"

namespace bonusClass {
namespace {

// What `createBonus` gives a new bonus of one kind. `radius` is the size wanted in the world, and
// the sprite is scaled by `radius / phy_radius` to reach it: 8.5 / 10 = 0.85 for a star. The table
// is indexed by the enum's number, so a new kind needs its row in the same place.
struct BonusType {
  std::string_view sequence;
  double score;
  double time;
  double radius;
  double phy_radius;  // Its radius in the picture.
};

// In the order of `BonusKind`.
constexpr std::array<BonusType, ENUM_TEXTS<BonusKind>.size()> bonus_type{{
    {"star", 1, 0, 8.5, 10},
    {"diamond", 1, 0, 8.5, 10},
    {"plasma", 4, -1, 8.5, 6.5},
    {"saving1", 0, 0, 14, 13},
    {"magnet1", 0, 0, 14, 13},
}};

constexpr std::array starbit_colors{Color::bytes(0, 175, 214), Color::bytes(64, 64, 255),
                                    Color::bytes(39, 196, 0),  Color::bytes(245, 204, 0),
                                    Color::bytes(242, 113, 0), Color::bytes(232, 0, 104),
                                    Color::bytes(166, 0, 191)};

constexpr double MAX_SPIN = 80;  // Degrees per second.
constexpr double SPARKLE_SCALE = 0.85;
constexpr double PLASMA_CORE_SCALE = 0.7;
constexpr double PLASMA_SHELL_SCALE = 0.9;
constexpr double MAGNET_GLOW_SCALE = 1.75;
constexpr std::array<double, PARTS_IN_SET> SAVING_GLOW_GROWTH{1, 1.25, 1.75};  // By parts held.
constexpr double RING_SPIN_SHARE = -0.5;                                       // Of its planet's.

const BonusType& bonusType(BonusKind kind) { return bonus_type[static_cast<std::size_t>(kind)]; }

// Halfway to white: (0.2, 0.4, 1) becomes (0.6, 0.7, 1).
Color paler(Color color) { return {(1 + color.r) / 2, (1 + color.g) / 2, (1 + color.b) / 2}; }

// Stars turn into diamonds more and more often over the first steps of a run.
BonusKind rollForDiamond(BonusKind kind) {
  if (kind != BonusKind::Star) return kind;
  // Grows evenly with the distance and stays at 1 from `diamondDistanceMax` on. A quarter of the
  // way there, a percentage of 0.2 and a multiplier of 1 give a chance of 0.2 * 0.25 = 0.05.
  const double progress = std::min(1.0, gameValues.distance / gameParams.diamondDistanceMax);
  const double chance = gameParams.diamondPercentage * progress * gameParams.diamondPercentageMul;
  return rng::uniform() < chance ? BonusKind::Diamond : kind;
}

// Out of step with its neighbours, so that a row of stars twinkles.
Ref<Sprite> newSparkle(Color color) {
  const auto sparkle = sprites::newEffect("starbit_effect", SPARKLE_SCALE);
  sparkle->fillColor = color;
  sparkle->setFrame(rng::between(1, sparkle->numFrames()));
  sparkle->timeScale = std::lerp(0.7, 1.3, rng::uniform());
  return sparkle;
}

// A part shows which piece of its set it would be. A finished set leaves it as it is.
void showNextPiece(Bonus& part) {
  const bool isSaving = part.bonusKind == BonusKind::Saving;
  const int held = isSaving ? gameValues.saving : static_cast<int>(gameValues.magnet);
  // Also keeps `held` a valid index into `SAVING_GLOW_GROWTH`.
  if (held < 0 || held >= PARTS_IN_SET) return;
  // Pieces are numbered from 1, so with one part held the sequence ends in 2.
  part.setSequence(fmt::format("{}{}", toText(part.bonusKind), held + 1));
  part.play();
  if (isSaving) {
    const double growth = SAVING_GLOW_GROWTH[static_cast<std::size_t>(held)];
    part.bonusEffect->setScale(part.bonusEffect->xScale * growth);
  }
}

// Each kind must get a `bonusEffect` here, because `createBonus` and `setLook` use it without a
// check. The scale is multiplied, not set, so the bonus must already have its basic one. Parts
// come last, as `showNextPiece` may enlarge the effect made in the switch.
void dress(Bonus& bonus) {
  switch (bonus.bonusKind) {
    case BonusKind::Star:
      bonus.fillColor = bonus.burstColor = randomStarColor();
      bonus.blendMode = BlendMode::Add;
      bonus.bonusEffect = newSparkle(paler(bonus.burstColor));
      break;
    case BonusKind::Diamond:
      bonus.burstColor = paler(randomStarColor());
      bonus.blendMode = BlendMode::Add;
      bonus.bonusEffect = newSparkle(bonus.burstColor);
      break;
    case BonusKind::Plasma:
      bonus.fillColor = bonus.burstColor = randomStarColor();
      bonus.setScale(bonus.xScale * PLASMA_CORE_SCALE);
      bonus.bonusEffect = sprites::newAnimation(bonuses_SS, "plasma");
      bonus.bonusEffect->blendMode = BlendMode::Add;
      bonus.bonusEffect->setScale(PLASMA_SHELL_SCALE);
      break;
    case BonusKind::Saving: bonus.bonusEffect = sprites::newEffect("savingstar_effect"); break;
    case BonusKind::Magnet:
      bonus.bonusEffect = sprites::newEffect("magnet_effect", MAGNET_GLOW_SCALE);
      break;
  }
  if (bonus.isPart()) showNextPiece(bonus);
}

// The effect is not a child of the bonus, so both have to be changed together.
void setLook(Bonus& bonus, bool isVisible, double alpha) {
  bonus.isVisible = bonus.bonusEffect->isVisible = isVisible;
  bonus.alpha = bonus.bonusEffect->alpha = alpha;
}

// The middle stretch of the path, at least a star's width apart.
std::vector<Point> spaceStarsAlong(const std::vector<Point>& path) {
  // With 100 points the stretch starts between 25 and 33 and ends between 66 and 75. Say it runs
  // from 30 to 70 and the points lie 2 units apart: a star 17 wide spans 8.5 points, the step is 1
  // + 9 = 10, and five stars stand at 30, 40, 50, 60 and 70. The path needs at least two points,
  // since the spacing is measured between two neighbours at its middle.
  const auto count = static_cast<double>(path.size());
  const auto first = static_cast<std::size_t>(rng::between(count / 4, count / 3));
  const auto last = static_cast<std::size_t>(rng::between(2 * count / 3, 3 * count / 4));
  const std::size_t middle = (first + last) / 2;
  const double stride = support::distance(path[middle], path[middle + 1]);
  // The cap matters where the two middle points coincide: the division gives infinity, which
  // cannot be cast to a whole number. Capped at the count, the step passes the end and one star
  // remains.
  const double pointsPerStar = std::min(count, 2 * bonusType(BonusKind::Star).radius / stride);
  const auto step = 1 + static_cast<std::size_t>(std::ceil(pointsPerStar));

  std::vector<Point> places;
  for (std::size_t index = first; index <= last; index += step) places.push_back(path[index]);
  return places;
}

}  // namespace

// Makes a bonus and its effect, both still invisible; the caller sets what depends on its place,
// such as the ring fields. The planet only lends its id, so the position may be anywhere.
Ref<Bonus> createBonus(const Planet& planet, Point position, BonusKind kind) {
  const BonusType& type = bonusType(kind);
  const auto bonus = bonusGroup->insert(makeRef<Bonus>(bonuses_SS, type.sequence));
  bonus->bonusKind = kind;
  bonus->planet_id = planet.planet_id;
  bonus->radius = type.radius;
  bonus->score = type.score;
  bonus->time = type.time;
  bonus->setPosition(position);
  bonus->setScale(type.radius / type.phy_radius);
  bonus->rotation = rng::between(-180, 180);
  bonus->play();
  const double spin = rng::between(-MAX_SPIN, MAX_SPIN);
  physics::addBody(bonus, {physics::BodyType::Kinematic, type.radius, collisionFilter_Bonus, spin});

  dress(*bonus);
  // The effect lives in a group of its own and does not inherit the position of the bonus.
  effectGroup->insert(bonus->bonusEffect)->setPosition(position);
  setLook(*bonus, false, 0);
  return bonus;
}

void createPlanetBonus(Planet& planet, const BonusRing& ring) {
  for (int number = 1; number <= ring.bonusCount; ++number) {
    const BonusKind kind = ring.isForced ? ring.bonusKind : rollForDiamond(ring.bonusKind);
    const Ref<Bonus> bonus = createBonus(planet, planet.position(), kind);
    bonus->onPlanet = true;
    // Spreads the ring evenly, rounded up to whole degrees: three bonuses stand at 120, 240 and
    // 360, and the first of seven at 52 instead of 51.43.
    bonus->onPlanetRotation = std::ceil(number * 360.0 / ring.bonusCount);
    bonus->onPlanetDirection = RING_SPIN_SHARE * planet.rot_speed;
  }
  // A single bonus is not counted as a ring, so the planet's count stays as it was.
  if (ring.bonusCount > 1) planet.planetBonuses = ring.bonusCount;
}

// The stars belong to the planet that the jump leads to: it gives them their id and keeps the
// count. Stars that turned into diamonds count as well. The path must not be empty.
void createPathBonus(const Planet& from, Planet& target, const std::vector<Point>& path) {
  // The path of a drifting planet cannot be flown exactly, so one star is all that is asked.
  const std::vector<Point> places =
      from.moving || target.moving ? std::vector{path[path.size() / 2]} : spaceStarsAlong(path);
  for (const Point place : places) createBonus(target, place, rollForDiamond(BonusKind::Star));
  target.pathBonuses = target.pathBonusesCount = static_cast<int>(places.size());
}

BonusKind randomBonus() { return rng::pick(levelParams.currentGeneration().bonus_kind); }

Color randomStarColor() { return rng::pick(starbit_colors); }

void playStarbitSound() {
  const std::array choices{sounds.bonusSound_starbit1, sounds.bonusSound_starbit2,
                           sounds.bonusSound_starbit3, sounds.bonusSound_starbit4};
  gameSupport::playSound(rng::pick(choices));
}

// Brings parts already in the world up to date with the number now held. `set` has to be `Saving`
// or `Magnet`, because `showNextPiece` treats whatever is not `Saving` as a magnet.
void refreshParts(BonusKind set) {
  bonusGroup->forEach([set](Bonus& bonus) {
    if (bonus.bonusKind == set) showNextPiece(bonus);
  });
}

// Fades are not saved: a bonus that waits to appear, or is on its way out, is written as it will
// end.
void saveBonusTable() {
  bonusSaveTable.clear();
  bonusGroup->forEach([](const Bonus& bonus) {
    // Filled by position, so the order must match `SavedBonus`. Alpha and visibility are left at 0
    // and false, which is how a bonus that neither branch below matches is written.
    SavedBonus saved{bonus, bonus.x, bonus.y, bonus.xScale, bonus.yScale, bonus.rotation};
    if (bonus.state == BonusState::Appearing) {
      saved.state = BonusState::Collectable;
      saved.isVisible = true;
      saved.alpha = 1;
    } else if (bonus.isInWorld()) {
      saved.isVisible = bonus.isVisible;
      saved.alpha = bonus.alpha;
    }
    bonusSaveTable.push_back(saved);
  });
}

// The planets must be back in their group first, as a bonus whose planet is not found is skipped.
// `createBonus` is called directly, so the planets' own counts of bonuses stay as they were
// restored.
void restoreBonusTable() {
  for (const SavedBonus& saved : bonusSaveTable) {
    const Planet* planet = planetGroup->at(saved.planet_id);
    if (!planet) continue;
    // Size, score and time come anew from the table of kinds, while colours, rotation and spin are
    // drawn again.
    const Ref<Bonus> bonus = createBonus(*planet, {saved.x, saved.y}, saved.bonusKind);
    bonus->state = saved.state;
    bonus->magnetized = saved.magnetized;
    bonus->speed = saved.speed;
    bonus->onPlanet = saved.onPlanet;
    bonus->onPlanetRotation = saved.onPlanetRotation;
    bonus->onPlanetDirection = saved.onPlanetDirection;
    // One that was saved while fading in would otherwise stay half transparent.
    setLook(*bonus, saved.isVisible, saved.state == BonusState::Collectable ? 1 : saved.alpha);
  }
}

}  // namespace bonusClass
