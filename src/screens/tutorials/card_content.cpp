// Every card has a row of pictures at the top, perhaps a heading, and a few lines of text.

#include "screens/tutorials/card_content.h"

#include <fmt/format.h>

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "platform/display/display.h"
#include "platform/motion/timer.h"
#include "shop/megastore.h"
#include "sprites/sprite_definitions.h"

namespace tutorials {
namespace {

// Heights are measured from the centre of the box and grow downwards, so the pictures at -96 lie
// above the heading at -42, and the text follows below them.
constexpr double PICTURE_Y = -96;
constexpr double HEADING_Y = -42;
constexpr double TEXT_TOP = -36;
// Text starts 12 lower when a heading is present, to leave room for the big line at -42.
constexpr double TEXT_TOP_UNDER_HEADING = -24;
constexpr double TEXT_WIDTH = 256;

constexpr double PART_SPACING = 72;

constexpr Point CLOCK_POSITION{72, PICTURE_Y - 10};
constexpr double ARROWS_Y = PICTURE_Y + 24;
constexpr int ARROW_COUNT = 5;
constexpr double ARROW_SPACING = 14;
constexpr double ARROW_STAGGER = 100;

// Sets one scale for both axes and hands the inserted picture back. A caller that mirrors,
// stretches or turns it must do so on the result, since setting the scale again would undo a
// change made earlier.
template <class T>
Ref<T> place(Group& card, Ref<T> picture, double x, double scale = 1) {
  picture->setPosition({x, PICTURE_Y});
  picture->setScale(scale);
  return card.insert(std::move(picture));
}

// Takes text that is already translated, so values can be filled in first. `addLine` takes a key
// instead and leaves the lookup to the string.
void addText(Group& card, const std::string& text, double top = TEXT_TOP) {
  card.insert(bmf_new::newParsedString({.text = text,
                                        .maxWidth = TEXT_WIDTH,
                                        .align = bmf_new::Align::Centre,
                                        .translate = {0, top}}));
}

void addLine(Group& card, const char* key, Point position, double scale, double maxWidth) {
  card.insert(bmf_new::newString({.textId = key, .scale = scale, .maxWidth = maxWidth}))
      ->setPosition(position);
}

void pulseArrow(const Ref<Sprite>& arrow) {
  support::pulse(arrow, {.scale = 1.2, .time = 500, .easing = easing::inOutQuad},
                 {.scale = 0.8, .time = 250, .easing = easing::inOutQuad});
}

// The way that the clock's moon moves: back as time is won, and on as it is lost.
enum class TimeFlow { Gained = -1, Lost = 1 };

void addClock(Group& card, TimeFlow flow) {
  card.insert(sprites::newSprite(menu_SS, "tut_time"))->setPosition(CLOCK_POSITION);
  // The sign of the flow reverses the row. With Gained the step is -14, so the arrows run from x
  // 100 down to 44; with Lost they run from 44 up to 100. Subtracting 2, half of the count less
  // one, keeps the row centred on the clock's x of 72 either way.
  const double step = ARROW_SPACING * static_cast<int>(flow);
  for (int index = 0; index < ARROW_COUNT; ++index) {
    const auto arrow = card.insert(sprites::newSprite(menu_SS, "small_arrow"));
    arrow->setPosition({CLOCK_POSITION.x + step * (index - (ARROW_COUNT - 1) / 2.0), ARROWS_Y});
    arrow->rotation = flow == TimeFlow::Gained ? 180 : 0;
    // Delays of 100, 200 and so on up to 500 start the pulses one after another, so a wave travels
    // along the row in the direction of the flow.
    timer::performWithDelay(ARROW_STAGGER * (index + 1), [arrow] { pulseArrow(arrow); });
  }
}

// Draws the numbered parts of a set side by side, each with its own glow on top. The frame names
// are the part's name followed by 1, 2, 3, placed at x -72, 0 and 72.
void addParts(Group& card, const char* part, const char* glow,
              const std::array<double, PARTS_IN_SET>& glowScales) {
  int number = 1;
  for (const double glowScale : glowScales) {
    // Must be worked out before the next statement, which raises `number` while it builds the
    // frame name.
    const double x = PART_SPACING * (number - 2);
    place(card, sprites::newAnimation(bonuses_SS, fmt::format("{}{}", part, number++)), x);
    place(card, sprites::newEffect(glow), x, glowScale);
  }
}

void addItem(Group& card, const Ref<Group>& icon, const char* headingKey, const std::string& text) {
  place(card, icon, 0);
  addLine(card, headingKey, {0, HEADING_Y}, fontScaleBig, TEXT_WIDTH);
  addText(card, text, TEXT_TOP_UNDER_HEADING);
}

void drawStore(Group& card) {
  constexpr double TITLE_X = 34;
  constexpr double TITLE_WIDTH = 160;
  const auto icon = place(card, sprites::newSprite(menu_SS, "icon_shop"), -82, 1.5);
  // Negating the scale set by `place` mirrors the icon and keeps its size, giving -1.5 across and
  // 1.5 down.
  icon->xScale = -icon->xScale;
  addLine(card, "tutorial_store_label_line1", {TITLE_X, PICTURE_Y - 13}, fontScaleNormal,
          TITLE_WIDTH);
  addLine(card, "tutorial_store_label_line2", {TITLE_X, PICTURE_Y + 11}, fontScaleBig, TITLE_WIDTH);
  addText(card, getTranslation("tutorial_store_text"));
}

void drawMagnet(Group& card) {
  addParts(card, "magnet", "magnet_effect", {1.5, 1.5, 1.5});
  addText(card, getTranslation("tutorial_magnet_text"));
}

void drawSaving(Group& card) {
  addParts(card, "saving", "savingstar_effect", {0.9, 1.2, 1.5});
  addText(card, getTranslation("tutorial_savingstar_text"));
}

void drawComet(Group& card) {
  const auto comet = place(card, sprites::newEffect("comet_effect"), -56);
  // The stretch differs by axis, which `place` can't express, so it replaces the default scale of
  // 1 here.
  comet->xScale = 1.8;
  comet->yScale = 2.8;
  comet->rotation = -90;
  addClock(card, TimeFlow::Gained);
  addText(card, getTranslation("tutorial_comet_text"));
}

void drawPlasma(Group& card) {
  place(card, sprites::newAnimation(bonuses_SS, "plasma"), -96, 2);
  // On its side, the pause icon is an equals sign.
  place(card, sprites::newSprite(menu_SS, "icon_pause"), -58, 0.6)->rotation = 90;
  // Gives this star a frame of its own, while the next one is left where a new animation begins,
  // so the pair need not look identical.
  place(card, sprites::newAnimation(bonuses_SS, "star"), -30)->setFrame(10);
  place(card, sprites::newAnimation(bonuses_SS, "star"), -6);
  addClock(card, TimeFlow::Lost);
  addText(card, getTranslation("tutorial_plasma_text"));
}

void drawUpgrade(Group& card) {
  addItem(card, megastore::createUpgradeSampleIcon(), "tutorial_upgrade_label",
          getTranslation("tutorial_upgrade_line1"));
}

void drawReborn(Group& card) {
  addItem(card, megastore::createRebornSampleIcon(), "tutorial_reborn_label",
          formatText(getTranslation("tutorial_reborn_text"), {gameParams.rebornTutorialBonus}));
}

// In the order of `TutorialKind`.
constexpr std::array DRAWINGS{drawStore,  drawMagnet,  drawSaving, drawComet,
                              drawPlasma, drawUpgrade, drawReborn};
// Compares only the counts. A kind added without a drawing fails to compile, but two drawings in
// the wrong order still compile and show the wrong card.
static_assert(DRAWINGS.size() == ENUM_TEXTS<TutorialKind>.size());

}  // namespace

Ref<Group> newCardContent(TutorialKind kind) {
  auto content = display::newGroup();
  // The enumerator's value is the index into the table; `at` throws for a value outside it.
  DRAWINGS.at(static_cast<std::size_t>(kind))(*content);
  return content;
}

}  // namespace tutorials
