// The camera's shots, on jumps laid out by hand. The screen is 320 by 568.
#include "core/support/geometry.h"
#include "gameplay/view/sky.h"
#include "gameplay/view/star_layer.h"
#include "platform/display/display.h"
#include "platform/render/texture.h"
#include "screens/menu.h"
#include "support/game_fixture.h"
#include "world/player.h"
#include "world/scene.h"

namespace {

constexpr double TOLERANCE = 0.01;

// One jump between two planets, with defaults for a plain one straight along heading 0. Each test
// names only the fields it is about.
struct Jump {
  Point from{1000, -2000};
  double distance = 250;
  double heading = 0;
  double hops = 0;
  std::optional<double> bowX;  // How far right of the first planet the flight's middle lies.
  bool hasMiddlePlanet = false;
};

class CameraTest : public GameTest {
 protected:
  void SetUp() override {
    launch();
    ASSERT_TRUE(waitUntil(menu::isMenuActive));
    // The game's listeners are removed once the menu is up, before a test lays out planets of its
    // own.
    game::removeListeners();
  }

  // Replaces all planets with a start and a target, and links them the way the camera reads a
  // jump: the id, distance and angle are stored on the start. The start is created first, which
  // planetOnScreen relies on.
  static void layOut(const Jump& jump) {
    game::destroyAllPlanets();
    const Point way = support::headingVector(jump.heading) * jump.distance;
    const auto start = planetClass::create({.centre = jump.from, .radius = 50});
    if (jump.hasMiddlePlanet) planetClass::create({.centre = jump.from + way / 2, .radius = 30});
    start->planet_id_next =
        planetClass::create({.centre = jump.from + way, .radius = 40})->planet_id;
    start->distance_next = jump.distance;
    start->angle_next = jump.heading;
    // The flight's middle lies halfway along the jump in y, and bowX to the side of the start in
    // x.
    if (jump.bowX) start->pathJump = {.x = jump.from.x + *jump.bowX, .y = jump.from.y + way.y / 2};
    player->isOnPlanet = 1;
    gameValues.hops = jump.hops;
  }

  // Runs a whole shot, returning when the camera stands still. A failed assertion leaves only this
  // function, and the calling test goes on.
  void film(const Jump& jump, std::optional<double> keepAbove = std::nullopt) {
    layOut(jump);
    game::moveCamera(keepAbove);
    ASSERT_TRUE(waitUntil([] { return !gameValues.cameraMoving; }));
  }

