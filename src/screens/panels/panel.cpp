/*
 * Builds the two layers of the panel and moves them in and out. enterMap(), enterResults() and
 * enterPause() start with enter(), which clears what the last showing left behind and brings the
 * layers in, so whatever they add must come after that call. hide() sends the parts back to their
 * parked places for the next showing. A result takes a longer way: countScore() runs the number
 * up, and finishResult() offers a row of buttons. isShown_ guards both hide() and the button
 * callbacks.
 */
#include "screens/panels/panel.h"

#include "core/support/animation.h"
#include "core/text/localization.h"
#include "core/ui/modal.h"
#include "gameplay/menu_clouds.h"
#include "platform/display/display.h"
#include "screens/menu.h"
#include "state/game_values.h"
#include "state/records.h"

namespace {

constexpr double BOX_WIDTH = 283.5;
constexpr double BOX_HEIGHT = 295;
// The box hangs by its top edge, so with a height of 295 its bottom drops from 275 to 319, past
// the button row at 281.
constexpr double BOX_FIRST_Y = -20;
constexpr double BOX_LOWERED_Y = 24;  // Makes room for the buttons.
constexpr double BODY_PARKED_Y = -100;
constexpr double FRONT_PARKED_Y = -150;
constexpr double QUICK_SLIDE_TIME = 280;

constexpr double TITLE_Y = 14;
constexpr double TEXT_WIDTH = 250;

constexpr double DRAWER_OVERHANG = 48;
constexpr double DRAWER_RISE = 128;
constexpr double DRAWER_LABEL_Y = 48;
constexpr double DRAWER_SCORE_Y = 80;

// A row pairs a round button with a wide one.
constexpr double ROW_Y = 281;
constexpr double ROUND_BUTTON_X = 84;
constexpr double WIDE_BUTTON_X = 48;
constexpr double BUTTON_TEXT_OFFSET = 20;
constexpr double POP_TIME = 1000;
constexpr double POP_DELAY = 200;
constexpr double POP_START_SCALE = 0.1;

constexpr double COUNT_DELAY = 1100;
constexpr double COUNT_TIME_PER_DIGIT = 333;

Ref<Group> newLayer() {
  auto layer = display::newGroup();
  layer->x = CONTENT_WIDTH / 2;
  layer->alpha = 0;
  layer->isVisible = false;
  return layer;
}

void fadeIn(const Ref<Node>& part, double time) {
  part->isVisible = true;
  support::animate(part, {.alpha = 1, .time = time, .easing = easing::inOutQuad});
}

// Runs beside whatever else the part is doing.
void springTo(const Ref<Node>& part, double y, double time) {
  transition::to(part, {.y = y, .time = time, .easing = easing::outBack});
}

}  // namespace

Panel::Panel() : groupFront_(newLayer()), group_(newLayer()) {
  groupFront_->y = FRONT_PARKED_Y;
  mainGroup_ = addGroup(*group_, {0, BODY_PARKED_Y});

  background_ =
      mainGroup_->insert(display::newImageRect("images/infobox.png", BOX_WIDTH, BOX_HEIGHT));
  background_->anchorY = 0;
  background_->y = BOX_FIRST_Y;
  addDrawer();
}

void Panel::addDrawer() {
  scoresGroup_ = addGroup(*group_, {0, CONTENT_HEIGHT});
  const auto box =
      scoresGroup_->insert(support::newModalBox(CONTENT_WIDTH + DRAWER_OVERHANG, BOX_HEIGHT));
  box->y = BOX_HEIGHT / 2;

  addLabel(*scoresGroup_, DRAWER_LABEL_Y,
           {.textId = "result_your_highscore", .scale = fontScaleMedium});
  bestScoreText_ = addScoreText(*scoresGroup_, DRAWER_SCORE_Y);
}

// --- Coming and going ---

void Panel::enterMap(double bestScore) {
  enter();
  lowerBox();
  bestScoreText_->setText(formatText("%d", {bestScore}));
  setShown(scoresGroup_, true);
  springTo(scoresGroup_, CONTENT_HEIGHT - DRAWER_RISE, QUICK_SLIDE_TIME);
  // addButtonRows() must have run by now, because popIn() dereferences the row.
  popIn(closePlayRow_);
}

void Panel::enterResults() {
  enter();
  lowerBox();
}

void Panel::enterPause(double boxY) {
  enter();
  // A lowering still under way from an earlier showing would carry the box away from boxY.
  support::removeTransition(background_);
  background_->y = boxY;
}

void Panel::enter() {
  isShown_ = true;
  frameListener_ = events::onFrame([this] { enterFrame(); });
  transition::cancel(counter_);
  setShown(scoresGroup_, false);
  for (const auto& row : rows_) setShown(row, false);

  // Each call puts its part on top of the one before, which gives the order box, clouds, title.
  group_->toFront();
  objectiveClass::cloudsToFront();
  groupFront_->toFront();

  fadeIn(group_, FADE_TIME);
  fadeIn(groupFront_, FADE_TIME);
  // springTo() leaves other tweens running, so a slide begun by hide() has to go first, or both
  // would drive y.
  support::removeTransition(mainGroup_);
  springTo(mainGroup_, 0, FADE_TIME);
  springTo(groupFront_, 0, QUICK_SLIDE_TIME);
}

// hide() does not put the box back, so it starts from -20 the first time, from 24 after an earlier
// lowering, or from the height that enterPause() chose.
void Panel::lowerBox() {
  support::animate(background_,
                   {.y = BOX_LOWERED_Y, .time = FADE_TIME, .easing = easing::inOutQuad});
}

