/*
 * Builds a box of button rows that waits below the screen and slides up over a shade. The
 * constructor adds the shade first, so that it lies under the box, and then the rows, whose number
 * settles how far the box rises and how tall its backdrop must be. Buttons added later along the
 * top edge change neither. open() and close() move box and shade together, and the end of the
 * slide runs the caller's action.
 */
#include "screens/options/settings_panel.h"

#include <algorithm>

#include "core/support/animation.h"
#include "core/ui/modal.h"
#include "platform/display/display.h"
#include "screens/options/fan.h"
#include "state/records.h"

namespace {

constexpr double BOX_TOP = -MODAL_BOX_HEIGHT / 2;
constexpr double SCREEN_MARGIN = 50;
constexpr double BACKDROP_OVERHANG = 30;  // Keeps its rounded corners below the screen.

constexpr double ROW_STEP = 55;
constexpr Point COLUMN_TOP{4, BOX_TOP + 25};
constexpr double TEXT_OFFSET = 15;
constexpr double CORNER_OVERHANG = 18;
constexpr double DEVELOPER_SCALE = 0.5;
constexpr double DEVELOPER_DROP = 40;

constexpr double SLIDE_TIME = 250;
constexpr double SHADE_FADE_OUT_TIME = 200;

}  // namespace

SettingsPanel::SettingsPanel(std::vector<ButtonParams> rows) {
  shade_ = insert(support::newModalShade(OPTIONS_SHADE));
  shade_->alpha = 0;
  shade_->isHitTestable = true;

  notificationBox_ = insert(display::newGroup());
  notificationBox_->setPosition(
      {CONTENT_WIDTH / 2, CONTENT_HEIGHT + MODAL_BOX_WIDTH / 2 + SCREEN_MARGIN});
  // The rows go first: addBackdrop() reads restingY(), which counts rows_.
  addRows(std::move(rows));
  addBackdrop();
}

// The y of the box once it is open. It starts 55 per row plus two margins lower, so five rows lift
// it by 5 * 55 + 2 * 50 = 375.
double SettingsPanel::restingY() const {
  return MODAL_BOX_WIDTH / 2 + CONTENT_HEIGHT - ROW_STEP * static_cast<double>(rows_.size()) -
         SCREEN_MARGIN;
}

void SettingsPanel::addRows(std::vector<ButtonParams> rows) {
  const auto column = display::newGroup();
  for (ButtonParams& params : rows) {
    params.y = ROW_STEP * column->numChildren();
    params.iconScale = ICON_SCALE;
    params.textOffset = TEXT_OFFSET;
    rows_.push_back(column->insert(newButton(std::move(params))));
  }
  // Placed once rather than anchored, or the whole column would shift as a pressed row grows.
  const Bounds bounds = column->contentBounds();
  // Brings the column's measured middle and top edge onto COLUMN_TOP, wherever the buttons' own
  // origins lie.
  column->setPosition(COLUMN_TOP - Point{bounds.centre().x, bounds.yMin});
  notificationBox_->insert(column);
}

// Five or six rows are more than the picture holds, so it is stretched down to hold them all.
void SettingsPanel::addBackdrop() {
  const double heightOnScreen = CONTENT_HEIGHT - (restingY() + BOX_TOP);
  const double backdropHeight = std::max(MODAL_BOX_HEIGHT, heightOnScreen + BACKDROP_OVERHANG);
  const auto backdrop =
      notificationBox_->insert(support::newModalBox(MODAL_BOX_WIDTH, backdropHeight));
  // Half its height below BOX_TOP, so a taller backdrop grows downwards and its top edge stays
  // put. It then goes to the back, as the rows were inserted earlier and would be covered.
  backdrop->y = BOX_TOP + backdropHeight / 2;
  backdrop->toBack();
}

void SettingsPanel::addCornerButton(Corner corner, const Ref<Button>& button) {
  // The values of Corner, -1 and 1, serve as the sign of x. The button's outer edge ends 18 beyond
  // the side of the box and its top edge 18 above it.
  const double reach = (MODAL_BOX_WIDTH - button->width()) / 2 + CORNER_OVERHANG;
  button->setPosition(
      {reach * static_cast<int>(corner), BOX_TOP + button->height() / 2 - CORNER_OVERHANG});
  notificationBox_->insert(button);
}

void SettingsPanel::addDeveloperButton(double fromLeft, ButtonParams params) {
  params.scale = DEVELOPER_SCALE;
  params.textOffset = TEXT_OFFSET;
  const auto button = notificationBox_->insert(newButton(std::move(params)));
  button->setPosition(
      {fromLeft - MODAL_BOX_WIDTH / 2, BOX_TOP - button->height() + DEVELOPER_DROP});
}

void SettingsPanel::open(Action onOpen) {
  support::animate(shade_, {.alpha = 1, .time = SLIDE_TIME, .easing = easing::outCirc});
  support::animate(notificationBox_, {.y = restingY(),
                                      .time = SLIDE_TIME,
                                      .easing = easing::outCirc,
                                      .onComplete = std::move(onOpen)});
}

// The shade goes on swallowing touches: the screen beneath takes none until the fan is back.
void SettingsPanel::close(Action onClosed) {
  support::animate(shade_, {.alpha = 0, .time = SHADE_FADE_OUT_TIME});
  support::animate(notificationBox_, {.y = 2 * CONTENT_HEIGHT,
                                      .time = SLIDE_TIME,
                                      .easing = easing::inOutQuad,
                                      .onComplete = std::move(onClosed)});
}

void SettingsPanel::updateRows() {
  // Corner and developer buttons are not held in rows_, so they are not refreshed here.
  for (const Ref<Button>& row : rows_) row->buttonUpdate();
}
