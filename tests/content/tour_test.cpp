// A tour of every place that shows a text, in every language and on every screen shape. Set
// TOUR_SHOTS to a folder to get a picture of each stop.

#include <fmt/format.h>

#include <cstdlib>
#include <regex>

#include "content/content_fixture.h"
#include "content/text_inspector.h"
#include "core/text/bmf_new.h"
#include "gameplay/hud/bonus_text.h"
#include "gameplay/rules.h"
#include "online/share_screen.h"
#include "platform/display/display.h"
#include "platform/services/game_service.h"
#include "platform/storage/files.h"
#include "screens/map/level_map.h"
#include "screens/notification.h"
#include "screens/tutorials.h"
#include "shop/parental_check.h"
#include "shop/purchase/popup.h"
#include "state/records.h"

namespace {

using testing::HasSubstr;

constexpr double SETTLE_TIME = 700;

// The system's own dialogs and pages, which wrap their texts; the developer's buttons; and the
// sentences and the sector that no playable level may call for.
constexpr char TEXTS_OFF_THE_TOUR[] =
    "(rate|scheduled|share_sheet|browser|dialog|service|achievements?|leaderboards)_.*|"
    "confirm_(ok|offline_label)|leaderboard_(story|infinity|empty)|social_result_.*|"
    "debug_.*|objective_.*_name.*|game_level9_name";

// One round of the tour: an index into languages, a platform and a window size. The Android rounds
// use the default size.
struct Reader {
  int language;
  host::Platform platform;  // Each has its own system font.
  PixelSize size{640, 960};
};

// The result serves as the name of the test and as part of the picture's file name. GoogleTest
// takes only letters, digits and underscores in such names, and the suffix keeps two rounds in the
// same language apart.
void PrintTo(const Reader& reader, std::ostream* out) {
  *out << languages.at(reader.language) << (reader.platform == host::Platform::Ios ? "_ios" : "");
}

// The visits that the test calls start from a fresh installation through begin, drive the game by
// its controls and call look at their stops. What look gathers in faults_ and seen_ lasts through
// all these restarts, so the texts can be checked together at the end.
class Tour : public Journey, public testing::WithParamInterface<Reader> {
 protected:
  // Only sets the options; the game is launched by begin, at the start of a visit.
  void SetUp() override {
    options.platform = GetParam().platform;
    options.size = GetParam().size;
    options.isPaid = false;
  }

  // At the main menu of a fresh installation that has got as far as this level.
  void begin(int level) {
    // A game left running by the visit before must be gone before its documents are removed. The
    // first visit has none to stop.
    if (driver) kill();
    std::filesystem::remove_all(dataDir.path() + "/documents");
    launch();
    optionValues.languageId = GetParam().language;
    // A failed ASSERT leaves only the function it stands in, so here it skips launchAtLevel, but
    // the calling visit goes on.
    ASSERT_TRUE(
        files::write(files::pathFor(services::gameService::FILE_NAME, files::Directory::Documents),
                     R"({"signedIn": true})"));
    launchAtLevel(level);
  }

  void beginRun(int level) {
    begin(level);
    openMap();
    startLevel(level);
  }

  // Waits until the place has settled, reports its faults and remembers its texts for
  // expectEveryTextSeen. With TOUR_SHOTS set it also takes a picture, named after the round and
  // the place.
  void look(const std::string& place, double after = SETTLE_TIME, bool scrolls = false) {
    wait(after);
    const std::vector<ReadText> texts = readableTexts();
    // A stop without a text means that the place did not open, which would otherwise pass as free
    // of faults.
    EXPECT_FALSE(texts.empty()) << place;
    for (const std::string& fault : faultsOf(texts, scrolls)) {
      // The insertion succeeds just once for the same words, so a fault that shows in many places
      // is reported at the first of them.
      if (faults_.insert(fault).second) ADD_FAILURE() << place << ": " << fault;
    }
    // The line break keeps the end of one text and the start of the next from being read as one
    // piece.
    for (const ReadText& read : texts) seen_ += read.text + '\n';
    if (const char* folder = std::getenv("TOUR_SHOTS")) {
      run(fmt::format("shot {}/{}-{}.png", folder, testing::PrintToString(GetParam()), place));
    }
  }

