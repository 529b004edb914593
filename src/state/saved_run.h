// The plain form in which live objects reach the save file. Each owner fills its record just before
// a save, and reads it back when a run that was saved half-way is rebuilt.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "state/kinds.h"

// A jump that is known to reach the next planet.
struct JumpPath {
  double angle = 0;  // The heading at launch.
  double startX = 0;
  double startY = 0;
  double x = 0;  // The middle of the flight.
  double y = 0;
};

// What a live planet and its saved form have in common. A placement angle is measured from the x
// axis and a heading from straight up, both clockwise: heading = placement angle + 90.
struct PlanetFields {
  double radius = 0;
  double rot_speed = 0;  // Degrees per frame; saved without the time scale.
  Behaviour behaviour = Behaviour::Normal;
  PlanetSkin skin = PlanetSkin::Grass;
  std::optional<PlanetObject> object;
  PlanetState state = PlanetState::Generated;
  bool visited = false;
  double originalX = 0;  // The resting centre, which a moving planet drifts around.
  double originalY = 0;
  std::optional<double> angle;     // The placement angle from the planet before.
  std::optional<double> gravSide;  // Only on suns and black holes: which side of the jump.

  int planet_id_next = 0;  // The planet that the jump from here aims at.
  std::optional<double> distance_next;
  std::optional<double> angle_next;  // A heading.
  std::optional<JumpPath> pathJump;

  std::optional<int> pathBonuses;  // Stars still to take on the way here, of `pathBonusesCount`.
  int pathBonusesCount = 0;
  std::optional<int> planetBonuses;  // Still to take from the ring.

  // A moving planet.
  bool moving = false;
  double amplitudeX = 0;
  double amplitudeY = 0;
  double frequencyX = 0;
  double frequencyY = 0;

  // A force-out planet: the digit to show next, and the frames until then and per digit.
  bool counterStarted = false;
  int counter = 0;
  double timerPrevious = 0;
  double timerPreviousOri = 0;

  // A sunrise planet's pulse.
  double minamplitude = 0;
  double maxamplitude = 0;
  double frequency = 0;

  // An unbalanced planet: its speed when made, and the HUD half-frames until the next change.
  double originalRotSpeed = 0;
  double timeToUnbalance = 0;
};

struct SavedPlanet : PlanetFields {
  double x = 0;
  double y = 0;
  bool isVisible = false;
};

// What a live bonus and its saved form have in common.
struct BonusFields {
  BonusKind bonusKind = BonusKind::Star;
  BonusState state = BonusState::Hidden;
  int planet_id = 0;  // The planet it circles, or the one that its jump path leads to.
  double radius = 0;
  double score = 0;  // Units.
  double time = 0;   // Seconds added to the run clock.
  bool magnetized = false;
  double speed = 0;
  bool onPlanet = false;  // On a ring; the next two are its angle and that angle's step per frame.
  double onPlanetRotation = 0;
  double onPlanetDirection = 0;
};

struct SavedBonus : BonusFields {
  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;
  double alpha = 0;
  bool isVisible = false;
};

// What the live character and its saved form have in common.
struct PlayerFields {
  Motion collisionStart = Motion::FreeFlight;
  double speedX = 0;  // Units per frame.
  double speedY = 0;
  int isOnPlanet = 0;   // The `planet_id` stood on; 0 in flight.
  int wasOnPlanet = 1;  // The one last jumped from.
  double time_on_planet = 0;
};

struct SavedPlayer : PlayerFields {
  double x = 0;
  double y = 0;
  double rotation = 0;
  double xScale = 1;
  double yScale = 1;
};

// The search for a jump path.
struct SearchState {
  enum class Trial { None = -1, Running = 0, Hit = 1 };

  // A search that waits its turn, with the first and last heading to try.
  struct Request {
    int planet_id = 0;
    double a1 = 0;
    double a2 = 0;
  };

  double x = 0;
  double y = 0;
  double speedX = 0;
  double speedY = 0;
  double simDistSqr = 0;
  double simPrevDistSqr = 0;
  double simTargetSizeSqr = 0;
  int simPlanetId = 0;
  double simAngle = 0;
  Trial simState = Trial::None;
  bool simActive = false;
  std::vector<Request> buffer;
  std::vector<double> simAngles;  // Headings not yet tried.
  std::vector<Point> simPath;     // Saved as [x, y] pairs.
};

// Where the two star layers and their tiles stand.
struct SavedBackground {
  Point star_bg, star_bg2;
  Point star_bg00, star_bg01, star_bg10, star_bg11;
  Point star_bg200, star_bg201, star_bg210, star_bg211;
};

struct SavedCamera {
  struct Lens {
    double xScale = 0;
    double yScale = 0;
    double rotation = 0;
  };

  Point megaHackOriginGroup;
  Lens megaHackGroup;
  Point worldGroup, star_bg, star_bg2;
};

// The player's part of one catalogue row.
struct SavedProduct {
  int list = 0;
  std::optional<int> disabled;
  std::optional<int> usedOnce;
  std::optional<int> bought;
  std::optional<int> upgrade;
  std::optional<int> state;
};

extern SavedPlayer player_values;
extern std::vector<SavedPlanet> planetSaveTable;
extern std::vector<SavedBonus> bonusSaveTable;
extern SearchState simSaveTable;
extern SavedBackground gameBackground;
extern SavedCamera cameraSaveValues;
extern std::map<std::string, SavedProduct> listOfProductsTable;

// Empties the four tables of the world: the character, the planets, the bonuses and the search.
void resetSavedRun();