void Panel::hide(double time) {
  if (!isShown_) return;
  // Cleared before anything fades, so that a button pressed on the way out no longer reaches its
  // callback, and a second hide() returns at once.
  isShown_ = false;
  frameListener_.cancel();
  transition::cancel(counter_);
  onHide();

  support::animateThenHide(group_, {.alpha = 0, .time = time});
  support::animate(mainGroup_, {.y = BODY_PARKED_Y, .time = time});
  support::animate(scoresGroup_, {.y = CONTENT_HEIGHT, .time = time});
  support::animateThenHide(groupFront_, {.y = FRONT_PARKED_Y, .alpha = 0, .time = time});
}

// --- Buttons ---

void Panel::addButtonRows() {
  closePlayRow_ = addRow();
  addButton(*closePlayRow_,
            {.name = "close", .x = -ROUND_BUTTON_X, .icon = "icon_no", .color = ButtonColor::Blue},
            closeCallback);
  addButton(*closePlayRow_,
            {.name = "play",
             .x = WIDE_BUTTON_X,
             .text = getTranslation("level_play"),
             .icon = "icon_resume",
             .color = ButtonColor::Green},
            playCallback);

  mapRetryRow_ = addRow();
  addButton(*mapRetryRow_,
            {.name = "map",
             .x = -WIDE_BUTTON_X,
             .text = getTranslation("map"),
             .icon = "icon_map",
             .color = ButtonColor::Blue},
            mapCallback);
  addButton(
      *mapRetryRow_,
      {.name = "retry", .x = ROUND_BUTTON_X, .icon = "icon_retry", .color = ButtonColor::Green},
      restartCallback);
}

Ref<Group> Panel::addRow() { return rows_.emplace_back(addGroup(*mainGroup_, {0, ROW_Y})); }

// Each button sits in a holder, and it is the holder that pops in: a press on the way cannot
// freeze the button half-grown. `callback` is one of the panel's own, and is read when pressed.
void Panel::addButton(Group& row, ButtonParams params, const Action& callback) {
  // The holder takes over the x and the button stays at 0 inside it, so that it grows around its
  // own middle: the play button's holder stands at 48.
  params.group = addGroup(row, {std::exchange(params.x, 0), 0});
  params.textScale = fontScaleBig;
  params.textOffset = BUTTON_TEXT_OFFSET;
  params.menuCheck = true;
  // The lambda keeps a reference to the callback, not a copy. An owner can set the callback after
  // the panel is built, but the argument must live as long as the button.
  params.eventOnRelease = [this, &callback] {
    if (isShown_ && callback) return callback();
    // The press has closed the menu lock. With no callback to take over, or on a panel that is
    // leaving, it is reopened here, or the menu would stay locked.
    menu::menu_set_active();
  };
  newButton(std::move(params));
}

void Panel::popIn(const Ref<Group>& row) {
  row->alpha = 0;
  fadeIn(row, POP_TIME);
  for (const auto& holder : row->children()) {
    holder->setScale(POP_START_SCALE);
    holder->alpha = 0;
    support::animate(holder, {.scale = 1,
                              .alpha = 1,
                              .time = POP_TIME,
                              .delay = POP_DELAY,
                              .easing = easing::outElastic});
  }
}

// --- Results ---

void Panel::countScore(const Ref<GlyphString>& text, double extraTime, ValueTweenParams listeners) {
  // A score of 1250 has four digits, so it counts for 4 * 333 = 1332 ms plus extraTime, after a
  // wait of 1100 ms; a score of 0 still takes 333.
  const auto digits = static_cast<double>(formatText("%d", {gameValues.score}).size());
  text->setText("0");
  counter_ = support::animateCounter(text, {.value = gameValues.score,
                                            .time = digits * COUNT_TIME_PER_DIGIT + extraTime,
                                            .delay = COUNT_DELAY,
                                            .transition = easing::inOutQuad,
                                            .onStart = std::move(listeners.onStart),
                                            .onUpdate = std::move(listeners.onUpdate),
                                            .onComplete = std::move(listeners.onComplete)});
}

void Panel::finishResult(const Ref<Group>& row) {
  popIn(row);
  menu::menu_set_active();
  invokeIfSet(showResultCompleteCallback);
}

// --- Parts ---

Ref<GlyphString> Panel::addTitle(bmf_new::StringParams params) {
  params.font = font2;
  return addLabel(*groupFront_, TITLE_Y, std::move(params));
}

Ref<Group> Panel::addGroup(Group& parent, Point position) {
  auto group = parent.insert(display::newGroup());
  group->setPosition(position);
  return group;
}

Ref<GlyphString> Panel::addLabel(Group& parent, double y, bmf_new::StringParams params) {
  // Width and retranslation are set here over the caller's values; 250 leaves 16.75 free on either
  // side of the box.
  params.maxWidth = TEXT_WIDTH;
  params.retranslation = bmf_new::Retranslation::Static;
  auto label = parent.insert(bmf_new::newString(std::move(params)));
  label->y = y;
  return label;
}

Ref<GlyphString> Panel::addScoreText(Group& parent, double y) {
  auto text = parent.insert(bmf::newString(font_numbers, "0", WHITE, BlendMode::Add));
  text->setScale(fontScaleBigScore);
  text->y = y;
  return text;
}

void Panel::setShown(const Ref<Node>& part, bool isShown) {
  // A fade left running would overwrite the alpha set below.
  support::removeTransition(part);
  part->isVisible = isShown;
  part->alpha = isShown ? 1 : 0;
}
