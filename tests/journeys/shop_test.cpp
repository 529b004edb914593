// Spending diamonds by touches: the full store, the quick store, the reborn offer and the gate.

#include <fmt/format.h>

#include <regex>

#include "core/text/localization.h"
#include "gameplay/items.h"
#include "gameplay/rules.h"
#include "shop/iap_list.h"
#include "shop/megastore.h"
#include "shop/parental_check.h"
#include "state/records.h"
#include "support/journey.h"

namespace {

// Tests compare what is left with PLENTY minus spent(), so the sum must cover all that one test
// buys.
constexpr double PLENTY = 20'000;

// Drives the shop through touches and commands and reads the results from the live game state.
// GoogleTest allows ASSERT only in void functions, and a failed one there returns from the helper,
// not from the test that called it.
class ShopJourney : public Journey {
 protected:
  // Puts the key prefix before the short id and hands out the live product, so a test that assigns
  // to a field changes the game's own stock or upgrade level.
  static Product& item(const std::string& id) { return iap_list::product(productKey::PREFIX + id); }
  // Reads the price as it stands now and needs a product that has one. The price of a reborn moves
  // with use, so take it before the purchase and not after.
  static double priceOf(const std::string& id) { return *iap_list::getProductPrice(item(id)); }
  static double spent() { return gameValues.spendDiamondsInStore; }

  // Writes the balance past the normal way of earning, so the buttons must be told to judge again
  // what can be afforded. The count of spent diamonds stays as it was.
  static void setWallet(double diamonds) {
    gameValues.diamonds = diamonds;
    megastore::updateValidProductButtons();
  }

  void openStore(int tab) {
    choose("wallet");
    choose(fmt::format("tab.{}", tab));
  }

  // The wallet is filled before the store opens, so the rows first appear with everything
  // affordable.
  void launchIntoStore(int tab) {
    launchAtLevel(2);
    setWallet(PLENTY);
    openStore(tab);
  }

  // Far enough into the story for a reborn, on a level that has nothing to do with the shop.
  void launchIntoRun() {
    launch();
    // The address comparison stands for a position in levelParams.levels, so it works only on the
    // elements themselves and not on copies. It admits index 3 and above.
    launchIntoLevel(firstLevelWhere([](const Level& level) {
      return &level > &levelParams.levels[2] && !level.tutorial &&
             level.objective != ObjectiveKind::UseReborn;
    }));
    setWallet(PLENTY);
  }

  // Sends a single phase of a gesture, so a caller that sends "down" must also send the "up" that
  // ends it.
  void touch(const char* phase, Point point) {
    run(fmt::format("touch {} 1 {} {}", phase, point.x, point.y));
  }

  // Flicks the list upwards until the control is clear of the screen's lower edge.
  void scrollTo(const std::string& name) {
    // A control that cannot be found counts as out of reach. Only the lower edge is tested,
    // because the flicks move the list in one direction.
    const auto isInReach = [&name] {
      const std::optional<Bounds> box = drive::findControl(name);
      return box && box->yMax < CONTENT_HEIGHT - 80;
    };
    // Each round drags the finger 20 units up, from 300 to 280, and pauses so that the list has
    // moved before the next look. A name that never appears fails after 40 flicks instead of
    // looping for ever.
    for (int flicks = 0; !isInReach(); ++flicks) {
      ASSERT_LT(flicks, 40) << name << " never came into view";
      touch("down", {150, 300});
      touch("move", {150, 280});
      touch("up", {150, 280});
      wait(600);
    }
  }

  // Returns once the answer has acted.
  void answer(const std::string& button) {
    press(button);
    ASSERT_TRUE(waitUntil([] { return !is_confirm_shown; }));
  }

  // Presses without expecting a popup, so it also serves rows that refuse the press and owned
  // items that change at once.
  void pressRow(const std::string& id) {
    scrollTo("buy." + id);
    choose("buy." + id);
  }

  // Needs the store open on the tab that holds the row. The remainder is worked out before the
  // press, since a purchase may change the next price, and is then checked both in the state and
  // on the screen.
  void buy(const std::string& id) {
    const double left = gameValues.diamonds - priceOf(id);
    pressRow(id);
    answer("yes");
    EXPECT_EQ(gameValues.diamonds, left) << id;
    EXPECT_TRUE(showsText(numberText(left))) << id;
  }

  void dieIntoOffer() {
    // Asks for one hop more than the run has counted, so the helper can be called again after a
    // reborn or a retry.
    ASSERT_TRUE(playHops(static_cast<int>(gameValues.hops) + 1));
    // Clears a saving that may still be armed, so that the fall ends in the offer.
    gameValues.saving = 0;
    flyAway();
    ASSERT_TRUE(waitForMenu(MenuStatus::IngameDead));
  }

