// The levels that send the player to the shop ask for what a new player of the free edition can
// pay.

#include <algorithm>

#include "content/content_fixture.h"
#include "shop/iap_list.h"
#include "state/game_params.h"
#include "state/records.h"
#include "world/level_definitions.h"

namespace {

using PricesTest = ContentTest;

bool isOnSale(const Product& row) { return !row.priceDiamonds.empty() && !row.hidden; }

TEST_F(PricesTest, TheShopLevelsAskForNoMoreThanANewPlayerCanPay) {
  double cheapest = 0;
  for (const Product& row : iap_list::listOfProducts()) {
    if (isOnSale(row) && (cheapest == 0 || row.priceDiamonds.front() < cheapest)) {
      cheapest = row.priceDiamonds.front();
    }
  }
  ASSERT_GT(cheapest, 0);

  // What a player holds at a level who has earned one star on each level before it and paid only
  // what those levels asked.
  double wallet = gameParams.diamondsDefaultFree;
  for (int number = 1; number < levelParams.levels.size(); ++number) {
    const Level& level = levelParams.levels[number];
    SCOPED_TRACE(testing::Message() << "level " << number);
    if (level.objective == ObjectiveKind::SpendDiamondsInStore) {
      EXPECT_LE(level.param, cheapest) << "one purchase of anything should meet it";
      wallet -= level.param;
    } else if (level.objective == ObjectiveKind::HopsWithCharacter) {
      const Product& head = iap_list::product(level.param2.value_or(""));
      EXPECT_EQ(head.pin, "head");
      EXPECT_TRUE(isOnSale(head));
      EXPECT_LE(head.priceDiamonds.front(), wallet);
      wallet -= head.priceDiamonds.front();
    }
    wallet += gameParams.starDiamonds.front();
  }
}

}  // namespace
