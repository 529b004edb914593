/*
 * Plays sprite sequences step by step and compares the frames shown, the pixels drawn and the
 * number of times a sequence ended. The fixture owns one sprite and counts its ends, and play()
 * samples the frame once per frame's duration.
 */
#include "support/drawing_fixture.h"

namespace {

using Direction = SpriteSequence::Direction;
using testing::ElementsAre;

class Sprites : public DrawingTest {
 protected:
  Sprites() {
    // Each frame lasts two steps.
    const Ref<ImageSheet> sheet = threeFrameSheet();
    sheet->sequences = {{"loop", {3, 2, 1}, 100},
                        {"once", {1, 2, 3}, 100, 1},
                        {"bounce", {1, 2, 3}, 100, 1, Direction::Bounce}};
    sprite = makeRef<Sprite>(sheet, "loop");
    sprite->setEndListener([this](Sprite&) { ++ends; });
  }
  ~Sprites() override { sprite = nullptr; }

  // The first sample is taken after one whole frame, so a sequence appears from its second frame
  // on.
  std::vector<int> play(std::string_view sequence, int frames) {
    sprite->setSequence(sequence);
    sprite->play();
    std::vector<int> shown;
    for (int frame = 0; frame < frames; ++frame) {
      step(2);
      shown.push_back(sprite->frame());
    }
    return shown;
  }

  Ref<Sprite> sprite;
  int ends = 0;
};

TEST_F(Sprites, SelectingASequenceShowsItsFirstFrameWithoutPlaying) {
  play("once", 1);
  sprite->setSequence("loop");
  step(3);
  sprite->setPosition(CENTRE);
  // "loop" lists the sheet's frames backwards, so its first frame is the third picture, the blue
  // one. Three steps would have moved on a playing sprite.
  EXPECT_EQ(pixelAt(50, 50), BLUE);
}

TEST_F(Sprites, OnlyFiniteSequencesEnd) {
  EXPECT_THAT(play("loop", 5), ElementsAre(2, 3, 1, 2, 3));
  EXPECT_EQ(ends, 0);
  EXPECT_THAT(play("once", 3), ElementsAre(2, 3, 3));
  EXPECT_EQ(ends, 1);
  // A bounce runs 1, 2, 3, 2, 1 and then rests on 1, ending once.
  EXPECT_THAT(play("bounce", 7), ElementsAre(2, 3, 2, 1, 1, 1, 1));
  EXPECT_EQ(ends, 2);
}

TEST_F(Sprites, PlayAtTheirOwnSpeed) {
  sprite->timeScale = 0.5;
  EXPECT_THAT(play("loop", 4), ElementsAre(1, 2, 2, 3));
}

TEST_F(Sprites, MayReplayOrRemoveThemselvesAtTheEnd) {
  sprite->setEndListener([this](Sprite& ended) {
    if (++ends < 2) return ended.play();
    ended.removeSelf();
    sprite = nullptr;
  });
  EXPECT_THAT(play("once", 5), ElementsAre(2, 3, 1, 2, 3));
  // The second end falls within these steps. It clears the sprite, which play() still needed
  // above.
  step(10);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(display::liveNodeCount(), 0);
}

}  // namespace
