/*
 * Lists leaderboard places in one of two forms: two tabs with the game service's boards, or a
 * single local list. refresh() settles which form is visible, and choose() which of the two
 * boards. That choice is kept in gameValues, outside the table, so it outlasts a refresh and other
 * code can read it. The update methods refill a tab's list and leave visibility alone. Tabs and
 * their lists share serviceGroup_, so one flag shows or hides them together.
 */
#include "screens/panels/leaderboard_table.h"

#include <algorithm>

#include "core/config.h"
#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "core/ui/modal.h"
#include "core/ui/press_feedback.h"
#include "online/gamecenter.h"
#include "platform/display/display.h"
#include "screens/panels/leaderboard_rows.h"
#include "sprites/sprite_definitions.h"

namespace {

constexpr double TAB_X = 62;
constexpr double TAB_Y = -8;
constexpr double TAB_WIDTH = 118;
constexpr double TAB_HEIGHT = 24;
constexpr double TAB_PLATE_ALPHA = 0.1;
constexpr double TICK_SIZE = 24;

constexpr double FIRST_ROW_Y = 14;
constexpr double ROW_HEIGHT = 17;
constexpr double LEFT_EDGE = -120;
constexpr double RIGHT_EDGE = 112;
constexpr double NAME_GAP = 10;
constexpr double TABLE_WIDTH = 246;
constexpr Color STRIPE = Color::grey(0, 0.3);

// Names come from outside, so they are drawn as plain text in the system's font.
Ref<Text> newCell(std::string_view text, double anchorX) {
  auto cell = makeRef<Text>(text, TextStyle{.size = systemFontSize + 1});
  cell->setScale(fontScaleSmall);
  cell->anchorX = anchorX;
  return cell;
}

// Works in two passes, because the widest rank label must be known before the names can line up
// behind it. Ranks and scores are anchored at their right edge, names at their left.
void fillList(const Ref<Group>& list, const std::vector<LeaderboardRow>& rows) {
  support::removeChildrens(list);

  std::vector<Ref<Text>> ranks;
  double rankEdge = LEFT_EDGE;
  for (const LeaderboardRow& row : rows) {
    ranks.push_back(newCell(formatText(" %d.", {row.rank}), 1));
    rankEdge = std::max(rankEdge, LEFT_EDGE + ranks.back()->contentWidth());
  }

  for (std::size_t index = 0; index < rows.size(); ++index) {
    const auto name = newCell(rows[index].name + " ", 0);
    const auto score = newCell(formatText(" %d", {rows[index].score}), 1);
    // With rankEdge at -100 and a score 40 wide, the room is 112 - 40 + 100 - 10 = 162, and a name
    // 200 wide is narrowed to 0.81 of that, its height unchanged. Without the test on room, a very
    // wide score would lead to a zero or negative scale.
    const double room = RIGHT_EDGE - score->contentWidth() - rankEdge - NAME_GAP;
    if (room > 0 && name->contentWidth() > room) name->xScale *= room / name->contentWidth();

    const double y = FIRST_ROW_Y + ROW_HEIGHT * static_cast<double>(index);
    list->insert(ranks[index])->setPosition({rankEdge, y});
    list->insert(name)->setPosition({rankEdge + NAME_GAP, y});
    list->insert(score)->setPosition({RIGHT_EDGE, y});
  }
}

bool fillFromBoard(const Ref<Group>& list, const gamecenter::Board* board) {
  // A board that is not loaded leaves the list as it was.
  if (board) fillList(list, leaderboardRows(*board));
  return board != nullptr;
}

}  // namespace

LeaderboardTable::LeaderboardTable() {
  // The order counts: the stripes come first to lie beneath the texts, and serviceGroup_ must
  // exist before addTab() inserts into it.
  addStripes();
  addTouchArea();
  localList_ = insert(display::newGroup());
  serviceGroup_ = insert(display::newGroup());
  friends_ = addTab(LeaderboardFilter::Friends, "board.friends", "leaderboard_friends", -TAB_X);
  global_ = addTab(LeaderboardFilter::All, "board.all", "leaderboard_all", TAB_X);
}

void LeaderboardTable::refresh() {
  serviceGroup_->isVisible = gamecenter::loggedIntoGC() && refreshServiceLists();
  localList_->isVisible = !serviceGroup_->isVisible;
  if (localList_->isVisible) fillList(localList_, localLeaderboardRows());
}

