/*
 * Keeps a stack of modal dialogs and builds the cards shown in them. Each dialog enters through
 * `openDialog`, which hides the one beneath, and leaves through `dismissDialog`, which shows the
 * new top again. Buttons and the back key go through `closeTopmost`, which dismisses first and
 * delivers the answer afterwards from a timer. Keys arrive at `takeKey`, which passes them on to
 * text editing when the stack is empty.
 */
#include "platform/native/dialog.h"

#include <fmt/format.h>

#include "platform/display/display.h"
#include "platform/display/screen.h"
#include "platform/motion/timer.h"
#include "platform/native/native.h"
#include "platform/native/system_input.h"
#include "platform/native/theme.h"
#include "platform/native/widgets.h"

namespace native {
namespace {

using theme::GAP;
using theme::PADDING;

constexpr Color DIMMED = Color::grey(0, 0.62);
constexpr double CORNER_RADIUS = 16;
constexpr double BUTTON_HEIGHT = 38;
constexpr double POP_SCALE = 0.9;
constexpr double POP_TIME = 180;

struct OpenDialog {
  Ref<Group> view;
  DialogListener onClose;
};

// Oldest first. The last entry is the visible one, and the one that an answer closes.
constinit ModuleState<std::vector<OpenDialog>> dialogs;

void closeTopmost(std::optional<int> button) {
  if (dialogs->empty()) return;
  // A copy, because dismissing erases the entry that holds the listener.
  const OpenDialog closed = dialogs->back();
  dismissDialog(closed.view);
  if (!closed.onClose) return;
  // By the time the listener runs, its dialog is off the stack, so it may open another one at
  // once.
  timer::performWithDelay(0, [onClose = closed.onClose, button] { onClose(button); });
}

// Lays nodes out one under another, from the origin down.
struct Column {
  Ref<Group> group = display::newGroup();
  double height = 0;

  void add(const Ref<Node>& node) {
    // The gap goes between nodes, not above the first. Nodes 20 and 30 high are centred at 10 and
    // 45, and the column ends 60 high.
    if (height > 0) height += GAP;
    group->insert(node)->setPosition({0, height + node->contentHeight() / 2});
    height += node->contentHeight();
  }
};

// Two buttons share a row; any other number is stacked.
void addButtons(Column& column, const std::vector<std::string>& labels) {
  const bool isRow = labels.size() == 2;
  const double width = isRow ? (CARD_CONTENT_WIDTH - GAP) / 2 : CARD_CONTENT_WIDTH;
  auto buttons = display::newGroup();
  int index = 0;
  for (const std::string& label : labels) {
    // Counts places from the middle, so the group stays centred on its origin: -0.5 and 0.5 for
    // two buttons, -1, 0 and 1 for three. In a row each button is 115 wide and sits at x = -62.5
    // or 62.5.
    const double place = index - static_cast<double>(labels.size() - 1) / 2;
    buttons->insert(newDialogButton(++index, label, width, BUTTON_HEIGHT))
        ->setPosition(isRow ? Point{place * (width + GAP), 0}
                            : Point{0, place * (BUTTON_HEIGHT + GAP)});
  }
  // `add` puts a GAP of 10 before the buttons; the 6 added here widens that to the full PADDING of
  // 16.
  column.height += PADDING - GAP;
  column.add(buttons);
}

Column layOut(const Card& card) {
  Column column;
  const auto addText = [&](const std::string& text, double size, Color color) {
    if (!text.empty()) column.add(theme::newLabel(text, size, color, CARD_CONTENT_WIDTH));
  };
  addText(card.title, theme::TITLE_SIZE, theme::INK);
  if (card.picture) column.add(card.picture);
  addText(card.message, theme::BODY_SIZE, theme::SOFT_INK);
  addButtons(column, card.buttons);
  return column;
}

}  // namespace

Ref<Group> openDialog(Color backdrop, DialogListener onClose) {
  // Must come before the push, while the last entry is still the dialog to be covered.
  if (!dialogs->empty()) dialogs->back().view->isVisible = false;
  auto view = display::overlay()->insert(display::newGroup());
  view->insert(display::newRect(display::contentCentre(), display::contentWidth(),
                                display::contentHeight()))
      ->fillColor = backdrop;
  // The game must still hear that the fingers it was following are gone.
  view->setTouchListener(
      [](const TouchEvent& event) { return event.phase != TouchEvent::Phase::Cancelled; });
  // Taps that no button has taken stop here instead of reaching the stage.
  view->setTapListener([](const TapEvent&) { return true; });
  dialogs->push_back({view, std::move(onClose)});
  return view;
}

// The button answers for whichever dialog is topmost when it is released, not for a particular
// view. That holds because covered dialogs are invisible.
Ref<Group> newDialogButton(int number, const std::string& label, double width, double height) {
  auto button =
      newButton(label, width, height, theme::BUTTON_SIZE, [number] { closeTopmost(number); });
  button->controlName = fmt::format("native.{}", number);
  return button;
}

Ref<Group> showCard(const Card& card, DialogListener onClose) {
  // The contents are laid out first, since the card's height follows from theirs.
  const Column column = layOut(card);
  const double width = CARD_CONTENT_WIDTH + 2 * PADDING;
  const double height = column.height + 2 * PADDING;

  auto view = openDialog(DIMMED, std::move(onClose));
  auto panel = view->insert(display::newGroup());
  // Two units larger than the card drawn over it, which leaves a border one unit wide on each
  // side.
  panel->insert(theme::newRoundedBox(width + 2, height + 2, CORNER_RADIUS + 1, theme::EDGE));
  panel->insert(theme::newRoundedBox(width, height, CORNER_RADIUS, theme::CARD));
  // The column grows down from its origin, so it is raised by half its height to centre it on the
  // panel.
  panel->insert(column.group)->y = -column.height / 2;
  panel->setPosition(display::contentCentre());
  theme::shrinkToFit(*panel, display::contentWidth() - GAP, display::contentHeight() - GAP);

  // Read after the fitting, so that the pop ends at the fitted size: a panel shrunk to 0.8 starts
  // at 0.72 and returns to 0.8.
  const double fullScale = panel->xScale;
  panel->setScale(fullScale * POP_SCALE);
  transition::to(panel, {.scale = fullScale, .time = POP_TIME, .easing = easing::outBack});
  return view;
}

// Finds the dialog by its view, so one lower in the stack can be dismissed too. Its listener is
// dropped uncalled, and a second call for the same view does nothing.
void dismissDialog(const Ref<Group>& view) {
  if (std::erase_if(*dialogs, [&](const OpenDialog& open) { return open.view == view; }) == 0)
    return;
  view->removeSelf();
  if (!dialogs->empty()) dialogs->back().view->isVisible = true;
}

// An empty list of buttons becomes a single "OK", so that the alert can be closed by touch.
void showAlert(const std::string& title, const std::string& message,
               const std::vector<std::string>& buttons, DialogListener onClose) {
  showCard({.title = title,
            .message = message,
            .buttons = buttons.empty() ? std::vector<std::string>{"OK"} : buttons},
           std::move(onClose));
}

bool isDialogOpen() { return !dialogs->empty(); }

// An open dialog swallows every key, though "back" is the one it acts on, closing with an absent
// answer. Without a dialog, the delete key counts as used if a text box has the keyboard, and
// other keys go to the game.
bool takeKey(const std::string& name) {
  if (!isDialogOpen()) return name == DELETE_KEY && deleteCharacter();
  if (name == "back") closeTopmost(std::nullopt);
  return true;
}

}  // namespace native