  // Compares what hangs on the two pins with the products' attachments. An empty hat name means
  // that the accessory pin must be bare.
  static void expectDressed(const Skeleton& figure, const std::string& head,
                            const std::string& hat) {
    EXPECT_EQ(figure.attachment(PIN_HEAD), item(head).attachment);
    EXPECT_EQ(figure.attachment(PIN_ACCESSORY), hat.empty() ? "" : item(hat).attachment);
  }

  // Finds the question among the texts on screen and multiplies its two digits: "3 x 4 = ?" gives
  // 12. The whole text must match. Without a question it records a failure and returns 0, as
  // ASSERT cannot be used in a function with a result.
  static int gateAnswer() {
    const std::regex question(R"((\d) x (\d) = \?)");
    for (const std::string& text : texts()) {
      if (std::smatch factors; std::regex_match(text, factors, question)) {
        return std::stoi(factors[1]) * std::stoi(factors[2]);
      }
    }
    ADD_FAILURE() << "the gate asks nothing";
    return 0;
  }

  void type(const std::string& digits) {
    for (const char digit : digits) press(fmt::format("key.{}", digit));
  }
};

// --- The full store ---

TEST_F(ShopJourney, PowerupsAndUpgradesAreBoughtAndKept) {
  launchIntoStore(2);
  const std::string powerups[] = {"magnet", "saving", "reborn", "skip_objective"};
  for (const std::string& id : powerups) buy(id);
  // Taken before the upgrades, so the later comparison shows that they really lengthen the magnet
  // time.
  const double plainTime = gameParams.magnetTime;
  buy("magnetTimeUpgrade");
  buy("magnetTimeUpgrade");
  const double upgradedTime = gameParams.magnetTime;
  EXPECT_GT(upgradedTime, plainTime);

  restart();
  // The stock equals exactly one pack, which shows that each purchase was counted once and
  // survived the restart.
  for (const std::string& id : powerups) EXPECT_EQ(item(id).bought, item(id).itemsInPack) << id;
  EXPECT_EQ(item("magnetTimeUpgrade").upgrade, 2);
  // The time must come out the same after the restart, so it has to follow from the saved upgrade
  // level.
  EXPECT_EQ(gameParams.magnetTime, upgradedTime);
  EXPECT_GT(spent(), 0);
  // Holds whatever the single prices are: the balance and the spending must add up to the starting
  // sum.
  EXPECT_EQ(gameValues.diamonds, PLENTY - spent());
}

TEST_F(ShopJourney, AHeadACostumeAndAHatAreBoughtWornAndKept) {
  launchIntoStore(3);
  // The order matters: the second hat takes the place of the first, which stays owned but is no
  // longer worn.
  for (const char* id : {"girl1", "pirate", "jumper_hat", "sportsman_hat"}) buy(id);
  expectDressed(*megastore::previewFigure()->skeleton, "girl1", "sportsman_hat");
  EXPECT_EQ(item("jumper_hat").state, Ownership::Owned);
  const double left = gameValues.diamonds;

  restart();
  expectDressed(*player->skeleton, "girl1", "sportsman_hat");
  EXPECT_EQ(gameValues.player_skin, item("pirate").key);

  // The store remembers its tab. What is owned is put on and taken off for nothing.
  choose("wallet");
  // A second press on the worn head "boy1" leaves it on, while a press on the worn hat takes it
  // off, so the figure ends with that head and a bare accessory pin.
  for (const char* id : {"boy1", "boy1", "jumper", "sportsman_hat"}) pressRow(id);
  expectDressed(*megastore::previewFigure()->skeleton, "boy1", "");
  EXPECT_EQ(gameValues.player_skin, item("jumper").key);
  EXPECT_EQ(item("pirate").state, Ownership::Owned);
  EXPECT_EQ(gameValues.diamonds, left);
}

TEST_F(ShopJourney, ARowTakesNoPressWithTooFewDiamondsOrAtItsLastLevel) {
  launchIntoStore(2);
  // One diamond short is refused and the exact price is accepted, which pins the limit from both
  // sides. The missing "no" button shows that no popup opened.
  setWallet(priceOf("magnet") - 1);
  pressRow("magnet");
  EXPECT_FALSE(waitForControl("no", 1000));
  setWallet(priceOf("magnet"));
  buy("magnet");

  // Starts one step below the maximum, so a single purchase reaches it. The setWallet() that
  // follows also refreshes the buttons after this direct write.
  item("magnetTimeUpgrade").upgrade = MAX_UPGRADE_LEVEL - 1;
  setWallet(PLENTY);
  buy("magnetTimeUpgrade");
  pressRow("magnetTimeUpgrade");
  EXPECT_FALSE(waitForControl("no", 1000));
}

TEST_F(ShopJourney, APopupTakesOnlyItsFirstAnswer) {
  launchIntoStore(2);
  pressRow("magnet");
  ASSERT_TRUE(waitForControl("yes"));
  // The back key counts as declining, so the popup closes and nothing is spent.
  run("key back");
  ASSERT_TRUE(waitForMenu(MenuStatus::MenuFullStore));
  EXPECT_EQ(spent(), 0);

  pressRow("magnet");
  ASSERT_TRUE(waitForControl("yes"));
  // The position is kept because the second tap has to land on the same spot even if the button
  // has gone by then.
  const Point yes = drive::findControl("yes")->centre();
  tap(yes);
  tap(yes);
  run("key back");
  // Presses the row while the popup may still be closing. The wait after it gives a second charge
  // or a second popup time to show up before the checks.
  run("press buy.magnet");
  wait(1000);
  EXPECT_EQ(spent(), priceOf("magnet"));
  EXPECT_EQ(item("magnet").bought, item("magnet").itemsInPack);
  EXPECT_FALSE(hasControl("yes"));
}

// The offline alert leaves the menu input open over the store; the back key closes it at once.
TEST_F(ShopJourney, BackOnAnAlertOverTheStoreLocksTheStoreUntilTheAlertHasGone) {
  // Set before the launch, because tab 1 exists only in the free edition.
  options.isPaid = false;
  launchIntoStore(1);
  pressRow("twitter");
  // Both conditions are needed: the alert is up and the menu below it still accepts input, which
  // is the state the back key has to handle.
  ASSERT_TRUE(waitUntil([] { return is_confirm_shown && menu::isMenuActive(); }));
  run("key back");
  EXPECT_FALSE(menu::isMenuActive());
  ASSERT_TRUE(waitForMenu(MenuStatus::MenuFullStore));
  EXPECT_FALSE(is_confirm_shown);
  EXPECT_TRUE(hasControl("buy.twitter"));
}

TEST_F(ShopJourney, ARowReleasedBeyondTheListLetsGoOfTheFinger) {
  launchIntoStore(2);
  const Bounds button = *drive::findControl("buy.magnet");
  touch("down", button.centre());
  wait(200);
  // Releases the finger at y 40, outside the list. The button must return to its old width, and a
  // later tap on the list must not be taken for a press on the row.
  touch("up", {button.centre().x, 40});
  wait(200);
  EXPECT_NEAR(drive::findControl("buy.magnet")->width(), button.width(), 0.01);
  tap({150, 300});
  EXPECT_FALSE(waitForControl("no", 1000));
}

// The player has come back from the maker's page while the store stayed open.
TEST_F(ShopJourney, ARewardOnceClaimedIsDoneWithAndThenGoneFromTheList) {
  options.isPaid = false;
  launchIntoStore(1);
  const double rewarded = gameValues.diamonds + *item("facebook").addDiamonds;
  // Calls the unlock directly, in place of a visit to the page.
  gameSupport::IAP_facebookLikeUnlock();
  EXPECT_EQ(gameValues.diamonds, rewarded);
  EXPECT_TRUE(showsText(numberText(rewarded)));
  pressRow("facebook");
  EXPECT_FALSE(waitForControl("ok", 1000)) << "the row still took a press";

  restart();
  EXPECT_EQ(item("facebook").usedOnce, true);
  choose("wallet");
  // Waiting for another row first proves that the list is there, so the missing row is truly gone
  // and not merely late.
  EXPECT_TRUE(waitForControl("buy.twitter"));
  EXPECT_FALSE(hasControl("buy.facebook"));
}

TEST_F(ShopJourney, OnlyTheFreeEditionHasTheDiamondsTab) {
  options.isPaid = false;
  launchAtLevel(2);
  choose("wallet");
  EXPECT_TRUE(waitForControl("buy.facebook"));

  // The changed edition is picked up by the restart. The store then opens with the magnet row in
  // view, without any tab being chosen.
  options.isPaid = true;
  restart();
  choose("wallet");
  EXPECT_TRUE(waitForControl("buy.magnet"));
  EXPECT_FALSE(hasControl("tab.1"));
}

TEST_F(ShopJourney, TheRunWaitsForTheStoreAndAPurchaseMeetsTheGoalOfSpending) {
  launchIntoLevel(2);
  choose("wallet");
  ASSERT_TRUE(waitForMenu(MenuStatus::IngameFullStore));
  // Read once the store is open. After a purchase and a long wait the timer must still hold
  // exactly this value.
  const double clock = gameValues.timer;
  EXPECT_FALSE(gameSupport::allObjectivesCompleted());
  // No wallet is set in this test, so the diamonds at launch must cover one pack.
  buy("magnet");
  wait(2000);
  EXPECT_EQ(gameValues.timer, clock);
  EXPECT_TRUE(gameSupport::allObjectivesCompleted());

  choose("close");
  ASSERT_TRUE(waitForPlay());
  EXPECT_TRUE(waitForControl("quick.magnet"));
}

TEST_F(ShopJourney, OverlappingRewardsReachTheWalletToTheLastDiamond) {
  launchAtLevel(2);
  setWallet(250);
  for (const double reward : {25, 100, 7}) {
    // Adds to the pending sum instead of replacing it, so a part not yet paid out is kept. In
    // total 250 + 25 + 100 + 7 makes 382.
    gameValues.diamondsToAdd += reward;
    megastore::addDiamondsToAddWithEffect({160, 200});
    wait(600);
  }
  wait(2500);
  EXPECT_EQ(gameValues.diamonds, 382);
  EXPECT_EQ(gameValues.diamondsToAdd, 0);
  EXPECT_TRUE(showsText("382"));
}

// --- The quick store ---

TEST_F(ShopJourney, TheQuickStoreBuysAndUsesButNeverWastesAPowerup) {
  launchIntoRun();
  const int pack = *item("magnet").itemsInPack;
  // The first yes buys a pack and uses one magnet; the second buys another pack but uses none, as
  // a magnet is already active. With a pack of 3 the stock would read 2 and then 5.
  for (const int stock : {pack - 1, 2 * pack - 1}) {
    choose("quick.magnet");
    answer("yes");
    ASSERT_TRUE(waitForPlay());
    EXPECT_TRUE(isMagnetActive());
    EXPECT_EQ(item("magnet").bought, stock);
  }

  // With two in stock the yes uses one and buys nothing, so the final spending is that of the two
  // magnet packs alone.
  item("saving").bought = 2;
  choose("quick.saving");
  answer("yes");
  ASSERT_TRUE(waitForPlay());

  restart();
  EXPECT_EQ(gameValues.saving, SAVING_ARMED);
  EXPECT_EQ(item("saving").bought, 1);
  EXPECT_EQ(item("magnet").bought, 2 * pack - 1);
  EXPECT_EQ(spent(), 2 * priceOf("magnet"));
}

TEST_F(ShopJourney, TheQuickStoreGivesNothingForTooFewDiamonds) {
  launchIntoRun();
  setWallet(priceOf("magnet") - 1);
  choose("quick.magnet");
  // The popup does open here, but it offers only "no".
  EXPECT_FALSE(waitForControl("yes", 1000));
  answer("no");
  ASSERT_TRUE(waitForPlay());
  EXPECT_FALSE(isMagnetActive());
  EXPECT_EQ(spent(), 0);
}

TEST_F(ShopJourney, ASkipIsPaidOnceAndUsedOnlyAfterASecondYes) {
  launchIntoRun();
  choose("quick.skip_objective");
  answer("yes");
  // The first yes has paid and a second question asks whether to use the skip. Declining keeps it
  // in stock, so the next round needs one yes and costs nothing.
  answer("no");
  ASSERT_TRUE(waitForPlay());
  EXPECT_EQ(item("skip_objective").bought, 1);
  EXPECT_FALSE(gameSupport::allObjectivesCompleted());

  choose("quick.skip_objective");
  answer("yes");
  ASSERT_TRUE(waitForPlay());
  EXPECT_EQ(item("skip_objective").bought, 0);
  EXPECT_TRUE(gameSupport::allObjectivesCompleted());

  // The objective is complete by now, so the button opens no question.
  choose("quick.skip_objective");
  EXPECT_FALSE(waitForControl("no", 1000));
  EXPECT_EQ(spent(), priceOf("skip_objective"));
}

TEST_F(ShopJourney, ComingBackToTheGameLeavesAnOpenQuestionOnTop) {
  launchIntoRun();
  choose("quick.magnet");
  run("suspend");
  run("resume");
  // Gives anything that opens on resuming the time to appear before the checks.
  wait(1000);
  EXPECT_FALSE(G_comLevelInfo->isVisible());
  EXPECT_FALSE(menu::isMenuActive());
  answer("yes");
  EXPECT_TRUE(waitForPlay());
}

// --- The reborn offer ---

TEST_F(ShopJourney, RebornsComeFromTheStockAndThenAtRisingPrices) {
  launchIntoRun();
  item("reborn").bought = 1;
  dieIntoOffer();
  // While there is stock the offer shows the number left and not the price.
  EXPECT_THAT(texts(), testing::Contains("1"));
  EXPECT_FALSE(showsText(numberText(priceOf("reborn"))));
  run("press reborn");
  ASSERT_TRUE(waitForPlay());
  EXPECT_EQ(spent(), 0);

  dieIntoOffer();
  EXPECT_THAT(texts(), testing::Contains("0")) << "the empty stock goes unsaid";
  EXPECT_TRUE(showsText(numberText(priceOf("reborn"))));
  run("press reborn");
  answer("yes");
  ASSERT_TRUE(waitForPlay());

  restart();
  // The first reborn came from the stock but still counts as used, so the first one paid for costs
  // the second price, at index 1.
  EXPECT_EQ(spent(), item("reborn").priceDiamonds[1]);
  EXPECT_EQ(item("reborn").bought, 0);
  EXPECT_EQ(gameValues.rebornUsed, 2);
}

TEST_F(ShopJourney, EveryWayOfDecliningARebornLeadsToTheResults) {
  // Pairs a name for the failure message with an action run on the open offer. The empty action
  // shows that the offer also ends by itself.
  const std::pair<const char*, Action> ways[] = {
      {"waiting", [] {}},
      {"a tap beside it",
       [this] {
         tap({40, 200});
         wait(300);
         EXPECT_FALSE(hasControl("reborn"));
       }},
      {"sliding off it",
       [this] {
         // A press that starts on the button but is released elsewhere must not accept the offer.
         touch("down", drive::findControl("reborn")->centre());
         touch("move", {40, 200});
         touch("up", {40, 200});
       }},
      {"saying no",
       [this] {
         run("press reborn");
         answer("no");
       }},
      {"too few diamonds",
       [this] {
         setWallet(priceOf("reborn") - 1);
         run("press reborn");
         EXPECT_FALSE(waitForControl("yes", 1000));
         answer("no");
       }},
  };
  // All ways share one launch. Each ends with a retry, so the next starts in a new run.
  launchIntoRun();
  for (const auto& [way, decline] : ways) {
    SCOPED_TRACE(way);
    dieIntoOffer();
    decline();
    ASSERT_TRUE(waitForMenu(MenuStatus::DeadMenu));
    EXPECT_EQ(gameValues.rebornUsed, 0);
    choose("retry");
    ASSERT_TRUE(waitForPlay());
  }
  EXPECT_EQ(spent(), 0);
}

// --- The parental gate ---

TEST_F(ShopJourney, AGuardedRowIsSoldOnlyAfterTheRightAnswer) {
  options.platform = host::Platform::Ios;
  launchIntoStore(2);
  // Marks the live product as guarded, so that pressing its row brings up the gate before the
  // purchase question.
  item("magnet").parentalCheck = true;
  pressRow("magnet");
  type("1");
  press("key.confirm");
  ASSERT_TRUE(waitUntil([] { return !is_parental_shown; }));
  EXPECT_FALSE(waitForControl("yes", 1000));

  pressRow("magnet");
  ASSERT_TRUE(waitForControl("key.1"));
  type(std::to_string(gateAnswer()));
  press("key.confirm");

  // The gate has opened the lock on its way out, and still no row may get between Yes and paying.
  press("yes");
  run("press buy.saving");
  // Leaves time for a second popup or charge. Exactly one magnet price must have been spent.
  wait(1000);
  EXPECT_EQ(spent(), priceOf("magnet"));
  EXPECT_FALSE(hasControl("yes"));
}

TEST_F(ShopJourney, TheGateTakesSixDigitsAndOneAnswer) {
  launchAtLevel(2);
  int passes = 0;
  int closes = 0;
  parentalCheck::showParentalCheckPage([&passes] { ++passes; }, [&closes] { ++closes; });
  // Confirming an empty entry must do nothing: if it closed the gate, the count of closes would
  // not end at one.
  press("key.confirm");
  // The seventh digit is dropped. Seven presses of back then remove six digits, and the last meets
  // an empty entry.
  type("1234567");
  EXPECT_TRUE(showsText(" 123456 "));
  for (int digit = 0; digit < 7; ++digit) press("key.back");

  type(std::to_string(gateAnswer()));
  run("press key.confirm");
  // The gate is still shown after the first confirm, so this one reaches it as well, yet each
  // callback may run only once.
  run("press key.confirm");
  EXPECT_TRUE(is_parental_shown);
  wait(3000);
  EXPECT_FALSE(is_parental_shown);
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(closes, 1);
}

}  // namespace