bool LeaderboardTable::updateGlobalHighscores() {
  return fillFromBoard(global_.list, gamecenter::getGlobalHighscoresInfinity());
}

bool LeaderboardTable::updateFriendHighscores() {
  return fillFromBoard(friends_.list, gamecenter::getFriendHighscoresInfinity());
}

// Every other row is shaded, to lead the eye from a name to its score.
void LeaderboardTable::addStripes() {
  for (int row = 0; row < LEADERBOARD_ROWS; row += 2) {
    const auto stripe = insert(
        support::newImageRectFromSprite(menu_SS, "line_background2x", TABLE_WIDTH, ROW_HEIGHT));
    stripe->fillColor = STRIPE;
    stripe->y = FIRST_ROW_Y + ROW_HEIGHT * row;
  }
}

// A tap on a list of the game service's opens that service's own screen.
void LeaderboardTable::addTouchArea() {
  // The middle of the third row: 14 + 17 * 4 / 2 = 48. The area is 85 high, so it spans 5.5 to
  // 90.5 and begins just below the tabs, which end at 4.
  const Point centre{0, FIRST_ROW_Y + ROW_HEIGHT * (LEADERBOARD_ROWS - 1) / 2};
  const auto area = insert(display::newRect(centre, TABLE_WIDTH, ROW_HEIGHT * LEADERBOARD_ROWS));
  area->controlName = "board";
  // Not drawn, yet still touchable through isHitTestable. Over the local list it takes taps too,
  // but does nothing with them.
  area->isVisible = false;
  area->isHitTestable = true;
  support::swallowTouches(area);
  area->setTapListener([this](const TapEvent&) {
    if (serviceGroup_->isVisible) gamecenter::showLeaderboards();
    return true;
  });
}

LeaderboardTable::Tab LeaderboardTable::addTab(LeaderboardFilter filter, std::string name,
                                               std::string textId, double x) {
  const auto button = serviceGroup_->insert(display::newGroup());
  button->setPosition({x, TAB_Y});
  support::swallowTouches(button);
  support::makePressable(
      button, {.name = std::move(name), .onRelease = [this, filter] { choose(filter); }});

  const auto plate = button->insert(
      support::newImageRectFromSprite(menu_SS, "line_background2x", TAB_WIDTH, TAB_HEIGHT));
  plate->alpha = TAB_PLATE_ALPHA;

  // The tick fills the left end of the plate, from -59 to -35. A label of the full 82, centred at
  // 12, ends 6 short of both the tick and the right edge.
  const auto label = button->insert(bmf_new::newString({.textId = std::move(textId),
                                                        .scale = fontScaleNormal,
                                                        .maxWidth = TAB_WIDTH - 1.5 * TICK_SIZE}));
  label->x = TICK_SIZE / 2;

  const auto tick = button->insert(sprites::newSprite(menu_SS, "icon_default"));
  tick->setScale(TICK_SIZE / tick->width());
  tick->x = (TICK_SIZE - TAB_WIDTH) / 2;
  // The list goes into serviceGroup_ rather than the button, so neither the tab's offset nor its
  // press feedback moves it.
  return {.tick = tick, .list = serviceGroup_->insert(display::newGroup())};
}

// False when neither board is loaded. With only one, that one becomes the player's choice.
bool LeaderboardTable::refreshServiceLists() {
  // Both are called before either result is tested; joined in one condition, a loaded first board
  // would leave the second list unfilled.
  const bool hasGlobal = updateGlobalHighscores();
  const bool hasFriends = updateFriendHighscores();
  if (hasGlobal && hasFriends) {
    choose(gameValues.resultInfinityFilter);
  } else if (hasGlobal || hasFriends) {
    choose(hasGlobal ? LeaderboardFilter::All : LeaderboardFilter::Friends);
  }
  return hasGlobal || hasFriends;
}

void LeaderboardTable::choose(LeaderboardFilter filter) {
  gameValues.resultInfinityFilter = filter;
  const auto mark = [](const Tab& tab, bool isChosen) {
    tab.list->isVisible = isChosen;
    tab.tick->setSequence(isChosen ? "icon_select" : "icon_default");
  };
  mark(friends_, filter == LeaderboardFilter::Friends);
  mark(global_, filter == LeaderboardFilter::All);
}
