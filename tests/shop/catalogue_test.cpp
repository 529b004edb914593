/*
 * Checks how the product catalogue is read, priced, listed and saved. The fixture loads it before
 * each test, and `product` gives access to the live rows, so a test sets up its case by writing to
 * a row. Bad files are made by patching the real one in memory. The saved form is
 * `listOfProductsTable`, which saving fills from the rows and restoring applies to them.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/core_fixture.h"
#include "platform/base/asset_error.h"
#include "shop/catalogue/catalogue_file.h"
#include "state/saved_run.h"

namespace {

using iap_list::getProductPrice;
using iap_list::product;

class CatalogueTest : public CoreTest {
 protected:
  CatalogueTest() { iap_list::load(); }

  static bool isListed(const Product& row) {
    // Rows are compared by address, and a count of exactly one also catches a row that is listed
    // twice.
    return std::ranges::count(iap_list::store_sortTable(row.list), &row) == 1;
  }
};

TEST_F(CatalogueTest, ABadRowIsRefusedByItsKey) {
  // Each change is a JSON merge patch, in which null deletes: `{"priceDiamonds": null}` takes the
  // price out of a row, and a bare `null` takes out the whole row. Arrays are replaced, not
  // merged.
  const std::pair<const char*, const char*> flaws[] = {
      {"magnet", R"({"gameEvent": "IAP_nothing"})"},
      {"magnet", R"({"icon": "nothing"})"},
      {"magnet", R"({"iconSpriteSheet": "nothing_SS"})"},
      {"magnet", R"({"priceDiamonds": null})"},
      {"magnet", R"({"priceDiamonds": -5})"},
      {"magnet", R"({"priceDiamonds": "cheap"})"},
      {"magnet", R"({"itemsInPack": 0})"},
      {"magnet", R"({"ingamestore": 1})"},
      {"magnet", R"({"sort": 10})"},
      {"reborn", R"({"priceDiamonds": [1, 2]})"},
      {"reborn", "null"},
      {"cometPercentage", R"({"priceDiamonds": [1, 2, 3]})"},
      {"cometPercentage", R"({"iconUpgrade": "nothing"})"},
      {"girl1", R"({"attachment": "_heads/nobody"})"},
      {"pirate", R"({"skin": "nobody"})"},
  };
  for (const auto& [id, change] : flaws) {
    // Read afresh on each pass, so that a file carries one flaw and the error cannot stem from an
    // earlier one.
    Json file = json::loadAsset(iap_list::CATALOGUE_FILE);
    file.merge_patch(Json::object({{id, Json::parse(change)}}));
    EXPECT_THAT([&] { iap_list::readCatalogue(file); },
                testing::ThrowsMessage<AssetError>(
                    testing::HasSubstr(productKey::PREFIX + std::string(id))))
        << change;
  }
}

// What the icons can draw, the catalogue may name.
TEST_F(CatalogueTest, AnOverlayMayComeFromEitherSheet) {
  for (const char* overlay : {"item_saving", "icon_yes"}) {
    Json file = json::loadAsset(iap_list::CATALOGUE_FILE);
    file["magnet"]["iconOverlay"] = overlay;
    EXPECT_NO_THROW(iap_list::readCatalogue(file)) << overlay;
  }
}

TEST_F(CatalogueTest, EveryRowHasItsTexts) {
  for (const Product& row : iap_list::listOfProducts()) {
    EXPECT_TRUE(hasTranslation(row.key + "_name")) << row.key;
    EXPECT_TRUE(row.isHeading() || hasTranslation(row.key + "_description")) << row.key;
  }
}

TEST_F(CatalogueTest, PricesFollowTheLevelAndTheRebornsOfTheRun) {
  Product& upgrade = product(productKey::MAGNET_TIME_UPGRADE);
  upgrade.upgrade = 9;
  // With nine levels bought, the last price in the list is due; with ten, nothing is left to buy
  // and the price is 0.
  EXPECT_EQ(getProductPrice(upgrade), upgrade.priceDiamonds.back());
  upgrade.upgrade = 10;
  EXPECT_EQ(getProductPrice(upgrade), 0);

  Product& reborn = product(productKey::REBORN);
  reborn.priceDiamonds = {10, 20, 30};
  // The list covers the first three uses. From then on each use adds 100 to the last price: 30,
  // 130, 230.
  for (const double price : {10, 20, 30, 130, 230}) {
    EXPECT_EQ(getProductPrice(reborn), price);
    ++gameValues.rebornUsed;
  }
}

TEST_F(CatalogueTest, HiddenItemsAppearOnceOwnedAndRewardsGoOnceUsed) {
  isPaidVersion = false;
  Product& head = product(productKey::GIRL_HEAD);
  head.hidden = true;
  EXPECT_FALSE(isListed(head));
  head.state = Ownership::Owned;
  EXPECT_TRUE(isListed(head));

  Product& like = product(productKey::FACEBOOK_LIKE);
  EXPECT_TRUE(isListed(like));
  like.usedOnce = true;
  EXPECT_FALSE(isListed(like));
}

TEST_F(CatalogueTest, ThePlayersStateSurvivesTheSavedForm) {
  product(productKey::MAGNET).bought = 4;
  product(productKey::COMET_TIME_UPGRADE).upgrade = 7;
  product(productKey::DEFAULT_HEAD).state = Ownership::Owned;
  product(productKey::TWITTER_FOLLOW).usedOnce = true;
  in_app_purchase::saveListOfProductsTable();

  iap_list::load();
  // This purchase comes after the save, so restoring must set the count back to 0 and not merely
  // leave unsaved rows alone.
  product(productKey::SAVING).bought = 9;
  in_app_purchase::restoreListOfProductsTable();

  EXPECT_EQ(product(productKey::MAGNET).bought, 4);
  EXPECT_EQ(product(productKey::SAVING).bought, 0);
  EXPECT_EQ(product(productKey::COMET_TIME_UPGRADE).upgrade, 7);
  EXPECT_EQ(product(productKey::DEFAULT_HEAD).state, Ownership::Owned);
  EXPECT_EQ(product(productKey::TWITTER_FOLLOW).usedOnce, true);
}

TEST_F(CatalogueTest, AStrangeSaveCannotBreakARow) {
  // The entries are a product that the catalogue lacks, a negative count with a level on a row
  // that has none, and a level beyond the top one. Restoring turns -3 into 0, ignores the 5 and
  // lowers 99 to 10.
  listOfProductsTable = {
      {"com.tessovar.ort.retired", {.list = 2, .bought = 1}},
      {productKey::MAGNET, {.list = 2, .bought = -3, .upgrade = 5}},
      {productKey::COMET_TIME_UPGRADE, {.list = 2, .upgrade = 99}},
  };
  in_app_purchase::restoreListOfProductsTable();
  // Saving again rebuilds the table from the rows, which is what drops the unknown product.
  in_app_purchase::saveListOfProductsTable();

  EXPECT_EQ(product(productKey::MAGNET).bought, 0);
  EXPECT_EQ(product(productKey::MAGNET).upgrade, std::nullopt);
  EXPECT_EQ(product(productKey::COMET_TIME_UPGRADE).upgrade, 10);
  EXPECT_FALSE(listOfProductsTable.contains("com.tessovar.ort.retired"));
}

}  // namespace
