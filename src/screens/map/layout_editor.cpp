/*
 * Lays draggable handles over every level and sector point of the map and writes each drag
 * straight back into the shared layout. The handles live in a hidden group on the map that the
 * lock button shows or hides, while the two buttons sit in the view's outer group. After each move
 * the listener is told whether the drag is still going on, so that its owner can redraw. The
 * export button encodes whatever the layout holds at that moment.
 */
#include "screens/map/layout_editor.h"

#include "core/config.h"
#include "core/log.h"
#include "core/text/bmf_new.h"
#include "core/ui/press_feedback.h"
#include "platform/display/display.h"
#include "platform/native/native.h"
#include "platform/storage/files.h"
#include "sprites/sprite_definitions.h"
#include "world/level_definitions.h"
#include "world/map_icon.h"

namespace {

constexpr double BUTTON_OFFSET = 13;
constexpr double BUTTON_SIZE = 22;
constexpr Color MAP_AREA{1, 0, 0, 0.15};
constexpr Color UNSEEN = Color::grey(0, 0);
constexpr double MARKER_ALPHA = 0.5;
constexpr char EXPORT_FILE[] = "map.json";

}  // namespace

LayoutEditor::LayoutEditor(const MapView& view, MapLayout& layout, ChangeListener onChange)
    : layout_(layout),
      onChange_(std::move(onChange)),
      editModeGroup_(view.mapGroup->insert(display::newGroup())) {
  editModeGroup_->controlName = "editor.handles";
  editModeGroup_->isVisible = false;
  addHandles();
  addButtons(*view.group);
}

void LayoutEditor::addButtons(Group& screen) {
  const Point middle{CONTENT_WIDTH / 2, CONTENT_HEIGHT - BUTTON_OFFSET};

  const auto lock = screen.insert(sprites::newSprite(menu_SS, "lock_on"));
  lock->setPosition(middle - Point{BUTTON_OFFSET, 0});
  const auto toggle = [lock, handles = editModeGroup_] {
    handles->isVisible = !handles->isVisible;
    lock->setSequence(handles->isVisible ? "lock_off" : "lock_on");
  };
  support::makePressable(lock, {.name = "editor.lock", .onRelease = toggle});

  const auto send =
      screen.insert(display::newImageRect("images/debug_export.png", BUTTON_SIZE, BUTTON_SIZE));
  send->setPosition(middle + Point{BUTTON_OFFSET, 0});
  support::makePressable(send, {.name = "editor.export", .onRelease = [this] { exportLayout(); }});
}

void LayoutEditor::addHandles() {
  const Point size{layout_.mapWidth, layout_.mapHeight};
  // The rectangle is placed by its centre, so half the size makes it cover the map from the origin
  // to the far corner.
  editModeGroup_->insert(display::newRect(size / 2, size.x, size.y))->fillColor = MAP_AREA;

  // Both loops pass references to the stored points, not copies, since a drag writes through them.
  // The lists must not grow or be replaced while the handles exist.
  for (Point& level : layout_.levels) addHandle(level, UNSEEN);
  for (int sector = 1; sector <= layout_.sectors.size(); ++sector) {
    const auto marker =
        addHandle(layout_.sectors[sector], levelParams.getSectorObjectiveColor(sector));
    marker->alpha = MARKER_ALPHA;
    marker->insert(bmf_new::newString({.text = std::to_string(sector), .font = font_numbers}));
  }
}

Ref<Group> LayoutEditor::addHandle(Point& point, Color color) {
  auto handle = editModeGroup_->insert(display::newGroup());
  handle->setPosition(point);
  handle->setTouchListener([this, &point](const TouchEvent& event) { return drag(event, point); });

  const auto disc = handle->insert(display::newCircle({}, MapIcon::radius));
  disc->fillColor = color;
  // The level discs have zero alpha, so they must be marked hit-testable to receive touches.
  disc->isHitTestable = true;
  return handle;
}

// Works in the handle group's coordinates, so the map's pan and zoom drop out. With a point at
// (100, 100) gripped at (110, 95), grip_ is (-10, 5); a finger at (150, 95) then moves the point
// to (140, 100), without a jump at the start.
bool LayoutEditor::drag(const TouchEvent& event, Point& point) {
  const Point finger = editModeGroup_->contentToLocal(event.position());
  if (event.phase == TouchEvent::Phase::Began) {
    grip_ = point - finger;
    events::setFocus(event.target);
    return true;
  }
  // Without this check, a finger that slides onto a handle from elsewhere would drag it.
  if (events::focus() != event.target) return false;

  point = finger + grip_;
  event.target->setPosition(point);
  const bool isDragging = event.phase == TouchEvent::Phase::Moved;
  // Any phase other than Began or Moved ends the drag, so a cancelled touch gives up the focus
  // too.
  if (!isDragging) events::setFocus(nullptr);
  onChange_(isDragging);
  return true;
}

void LayoutEditor::exportLayout() const {
  const std::string text = encodeMapLayout(layout_);
  const std::string path = files::pathFor(EXPORT_FILE, files::Directory::Temporary);

  if (!files::write(path, text)) {
    G_log->error("write error!");
  } else if (isSimulator) {
    G_log->add("MAP DATA - copy to 'data/map.json'");
    G_log->add(text);
  } else {
    native::showMailForm({.subject = EXPORT_FILE, .body = text, .attachmentPath = path});
  }
}