  static Point planetOnScreen() { return planetGroup->at(1)->localToContent(); }
};

TEST_F(CameraTest, FramesTheNextJump) {
  struct Case {
    const char* name;
    Jump jump;
    Point planet;
    double zoom;
    std::optional<double> keepAbove;
  };
  // A centred jump has equal space above and below. At distance 250 the start, of radius 50,
  // reaches down to 404 + 50 = 454 and the target, of radius 40, up to 154 - 40 = 114, and the
  // middle of these is 284, half of 568. A bow of 128 fits without a shift, while one of 150 moves
  // the planet by the 22 that are too many, to 182 or 138. The cases with hops at 5 also show
  // which jumps are spared the random tilt.
  const Case cases[] = {
      {"a short jump is centred", {.heading = 30}, {160, 404}, 1},
      {"a long one zooms out", {.distance = 636.2, .heading = -70}, {160, 506.3}, 0.71},
      {"held above the bottom", {.hops = 5}, {160, 98}, 1, 470},
      {"past a middle planet", {.hops = 5, .hasMiddlePlanet = true}, {160, 404}, 1},
      {"a slight bow", {.bowX = 128}, {160, 404}, 1},
      {"a bow to the left", {.hops = 5, .bowX = -150}, {182, 404}, 1},
      {"a bow to the right", {.hops = 5, .bowX = 150}, {138, 404}, 1},
      {"a wide bow", {.hops = 5, .bowX = -300}, {242.79, 508.04}, 0.69},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Each shot starts from a quarter turn, so the rotation checked below has to come from this
    // move and not from the previous case.
    megaHackGroup->rotation = 90;
    film(each.jump, each.keepAbove);
    EXPECT_NEAR(planetOnScreen().x, each.planet.x, TOLERANCE);
    EXPECT_NEAR(planetOnScreen().y, each.planet.y, TOLERANCE);
    EXPECT_NEAR(megaHackGroup->xScale, each.zoom, TOLERANCE);
    EXPECT_EQ(megaHackGroup->rotation, -each.jump.heading);
  }
}

TEST_F(CameraTest, TurnsTheShortWayAndByAtLeastTwoDegrees) {
  struct Case {
    double present, wanted, setsOutFrom, reached;
  };
  // A turn of less than two degrees is replaced by one of exactly two, which goes the other way:
  // from 10, a wanted 9 ends at 12 and a wanted 11 at 8. For 350 the move sets out from -10, the
  // same direction, and turns 5 degrees instead of 355.
  constexpr Case CASES[] = {{10, 9, 10, 12},  {10, 10, 10, 12}, {10, 11, 10, 8},
                            {10, 12, 10, 12}, {10, 8, 10, 8},   {350, -5, -10, -5}};
  for (const Case& each : CASES) {
    SCOPED_TRACE(each.wanted);
    megaHackGroup->rotation = each.present;
    // The group turns against the heading, hence the minus sign.
    layOut({.heading = -each.wanted});
    game::moveCamera();
    // Checked before any time passes, since the starting angle is rewritten at once by moveCamera.
    EXPECT_EQ(megaHackGroup->rotation, each.setsOutFrom);
    wait(1000);
    EXPECT_EQ(megaHackGroup->rotation, each.reached);
  }
}

TEST_F(CameraTest, TiltsAnOrdinaryJumpAtRandomAndMovesAsideToKeepItInView) {
  double widestTilt = 0;
  for (int shot = 0; shot < 20; ++shot) {
    megaHackGroup->rotation = 90;
    film({.hops = 5});
    // With a heading of 0, the whole rotation is tilt.
    const double tilt = -megaHackGroup->rotation;
    // The planet moves aside by 2.5 for each degree, so a tilt of 12 puts it at 190.
    EXPECT_NEAR(planetOnScreen().x, 160 + 2.5 * tilt, TOLERANCE);
    widestTilt = std::max(widestTilt, std::abs(tilt));
  }
  EXPECT_GT(widestTilt, 10);
  EXPECT_LE(widestTilt, 33);
}

TEST_F(CameraTest, APausedMoveStandsStillAndThenTakesTheRestOfItsTime) {
  layOut({});
  game::moveCamera();
  wait(300);
  game::pauseAllTransitions();
  const Point paused = planetOnScreen();
  wait(200);
  game::pauseAllTransitions();  // A suspend over the pause menu pauses once more.
  wait(5000);
  EXPECT_EQ(planetOnScreen(), paused);

  // A single resume is enough after two pauses, so pauses are not counted.
  game::resumeAllTransitions();
  // With the 300 ms before the pause this makes 980 ms of movement, and the next step completes
  // it. The time spent paused does not count.
  wait(680);
  EXPECT_TRUE(gameValues.cameraMoving);
  step();
  EXPECT_FALSE(gameValues.cameraMoving);
  EXPECT_NEAR(planetOnScreen().y, 404, TOLERANCE);
}

TEST_F(CameraTest, TheStarsFollowAtADistanceAndNeverRunOut) {
  Point place;
  // The heading turns by 10 degrees per hop, up to 390, so the path goes through a full circle and
  // the layers are pulled in every direction.
  for (int hop = 0; hop < 40; ++hop) {
    place = place + support::headingVector(10.0 * hop) * 600;
    film({.from = place, .heading = 10.0 * hop});
    for (const auto& [layer, share] : {std::pair{sky::Layer::Near, 0.6}, {sky::Layer::Far, 0.4}}) {
      const Ref<StarLayer> stars = refCast<StarLayer>(sky::stars(layer));
      // Each layer moves against the camera by its share of the way, so the near stars pass faster
      // than the far ones.
      ASSERT_EQ(stars->position(), -place * share);
      for (const Point corner : {Point{0, 0}, {320, 0}, {0, 568}, {320, 568}}) {
        ASSERT_TRUE(std::ranges::any_of(stars->tiles,
                                        [corner](const Ref<Image>& tile) {
                                          // The corner is converted into the tile's own space,
                                          // which takes the camera's rotation into account. The
                                          // tile's origin is its middle, so a corner is covered
                                          // when neither coordinate is further out than half the
                                          // width.
                                          const Point inTile = tile->contentToLocal(corner);
                                          return std::max(std::abs(inTile.x), std::abs(inTile.y)) <=
                                                 tile->width() / 2;
                                        }))
            << "after hop " << hop;
      }
    }
  }
}

// No screen waits for these pictures: a group that is never drawn holds them from the start.
TEST_F(CameraTest, TheGamesPicturesAreHeldFromTheStartInAHiddenGroup) {
  constexpr const char* PICTURES[] = {
      "images/home/home_jumper.png", "images/emptiness1.png", "images/font_numbers_0.png",
      "images/font1_0.png",          "images/font2_0.png",    "images/infobox.png",
      "images/ss_bonuses.png",       "images/ss_clouds.png",  "images/ss_effects.png",
      "images/ss_menu.png",          "images/ss_planets.png", "images/ss_spineboy.png",
      "images/ss_tutorials.png"};
  // The pictures are told apart by their sizes, which all differ.
  const auto holdsThePictures = [&](const Ref<Node>& node) {
    const auto group = refCast<Group>(node);
    // The count is compared first, so that the loop below asks only for children that exist.
    if (!group || group->numChildren() != std::ssize(PICTURES)) return false;
    for (int index = 0; const char* picture : PICTURES) {
      // Children count from 1, hence the increment before use. The order must be that of the list.
      const auto image = refCast<Image>(group->child(++index));
      const Point size = render::loadTexture(picture)->contentSize();
      if (!image || image->width() != size.x || image->height() != size.y) return false;
    }
    return true;
  };
  const auto& layers = display::stage()->children();
  const auto holder = std::ranges::find_if(layers, holdsThePictures);
  ASSERT_TRUE(holder != layers.end()) << "no group holds the pictures";
  EXPECT_FALSE((*holder)->isVisible);
}

}  // namespace