  void back() {
    run("key back");
    wait(SETTLE_TIME);
  }

  // Ends the run with a score and an objective state set by hand, so that a result page can be
  // reached without playing for it.
  void endRun(double score, ObjectiveState state) {
    gameValues.score = score;
    gameObjectives[levelParams.selected().objective].state = state;
    gameValues.hops = 0;  // Without a hop, no reborn is offered.
    game::endGame(DeathCause::FlyAway);
    ASSERT_TRUE(waitForMenu(MenuStatus::DeadMenu));
  }

  void visitOptions() {
    begin(2);
    choose("options");
    choose("settings");
    look("settings");
    // The graphics row comes twice so that it is looked at after a first and after a second press.
    for (const char* row : {"sound", "graphics", "graphics"}) {
      // Rows that the platform does not offer are passed over.
      if (!hasControl(row)) continue;
      choose(row);
      look(row);
    }
    choose("language");
    look("languages");
    choose("close");
    wait(SETTLE_TIME);
    back();
    if (GetParam().platform == host::Platform::Ios) return;
    choose("exit");
    look("exit");
  }

  void visitAlerts() {
    begin(2);
    // These alerts are shown directly by key, so no network or account has to bring them about.
    for (const char* key :
         {"confirm_offline_message", "change_language_restart_app", "facebook_connecting",
          "facebook_sync_ok", "facebook_sync_wrong", "facebook_posting", "twitter_tweet"}) {
      notification::showAlert({.text = getTranslation(key)});
      look(key);
    }
    notification::showOfflineAlert();
    look("offline");
    tutorials::showShareResultTutorial();
    look("share-alert");
    choose("close");

    parentalCheck::showParentalCheckPage(nullptr);
    look("gate");
    // Gives a wrong answer on purpose, to see what the gate says to it.
    press("key.1");
    press("key.confirm");
    look("gate-wrong", 400);
  }

  void visitShareScreens() {
    using socialPost::Network;
    begin(2);
    for (const Network network : {Network::Facebook, Network::Twitter}) {
      const auto screen = makeRef<ShareScreen>(
          socialPost::PostParams{.icon = "icon_yes", .social = network}, display::newGroup(), [] {},
          [] {});
      look(fmt::format("share-{}", static_cast<int>(network)), 3000);
      screen->showSuccess("icon_yes", [] {});
      look("shared", 1900);
      wait(4000);
    }
  }

  void visitStore() {
    // How many flicks come before the last look at each tab. The loop includes both ends, so the
    // tabs get 1, 6 and 15 looks.
    constexpr int FLICKS[] = {0, 5, 14};
    begin(2);
    // Set before the store opens, so that the tour meets an upgrade that has reached its highest
    // level.
    iap_list::product(std::string(productKey::PREFIX) + "cometPercentage").upgrade =
        MAX_UPGRADE_LEVEL;
    choose("wallet");
    for (const int tab : {1, 2, 3}) {
      choose(fmt::format("tab.{}", tab));
      for (int flick = 0; flick <= FLICKS[tab - 1]; ++flick) {
        look(fmt::format("store-{}-{:02}", tab, flick), SETTLE_TIME, /*scrolls=*/true);
        // Drags the list up by 20 units; the wait for it to settle is the one in the next look.
        for (const char* touch : {"down 1 150 300", "move 1 150 280", "up 1 150 280"}) {
          run(fmt::format("touch {}", touch));
        }
      }
    }
  }

  void visitPopups() {
    using in_app_purchase_popup::Question;
    begin(2);
    // The callback ignores the answer, as only the words of the popup matter here.
    const auto ask = [this](const Product& row, Question question) {
      in_app_purchase_popup::showAlert(row, question, [](bool) {});
      look(fmt::format("popup-{}-{}", static_cast<int>(question), row.shortId()), 400);
    };
    for (const Product& row : iap_list::listOfProducts()) {
      // A row without a price in diamonds cannot be bought with them, so it gets the question
      // about activating.
      if (!row.isHeading())
        ask(row, row.priceDiamonds.empty() ? Question::Activate : Question::Buy);
    }
    // The remaining questions are asked about one product, rather than about each row of the list.
    for (const Question question :
         {Question::BuyAndActivate, Question::SkipObjective, Question::NotEnoughDiamonds}) {
      ask(iap_list::product(productKey::SKIP_OBJECTIVE), question);
    }
  }

