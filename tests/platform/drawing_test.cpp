/*
 * Draws small scenes and checks the pixels against values worked out by hand, or counts the draw
 * calls. Nodes are placed on a screen 100 units wide and the picture is read back through
 * pixelAt() or a screenshot. The tests cover blending, tints, masks, filters, patterns, lines,
 * batching, captures and saving.
 */
#include "platform/display/screen.h"
#include "platform/render/gl_context.h"
#include "support/drawing_fixture.h"

namespace {

using Drawing = DrawingTest;

TEST_F(Drawing, BlendsFadeWithTheAlphaOfEveryAncestor) {
  struct Case {
    BlendMode blend;
    double groupAlpha;
    Pixel expected;
  };
  const Case cases[] = {
      {BlendMode::Normal, 7, {255, 102, 0}},     {BlendMode::Normal, 0.5, {178, 102, 51}},
      {BlendMode::Add, 1, {255, 204, 102}},      {BlendMode::Add, 0.5, {230, 153, 102}},
      {BlendMode::Multiply, 1, {102, 41, 0}},    {BlendMode::Multiply, 0.5, {102, 71, 51}},
      {BlendMode::Multiply, -1, {102, 102, 102}}};

  coverScreen(Color::grey(0.4));
  const auto group = display::newGroup();
  // The colour is held to the range 0 to 1, so it draws as 255, 102, 0. The extra group between
  // shows that alpha passes through more than one parent.
  const auto rect = group->insert(display::newGroup())->insert(coverScreen({3, 0.4, -1}));
  for (const auto& [blend, groupAlpha, expected] : cases) {
    rect->blendMode = blend;
    group->alpha = groupAlpha;
    // Alpha is held to the same range, so 7 acts as 1 and -1 as 0. Half a multiply moves each
    // factor halfway to 1: green 0.4 becomes 0.7, and 102 turns into 71.
    EXPECT_THAT(pixelAt(50, 50), IsColour(expected.r, expected.g, expected.b));
  }
}

TEST_F(Drawing, ATintMultipliesThePicturesOwnColoursWhateverTheBlend) {
  paintAsset("halves.png", {100, 100}, [](int x, int) { return x < 50 ? RED : LIT; });
  coverScreen(Color::grey(0.4));
  const auto image = display::newImageRect("halves.png", 100, 100);
  image->setPosition(CENTRE);
  image->fillColor = {0.5, 1, 0.25};
  EXPECT_THAT(pixelAt(25, 50), IsColour(128, 0, 0));
  EXPECT_THAT(pixelAt(75, 50), IsColour(128, 255, 64));

  image->blendMode = BlendMode::Add;
  // The tinted colour is added to the grey of 102: 128 gives 230, and where the tint leaves 0 the
  // grey stays.
  EXPECT_THAT(pixelAt(25, 50), IsColour(230, 102, 102));
  EXPECT_THAT(pixelAt(75, 50), IsColour(230, 255, 166));
}

TEST_F(Drawing, ClearPixelsLendNoColourToTheirNeighbours) {
  paintAsset("edge.png", {2, 1}, [](int x, int) { return x == 0 ? RED : Pixel{0, 255, 0, 0}; });
  display::newImageRect("edge.png", 100, 100)->setPosition(CENTRE);
  // The point lies just past halfway between the two pixels, so a little under half of the red
  // remains. The clear pixel's green must not show.
  EXPECT_THAT(pixelAt(50, 50), IsColour(125, 0, 0));
}

TEST_F(Drawing, ATrimmedFrameIsDrawnWhereItLayInThePicture) {
  fillAsset("sheet.png", {10, 10}, RED);
  const SheetFrame frame{0, 0, 10, 10, SheetFrame::Trim{0, 10, 20, 20}};
  const auto image =
      makeRef<Image>(makeRef<ImageSheet>("sheet.png", SheetOptions{10, 10, {frame}}), 1);
  EXPECT_EQ(image->width(), 10);
  image->setPosition(CENTRE);
  // The size is that of the trimmed frame, so doubling it doubles the whole 20 by 20 picture to 40
  // by 40, from 30 to 70. The frame fills its lower left quarter.
  image->setSize(20, 20);

  const Bitmap shot = renderer::screenshot();
  EXPECT_EQ(shot.at(30, 50), RED);
  EXPECT_EQ(shot.at(49, 69), RED);
  EXPECT_EQ(shot.at(50, 60), DARK);
  EXPECT_EQ(shot.at(40, 49), DARK);
}

TEST_F(Drawing, AMaskLivesInItsShapesCoordinatesAndHidesWhatLiesOutsideIt) {
  paintAsset("mask.png", {40, 40}, [](int x, int) { return x < 20 ? DARK : LIT; });
  const auto rect = coverScreen(WHITE);
  rect->setMask("mask.png");
  // The mask shrinks to 20 by 20 and moves 20 along the shape's x axis, which the turn points
  // downwards. It covers x 40 to 60 and y 60 to 80, and its lit half is the lower one.
  rect->mask = {.x = 20, .scale = 0.5};
  rect->rotation = 90;

  const Bitmap shot = renderer::screenshot();
  EXPECT_EQ(shot.at(50, 75), LIT);
  EXPECT_EQ(shot.at(50, 65), DARK);
  EXPECT_EQ(shot.at(50, 85), DARK);
  EXPECT_EQ(shot.at(65, 75), DARK);
}

TEST_F(Drawing, ExposureDoublesTheLightWithEachStop) {
  coverScreen({0.1, 0.2, 0.6})->filter = {Filter::Kind::Exposure, 1};
  // One stop doubles each channel: 0.1 gives 51, 0.2 gives 102, and 0.6 passes the top and stays
  // at 255.
  EXPECT_THAT(pixelAt(50, 50), IsColour(51, 102, 255));
}

TEST_F(Drawing, ASwirlTurnsTheMiddleEitherWayAndLeavesNoHole) {
  paintAsset("halves.png", {100, 100}, [](int, int y) { return y < 50 ? RED : BLUE; });
  const auto image = makeRef<Image>("halves.png");
  image->setPosition(CENTRE);
  image->filter = {Filter::Kind::Swirl, 1};
  EXPECT_EQ(pixelAt(60, 50), RED);
  image->filter.amount = -1;
  EXPECT_EQ(pixelAt(60, 50), BLUE);

  image->filter.amount = 5;
  const Bitmap shot = renderer::screenshot();
  EXPECT_EQ(shot.at(0, 0), RED);
  // A hole would show as a pixel with neither red nor blue.
  EXPECT_TRUE(std::ranges::all_of(shot.pixels, [](Pixel each) { return each.r + each.b > 250; }));
}

TEST_F(Drawing, APatternRepeatsSlidesAndMirrors) {
  paintAsset("tile.png", {20, 20}, [](int x, int) { return x < 10 ? RED : BLUE; });
  const auto rect = coverScreen(WHITE);
  rect->setPatternImage("tile.png");
  rect->pattern.scale = {0.2, 0.2};
  EXPECT_EQ(pixelAt(5, 5), RED);
  EXPECT_EQ(pixelAt(95, 5), BLUE);
  // Whole tiles drop out of the offset, however large, and the half left over swaps the two
  // colours.
  rect->pattern.offset.x = 1e9 + 0.5;
  EXPECT_EQ(pixelAt(5, 5), BLUE);
  rect->pattern.scale.x = -0.2;
  EXPECT_EQ(pixelAt(5, 5), RED);
}

TEST_F(Drawing, ALinesBendHasNeitherGapNorOverlap) {
  const auto line = makeRef<Line>(Point{10, 50}, Point{50, 50});
  // Repeats the last point on purpose: a segment without length must not spoil the bend.
  line->append({50, 50});
  line->append({50, 90});
  line->strokeWidth = 20;
  line->alpha = 0.5;
  const Bitmap shot = renderer::screenshot();
  // This point lies in the outer corner of the bend and the next one where both segments overlap.
  // Half alpha drawn once gives 128; drawn twice it would be brighter.
  EXPECT_THAT(shot.at(58, 41), IsColour(128, 128, 128));
  EXPECT_THAT(shot.at(45, 55), IsColour(128, 128, 128));

  paintAsset("stroke.png", {4, 20}, [](int, int y) { return y < 10 ? RED : BLUE; });
  line->setStrokeImage("stroke.png");
  line->alpha = 1;
  EXPECT_EQ(pixelAt(20, 44), RED);
  // The stroke picture turns with the line: red is above while it runs right, so blue is on the
  // left once it runs down.
  EXPECT_EQ(pixelAt(44, 80), BLUE);
}

TEST_F(Drawing, ACircleHasASmoothEdge) {
  display::newCircle({50.5, 50.5}, 30);
  const Bitmap shot = renderer::screenshot();
  EXPECT_EQ(shot.at(70, 70), LIT);
  // The pixel's centre is 18 and 24 from the circle's, exactly 30 away, so the edge cuts it about
  // in half.
  EXPECT_NEAR(shot.at(68, 74).r, 128, 35);
  EXPECT_EQ(shot.at(73, 73), DARK);
}

TEST_F(Drawing, FineDetailShrunkFarIsAveragedRatherThanSkipped) {
  paintAsset("lines.png", {256, 256}, [](int x, int) { return x % 8 < 2 ? LIT : DARK; });
  display::newImageRect("lines.png", 32, 32)->setPosition(CENTRE);
  // Two columns in eight are lit, a quarter of 255. Shrunk eight times, single samples would give
  // full light or none.
  EXPECT_NEAR(pixelAt(50, 50).r, 64, 8);
}

TEST_F(Drawing, ABatchThatNothingCoversIsDrawnWithALaterOne) {
  const Ref<ImageSheet> sheet = threeFrameSheet();
  const auto addIcon = [&](double x) { makeRef<Image>(sheet, 1)->setPosition({x, 50}); };
  addIcon(20);
  const auto plate = display::newRect({70, 50}, 14, 14);
  addIcon(70);
  // The plate does not touch the first icon, so that icon can wait and be drawn with the second.
  EXPECT_EQ(renderer::drawCalls(), 2);
  EXPECT_EQ(pixelAt(20, 50), RED);
  EXPECT_EQ(pixelAt(70, 50), RED);

  // The wider plate covers the first icon, which must now be drawn before it, at the cost of a
  // third call.
  plate->setSize(120, 14);
  EXPECT_EQ(renderer::drawCalls(), 3);
  EXPECT_NE(pixelAt(20, 50), RED);
}

TEST_F(Drawing, BatchesMergeOnlyWhereTheOrderCannotShow) {
  const Ref<ImageSheet> sheet = threeFrameSheet();
  for (const double x : {10, 30, 50, 70}) {
    display::newRect({x, 50}, 14, 14);
    const auto icon = makeRef<Image>(sheet, 1);
    icon->setPosition({x, 50});
    icon->blendMode = x > 40 ? BlendMode::Add : BlendMode::Normal;
  }
  // Lies wholly off the screen, so its different blend must not cost a draw call.
  display::newRect({-50, 50}, 10, 10)->blendMode = BlendMode::Multiply;
  EXPECT_EQ(pixelAt(30, 50), RED);
  // One call for the four plates and one for the four icons, although the icons use two blends.
  EXPECT_EQ(renderer::drawCalls(), 2);

  display::newRect({30, 50}, 4, 4);
  EXPECT_EQ(pixelAt(30, 50), LIT);
  EXPECT_EQ(renderer::drawCalls(), 3);
}

TEST_F(Drawing, ACaptureHoldsTheStageUprightWithoutTheOverlay) {
  renderer::enableCaptures();
  const auto top = display::newRect({50, 25}, 100, 50);
  const auto dialog = display::overlay()->insert(coverScreen({0, 0, 1}));
  display::captureScreen();
  // The overlay's dialog still hides everything. Only after it and the original are gone does the
  // capture show, with its lit half on top.
  EXPECT_EQ(pixelAt(50, 25), BLUE);

  top->removeSelf();
  dialog->removeSelf();
  EXPECT_EQ(pixelAt(50, 25), LIT);
  EXPECT_EQ(pixelAt(50, 75), DARK);
}

TEST_F(Drawing, ARunThatDrawsNothingNeverStartsTheGraphicsDriver) {
  makeRef<Image>(threeFrameSheet(), 1);
  makeRef<Text>("Hello", TextStyle{});
  EXPECT_EQ(display::captureScreen()->width(), 100);
  step();
  // Captures were not enabled here, so even captureScreen() must not start the driver, though it
  // returns a node of full width.
  EXPECT_FALSE(render::isContextInUse());
}

TEST_F(Drawing, ANodeIsSavedAloneAtTheScreensResolution) {
  display::setPixelScale(2);
  const auto rect = display::newRect({95, 10}, 40, 20);
  rect->fillColor = {0, 1, 0};
  coverScreen(WHITE);
  ASSERT_TRUE(display::save(rect, assetPath("saved.jpg")));
  const Bitmap saved = bitmap::load(assetPath("saved.jpg")).value();
  EXPECT_EQ(saved.size(), (PixelSize{80, 40}));
  // The rect reaches from 75 to 115, past the screen's edge at 100. This pixel lies at about 114,
  // so the part off the screen is saved too, and the white cover is not.
  EXPECT_THAT(saved.at(78, 2), IsColour(0, 255, 0));
  EXPECT_FALSE(display::save(rect, assetPath("no/such/folder.jpg")));
}

TEST_F(Drawing, TheContentIsLetterboxedIntoTheMiddleOfAWindow) {
  const Bounds area = renderer::letterbox(500, 200);
  EXPECT_THAT(area.centre(), IsAt(250, 100));
  // The height limits the scale, so the square content takes 200 by 200 and leaves 150 on either
  // side.
  EXPECT_EQ(area.width(), 200);
  EXPECT_EQ(area.height(), 200);
}

}  // namespace
