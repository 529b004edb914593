// The developer's short cut to any level: a grid of buttons, each of which starts a profile there.

#include "gameplay/items.h"
#include "platform/native/widgets.h"
#include "screens/menu.h"
#include "world/level_definitions.h"

namespace gameSupport {
namespace {

constexpr int COLUMNS = 6;
constexpr double CELL = 45;
constexpr double TOP_MARGIN = 40;
constexpr double BUTTON_SIZE = 42;
constexpr double FONT_SIZE = 12;

}  // namespace

void event_resetProfileButton() {
  const auto picker = makeRef<native::ScrollView>();
  for (int level = 1; level <= levelParams.levels.size(); ++level) {
    const std::string label = std::to_string(level);
    const Ref<Group> button = picker->content()->insert(
        native::newButton(label, BUTTON_SIZE, BUTTON_SIZE, FONT_SIZE, [picker, level] {
          picker->removeSelf();
          menu::lf_resetProfile(level);
        }));
    const int column = (level - 1) % COLUMNS;
    const int row = (level - 1) / COLUMNS;
    button->setPosition({CELL * (column + 1), TOP_MARGIN + CELL * (row + 0.5)});
    button->controlName = "pick." + label;
  }
}

}  // namespace gameSupport
