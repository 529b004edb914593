/*
 * Builds the panel and its separate awning bar, brings both in and out, and switches between the
 * tabs' lists. The constructor makes a list and a label for each tab and then selects one through
 * showScrollTable(), the same path a released label takes. That method hands the visible list to
 * scroller_, which gets its touches from the panel's picture and a call on each frame between
 * show() and hide(). The chosen tab is kept in gameValues.storeTab, so it outlasts the panel.
 */
#include "shop/store/store_panel.h"

#include <fmt/format.h>

#include "core/config.h"
#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/ui/press_feedback.h"
#include "platform/display/display.h"
#include "screens/menu.h"
#include "sprites/sprite_definitions.h"

namespace megastore {
namespace {

constexpr double PANEL_HEIGHTS = 1.25;  // Of the screen, so that its ends never show.
constexpr double FOLDED_SCALE = 0.5;

constexpr Point AWNING_SIZE{384, 62};
constexpr double LABEL_Y = 16;
constexpr double LABEL_SPACING = 100;
constexpr double LABEL_WIDTH = 92;
constexpr double LABEL_TOUCH_HEIGHT = 44;
constexpr double UNDERLINE_Y = 29;
constexpr double BAR_HIDDEN_Y = -16;

constexpr double FADE_TIME = 250;
constexpr double BAR_DELAY = 140;
constexpr double PANEL_DELAY = 150;

}  // namespace

StorePanel::StorePanel() {
  const auto picture = insert(display::newImageRect("images/infobox.png", STORE_PANEL_WIDTH,
                                                    PANEL_HEIGHTS * CONTENT_HEIGHT));
  picture->y = CONTENT_HEIGHT / 2;
  picture->setTouchListener([this](const TouchEvent& event) {
    scroller_.onTouch(event);
    return true;
  });

  tabBar_ = display::newGroup();
  x = tabBar_->x = CONTENT_WIDTH / 2;
  tabBar_->insert(display::newImageRect("images/store_awning.png", AWNING_SIZE.x, AWNING_SIZE.y))
      ->anchorY = 0;
  underline_ = tabBar_->insert(sprites::newSprite(menu_SS, "underline"));
  underline_->fillColor = BLACK;
  underline_->y = UNDERLINE_Y;

  // The paid edition has no diamonds to earn.
  const double labelX = isPaidVersion ? -LABEL_SPACING / 2 : 0;
  // The labels stay centred on the bar: at -100, 0 and 100 with three tabs, and at -50 and 50 with
  // two, since labelX is then -50.
  if (!isPaidVersion) addTab(StoreTab::Diamonds, labelX - LABEL_SPACING);
  addTab(StoreTab::Powerups, labelX);
  addTab(StoreTab::Characters, labelX + LABEL_SPACING);

  const std::optional<StoreTab> last = gameValues.storeTab;
  // The remembered tab may be unset or have no list, as Diamonds has none in the paid edition, and
  // showScrollTable() needs one that exists. The fallback is the lowest StoreTab in the map.
  showScrollTable(last && tabs_.contains(*last) ? *last : tabs_.begin()->first);
}

void StorePanel::show() {
  tabBar_->toFront();
  tabBar_->y = BAR_HIDDEN_Y;
  alpha = tabBar_->alpha = 0;
  xScale = FOLDED_SCALE;
  support::animate(tabBar_, {.y = 0, .alpha = 1, .time = FADE_TIME, .delay = BAR_DELAY});
  // The panel finishes last, at 150 + 250 = 400 against 390 for the bar, so its end is the one
  // that opens the input lock.
  support::animate(this, {.xScale = 1,
                          .alpha = 1,
                          .time = FADE_TIME,
                          .delay = PANEL_DELAY,
                          .onComplete = menu::menu_set_active});
  frame_ = events::onFrame([this] { scroller_.onFrame(); });
}

void StorePanel::hide() {
  frame_.cancel();
  // The bar is not a child of the panel, so it has to be removed by itself.
  support::animateThenRemove(
      tabBar_, {.y = BAR_HIDDEN_Y, .alpha = 0, .time = FADE_TIME, .delay = BAR_DELAY});
  support::animateThenRemove(
      this, {.xScale = FOLDED_SCALE, .alpha = 0, .time = FADE_TIME, .delay = PANEL_DELAY});
}

void StorePanel::refresh() {
  // Hidden lists are refreshed too, because showScrollTable() only changes which one is visible.
  for (const auto& [id, tab] : tabs_) tab.list->refresh();
}

void StorePanel::addTab(StoreTab tab, double labelX) {
  const auto list = insert(makeRef<StoreList>(tab));
  list->y = LIST_TOP_MARGIN;
  tabs_[tab] = {list, labelX};
  addLabel(tab, labelX);
}

void StorePanel::addLabel(StoreTab tab, double labelX) {
  const int number = static_cast<int>(tab);
  const auto label = tabBar_->insert(display::newGroup());
  label->setPosition({labelX, LABEL_Y});

  const auto touchArea = label->insert(display::newRect({}, LABEL_WIDTH, LABEL_TOUCH_HEIGHT));
  // Unseen but still touchable, it gives each label an area 92 wide, so neighbours 100 apart keep
  // a gap of 8.
  touchArea->isVisible = false;
  touchArea->isHitTestable = true;
  label->insert(bmf_new::newString({.textId = fmt::format("store_tab{}_label", number),
                                    .font = font2,
                                    .scale = fontScaleNormal,
                                    .maxWidth = LABEL_WIDTH}));

  // Evaluated against the current state, so the label of the tab already shown does not respond.
  const auto isEnabled = [tab](const TouchEvent&) {
    return menu::isMenuActive() && gameValues.storeTab != tab;
  };
  support::makePressable(label,
                         {.name = fmt::format("tab.{}", number),
                          .isEnabled = isEnabled,
                          .onRelease = [panel = Ref(this), tab] { panel->showScrollTable(tab); }});
}

void StorePanel::showScrollTable(StoreTab tab) {
  for (const auto& [id, other] : tabs_) other.list->isVisible = id == tab;
  const Tab& shown = tabs_.at(tab);
  underline_->x = shown.labelX;
  scroller_.setList(shown.list, shown.list->length());
  gameValues.storeTab = tab;
}

}  // namespace megastore
