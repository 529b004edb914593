// A full page of rows under a title bar.
#include "platform/display/display.h"
#include "platform/native/dialog.h"
#include "platform/native/native.h"
#include "platform/native/theme.h"
#include "platform/native/widgets.h"

namespace native {
namespace {

using theme::GAP;
using theme::PADDING;

constexpr double BAR_HEIGHT = 54;
constexpr double DONE_WIDTH = 64;
constexpr double DONE_HEIGHT = 32;
constexpr double ROW_HEIGHT = 36;
// Leaves 4 units between rows that are 36 high.
constexpr double ROW_PITCH = 40;
constexpr double ROW_RADIUS = 8;

// Puts a label against the left (anchor 0) or the right (anchor 1) end of a row.
Ref<Text> addCell(Group& row, const Ref<Text>& label, double anchor, double rowWidth, double room) {
  row.insert(label)->anchorX = anchor;
  // The row is centred on its origin, so this puts the label's outer end one GAP inside the row's
  // edge: at x = -140 or 140 when the row is 300 wide.
  label->x = (anchor - 0.5) * (rowWidth - 2 * GAP);
  theme::shrinkToFit(*label, room, ROW_HEIGHT);
  return label;
}

// A heading gets larger gold text and no box. The value is placed before the label, because the
// label may use whatever width the value leaves.
Ref<Group> newRow(const ListRow& entry, double width) {
  auto row = display::newGroup();
  if (!entry.isHeading) {
    row->insert(theme::newRoundedBox(width, ROW_HEIGHT, ROW_RADIUS,
                                     entry.isHighlighted ? theme::ACCENT : theme::CARD));
  }
  const double size = entry.isHeading ? theme::BUTTON_SIZE : theme::BODY_SIZE;
  double room = width - 2 * GAP;
  if (!entry.value.empty()) {
    const auto value = theme::newLabel(entry.value, size, theme::GOLD);
    // The value may take up to half the room. In a row 300 wide the room is 280; a value that ends
    // up 60 wide leaves 210 for the label, and an empty one leaves it all.
    room -= addCell(*row, value, 1, width, room / 2)->contentWidth() + GAP;
  }
  const Color ink = entry.isHeading ? theme::GOLD : theme::INK;
  addCell(*row, theme::newLabel(entry.label, size, ink), 0, width, room);
  return row;
}

Ref<Group> newTitleBar(const std::string& title, const std::string& doneLabel) {
  const double width = display::contentWidth();
  auto bar = display::newGroup();
  bar->setPosition({width / 2, BAR_HEIGHT / 2});
  bar->insert(display::newRect({}, width, BAR_HEIGHT))->fillColor = theme::CARD;
  bar->insert(display::newRect({0, BAR_HEIGHT / 2}, width, 1))->fillColor = theme::EDGE;
  // The row width passed is already 2 * GAP short, so the title starts 20 units from the screen's
  // left edge.
  addCell(*bar, theme::newLabel(title, theme::TITLE_SIZE, theme::INK), 0, width - 2 * GAP,
          width - DONE_WIDTH - 3 * PADDING);
  // Being a dialog button, it closes the page through the dialog stack. Its right edge stays one
  // GAP inside the screen.
  bar->insert(newDialogButton(1, doneLabel, DONE_WIDTH, DONE_HEIGHT))->x =
      (width - DONE_WIDTH) / 2 - GAP;
  return bar;
}

}  // namespace

void showList(const std::string& title, const std::vector<ListRow>& rows,
              const std::string& doneLabel) {
  // There is no listener, since closing is the one possible answer and nobody waits for it.
  auto page = openDialog(theme::PAGE, nullptr);
  auto list = page->insert(makeRef<ScrollView>());
  // Rows are placed by their centres: the first at 54 + 10 + 18 = 82, just clear of the bar, the
  // next at 122.
  Point place{display::contentWidth() / 2, BAR_HEIGHT + GAP + ROW_HEIGHT / 2};
  for (const ListRow& entry : rows) {
    list->content()->insert(newRow(entry, display::contentWidth() - 2 * GAP))->setPosition(place);
    place.y += ROW_PITCH;
  }
  // Inserted last, so that the rows pass beneath the bar when they scroll.
  page->insert(newTitleBar(title, doneLabel));
}

}  // namespace native