  // In the pause menu, where the progress stands beside the sentence and leaves it the least room.
  void visitObjectives() {
    beginRun(2);
    choose("options");
    gameValues.hops = 1;
    for (int level = 1; level < levelParams.levels.size(); ++level) {
      gameValues.levelSelected = level;
      // Has to follow the choice of the level and come before the objective is read, since it
      // prepares the objectives for that level.
      gameSupport::setObjectives();
      const Objective& objective = gameObjectives[levelParams.selected().objective];
      // Puts the progress one short of the target, so that a target of 50 shows 49. This gives the
      // number nearly its full width while the goal is still open.
      if (objective.counter) gameValues.*objective.counter = objective.param - 1;
      G_comLevelInfo->show();
      look(fmt::format("level-{:02}", level), 400);
    }
  }

  void visitCards() {
    for (int level = 1; level < levelParams.levels.size(); ++level) {
      const auto kind = levelParams.levels[level].tutorial;
      if (!kind) continue;
      gameValues.tutorialShow = level;
      tutorials::show();
      look(fmt::format("card-{}", toText(*kind)), 1700);
      // The card has to be closed and play resumed before the next one is shown.
      choose("resume");
      ASSERT_TRUE(waitForPlay());
    }
  }

  void visitMessages() {
    using namespace bonusText;
    for (const Name name :
         {NAME_CHAIN, NAME_SPIN, NAME_BIG_JUMP, NAME_BIG_CHAIN, NAME_SAVED, NAME_EXTRA_TIME}) {
      // Just the two streaks carry a count and a score; the other messages are shown with zeros.
      const bool isStreak = name == NAME_CHAIN || name == NAME_SPIN;
      show({.name = name, .count = isStreak ? 12.0 : 0, .score = isStreak ? 1200.0 : 0});
      look(fmt::format("message-{}", static_cast<int>(name)), 1200);
      wait(2000);
    }
    // The message is looked at without any score and with the score of the first star.
    for (const double score : {0.0, levelParams.selected().star_scores.front()}) {
      gameValues.score = score;
      show({.name = NAME_OBJECTIVE_COMPLETED});
      look(fmt::format("goal-reached-{}", score), 1900);
      wait(3000);
    }
  }

  void visitRun() {
    begin(1);
    openMap();
    look("map-first");
    startLevel(1);
    look("hint-jump");
    // Removes the hint about jumping, so that it does not stand among the messages and cards that
    // follow.
    tutorials::destroyIngameTutorial();
    visitMessages();
    visitCards();

    gameValues.tutorialTimeOut = gameValues.tutorialFlyAway = 1;
    ASSERT_TRUE(playHops(1));
    gameValues.timer = 20.5;
    look("hint-time", 3000);
    ASSERT_TRUE(waitForPlay());
    // Opens the pause menu. Both questions are answered with no, so the run is still there when
    // the same control closes the menu again.
    choose("options");
    for (const char* question : {"retry", "map"}) {
      choose(question);
      look(fmt::format("confirm-{}", question));
      choose("no");
    }
    choose("options");
    ASSERT_TRUE(waitForPlay());
    flyAway();
    // Waits for the hint itself rather than for a fixed time, and then lets it settle.
    ASSERT_TRUE(waitUntil([] { return showsKey("tutorial_fly_away_line1"); }));
    look("hint-fly-away", 1000);
    ASSERT_TRUE(waitForControl("retry"));
    look("failed");
  }

  void visitTheEnd() {
    const int last = levelParams.levels.size() - 1;
    beginRun(last);
    // With a hop made, the end of the run offers a reborn, so the game stops at IngameDead instead
    // of DeadMenu.
    ASSERT_TRUE(playHops(1));
    game::endGame(DeathCause::FlyAway);
    ASSERT_TRUE(waitForMenu(MenuStatus::IngameDead));
    look("reborn");
    choose("retry");
    ASSERT_TRUE(waitForPlay());
    // Uses the last of the star scores with the objective met, which opens the way to the next
    // page and to the panel with three crowns.
    endRun(levelParams.selected().star_scores.back(), ObjectiveState::Met);
    ASSERT_TRUE(waitForControl("next"));
    look("passed", 2000);
    choose("next");
    ASSERT_TRUE(waitForMenu(MenuStatus::MapMenu));
    // Allows for the unlocking on the map, with some time on top for it to settle.
    look("map-end", LevelMap::UNLOCK_TIME + 3000);
    choose(fmt::format("level.{}", last));
    look("panel-three-crowns");
    choose("close");
  }

  void visitInfinity() {
    // Starts at the level that unlocks the infinity mode, so that its control can be chosen on the
    // map.
    begin(levelParams.infinity.unlock_in_level);
    openMap();
    G_comMap->centreOn(loadMapLayout().sectors[1]);
    look("map-infinity");
    choose("infinity");
    look("infinity");
    choose("play");
    ASSERT_TRUE(waitForPlay());
    endRun(123'450, ObjectiveState::Idle);
    ASSERT_TRUE(waitForControl("map"));
    look("infinity-result");
  }

  // A text counts as seen when its longest piece of plain words was.
  void expectEveryTextSeen() {
    const std::regex offTheTour(TEXTS_OFF_THE_TOUR);
    Names unseen;
    // Splits at line breaks, placeholders, icon tags and plural forms, along with the blanks
    // around them. "Get %u points" gives "Get" and "points", and the longer one is looked for.
    const std::regex gap(R"( *(\n|%.|\{\w+\}|\[.*\]) *)");
    for (const auto& [key, record] : readTexts()) {
      // The pattern must match the whole key, so a key that merely contains one of these words
      // stays on the list.
      if (std::regex_match(key, offTheTour)) continue;
      const std::string text = getTranslation(key);
      const std::vector<std::string> pieces(
          std::sregex_token_iterator(text.begin(), text.end(), gap, -1), {});
      const std::string longest = std::ranges::max(pieces, {}, &std::string::size);
      // A text that consists of nothing but placeholders leaves an empty piece, which is found in
      // any string and so counts as seen.
      if (seen_.find(longest) == std::string::npos) unseen.insert(key);
    }
    EXPECT_EQ(unseen, Names()) << "give these a stop on the tour";
  }

 private:
  Names faults_;
  std::string seen_;
};

TEST_P(Tour, EveryTextFitsItsPlace) {
  visitOptions();
  visitAlerts();
  visitShareScreens();
  visitStore();
  visitPopups();
  visitRun();
  visitTheEnd();
  visitInfinity();
  visitObjectives();
  // The other platform's options have fewer rows.
  if (GetParam().platform == host::Platform::Android) expectEveryTextSeen();
}

// Covers four languages on Android and repeats two of them on iOS, on a taller and on a wider
// screen.
INSTANTIATE_TEST_SUITE_P(Languages, Tour,
                         testing::Values(Reader{0, host::Platform::Android},
                                         Reader{1, host::Platform::Android},
                                         Reader{2, host::Platform::Android},
                                         Reader{3, host::Platform::Android},
                                         Reader{2, host::Platform::Ios, {640, 1136}},
                                         Reader{3, host::Platform::Ios, {768, 1024}}),
                         testing::PrintToStringParamName());

// Writes one text for each kind of fault and expects the reports in the order of writing. The last
// two form a pair, which is reported once, by the later text.
TEST_F(ContentTest, TheProofReaderFindsEachKindOfFault) {
  const auto write = [](bmf_new::StringParams params, Point place) {
    bmf_new::newString(std::move(params))->setPosition(place);
  };
  write({.textId = "nothing"}, {160, 20});
  write({.text = "%u left"}, {160, 50});
  write({.text = "edge"}, {0, 80});
  write({.text = "tiny", .scale = 0.4}, {160, 110});
  // The width limit is too narrow for this scale, so the letters are made smaller than asked.
  write({.text = "squeezed", .scale = 2, .maxWidth = 90}, {160, 140});
  write({.text = "under"}, {160, 200});
  write({.text = "over"}, {170, 205});
  EXPECT_THAT(faultsOf(readableTexts(), false),
              testing::ElementsAre(HasSubstr("no translation"), HasSubstr("not filled in"),
                                   HasSubstr("'edge' sticks out"), HasSubstr("'tiny' is only"),
                                   HasSubstr("'squeezed' is shrunk"), "'over' overlaps 'under'"));
}

}  // namespace
