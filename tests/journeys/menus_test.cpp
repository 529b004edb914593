// The main menu, the options, the alerts and the back key.

#include <fmt/format.h>

#include "core/global_settings.h"
#include "core/support/environment.h"
#include "online/gamecenter.h"
#include "screens/notification.h"
#include "screens/options/options.h"
#include "state/records.h"
#include "support/journey.h"
#include "support/serving.h"

namespace {

using host::OutputKind;
using host::Platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Groups the waits and presses that the menu tests share. A test first launches, with
// launchToMainMenu or another launch helper, and then drives the menus by control name. The
// helpers that open or close something settle last, so their callers look at a menu at rest.
class MenuJourney : public Journey {
 protected:
  void launchToMainMenu() {
    launch();
    ASSERT_TRUE(waitForMenu(MenuStatus::MainMenu));
  }

  // Longer than any slide or fade of the menus.
  void settle() { wait(700); }

  // Presses the control, and answers those that the press brought up.
  Names controlsOpenedBy(const std::string& name) {
    // Whatever is still sliding in or out must finish first, or it would be counted among the
    // controls that the press brought up.
    settle();
    const Names before = controls();
    choose(name);
    settle();
    Names opened = controls();
    // Each old name removes one match, so a second control of the same name still counts as new:
    // {"a"} before and {"a", "a", "b"} after leave {"a", "b"}. The order of the screen is kept,
    // and controls that went away are not reported.
    for (const std::string& old : before) {
      if (const auto found = std::ranges::find(opened, old); found != opened.end()) {
        opened.erase(found);
      }
    }
    return opened;
  }

  // Needs the fan to be folded, since choosing "options" on an open fan folds it instead of
  // offering "settings".
  void openSettings() {
    choose("options");
    choose("settings");
    settle();
  }

  void back() {
    run("key back");
    settle();
  }
};

TEST_F(MenuJourney, TheMainMenuOpensThreeSecondsAfterTheSplashAndTwoAfterTheMap) {
  launch();
  // The clock starts once launch has returned, and the tolerance of 50 ms covers the frames around
  // the change.
  double entry = host::now();
  ASSERT_TRUE(waitUntil(menu::isMenuActive));
  EXPECT_NEAR(host::now() - entry, 3000, 50);
  EXPECT_THAT(controls(), testing::UnorderedElementsAre("play", "options"));

  openMap();
  choose("options");
  choose("menu");
  // The status turns to MainMenu before the menu takes input. The two seconds are counted from
  // that change, so both moments have to be waited for in turn.
  ASSERT_TRUE(waitUntil([] { return isInMenu(MenuStatus::MainMenu); }));
  entry = host::now();
  ASSERT_TRUE(waitUntil(menu::isMenuActive));
  EXPECT_NEAR(host::now() - entry, 2000, 50);
  EXPECT_THAT(controls(), testing::UnorderedElementsAre("play", "options"));
}

// --- The options ---

struct Edition {
  // One build of the game and what its options panel should hold. The rows stand in the order in
  // which they are shown, without "close" and "language", which the test adds for every edition.
  // The mail tag is what the support mail shows in brackets.
  const char* name;
  Platform platform;
  bool isPaid;
  Names rows;
  const char* mailTag;
};

// PrintToStringParamName takes the test's name from here, so each name must be unique and made of
// characters that a test name may hold.
void PrintTo(const Edition& edition, std::ostream* out) { *out << edition.name; }

class EveryEdition : public MenuJourney, public testing::WithParamInterface<Edition> {
 protected:
  // The platform and the price are set before the launch, so that the game starts as that edition.
  void SetUp() override {
    options.platform = GetParam().platform;
    options.isPaid = GetParam().isPaid;
    options.size = {640, 960};
    launchToMainMenu();
  }

  static bool isOnIos() { return GetParam().platform == Platform::Ios; }

  // Expects the gate to have been brought up already, and checks that no mail has gone out before
  // the sum is answered.
  void passParentalGate() {
    ASSERT_TRUE(waitForControl("key.confirm"));
    EXPECT_THAT(takeOutputs(OutputKind::Mail), IsEmpty());
    for (const std::string& text : texts()) {
      if (!text.ends_with("= ?")) continue;
      // stoi stops at the first character that is no digit and skips leading spaces. "7 x 8 = ?"
      // gives 7 from the start and 8 from behind the 'x', so the product is 56 and the keys
      // pressed are key.5 and key.6.
      const int product = std::stoi(text) * std::stoi(text.substr(text.find('x') + 1));
      for (const char digit : std::to_string(product)) press(fmt::format("key.{}", digit));
    }
    press("key.confirm");
  }
};

TEST_P(EveryEdition, TheFanOffersWhatEachScreenNeeds) {
  EXPECT_EQ(controlsOpenedBy("options"),
            (isOnIos() ? Names{"gamecenter", "music", "sound", "settings"}
                       : Names{"exit", "signIn", "settings"}));
  // A second press folds the fan again, so that the next screen starts with it closed.
  choose("options");
  openMap();
  EXPECT_EQ(controlsOpenedBy("options"),
            (Names{"menu", isOnIos() ? "gamecenter" : "signIn", "settings"}));
  choose("options");
  startLevel(1);
  // During a run the fan also offers "resume", and on Android it has no "signIn", unlike on the
  // main menu and the map.
  EXPECT_EQ(controlsOpenedBy("options"),
            (isOnIos() ? Names{"map", "retry", "gamecenter", "settings", "resume"}
                       : Names{"map", "retry", "settings", "resume"}));
}

TEST_P(EveryEdition, ThePanelHoldsItsRowsAndEachOfThemWorks) {
  openSettings();
  Names expected = GetParam().rows;
  expected.insert(expected.end(), {"close", "language"});
  const Names shown = controls();
  // The controls of the panel are listed behind the options button, so the comparison starts one
  // past it. It covers order as well as presence, and an unexpected extra row fails it too.
  EXPECT_EQ(Names(std::ranges::find(shown, "options") + 1, shown.end()), expected);

  for (const char* row : {"signIn", "facebook"}) {
    // "signIn" exists only on Android and "facebook" only in the free editions, so the paid iOS
    // edition skips both.
    if (!hasControl(row)) continue;
    choose(row);
    settle();
    // This test sets up no network, so connecting ends in the offline alert. It has to be answered
    // before the next row can be pressed.
    EXPECT_TRUE(showsKey("confirm_offline_message")) << row;
    choose("ok");
    settle();
  }

  choose("sound");
  EXPECT_EQ(audio::getVolume(soundChannel_1), 0);
  EXPECT_TRUE(showsKey("options_no"));
  wait(900);
  // A single press, 900 ms after the last one, falls within the panel's second of rest and must
  // change nothing. The "choose" below keeps trying until a press is taken, and so turns the music
  // off.
  run("press music");
  EXPECT_EQ(optionValues.music_on, 1) << "the panel rests for a second";
  choose("music");

  choose("contact");
  if (isOnIos() && GetParam().isPaid) passParentalGate();
  // The doubled braces come out of fmt as single ones, which leaves a pattern for a number from
  // 1000 to 9999 and the edition's tag at the very end, as in "case id: 4821 (AP)".
  EXPECT_THAT(takeOutputs(OutputKind::Mail),
              ElementsAre(testing::ContainsRegex(
                  fmt::format("case id: [1-9][0-9]{{3}} \\({}\\)$", GetParam().mailTag))));
  choose("close");
  EXPECT_TRUE(waitForControl("settings"));

  // Sound and music were both turned off above. A new start must find them so, which shows that
  // the choices were saved and are applied before the panel is opened.
  restart();
  ASSERT_TRUE(waitForMenu(MenuStatus::MainMenu));
  EXPECT_EQ(audio::getVolume(soundChannel_1), 0);
  EXPECT_FALSE(audio::isChannelActive(musicChannel));
  openSettings();
  choose("sound");
  choose("music");
  EXPECT_GT(audio::getVolume(soundChannel_1), 0);
  // The music is waited for, as it need not be playing in the very frame in which it was turned
  // on.
  EXPECT_TRUE(waitUntil([] { return audio::isChannelActive(musicChannel); }));
  EXPECT_FALSE(showsKey("options_no"));
}

INSTANTIATE_TEST_SUITE_P(
    Options, EveryEdition,
    testing::Values(
        Edition{"AndroidPaid",
                Platform::Android,
                true,
                {"signIn", "sound", "music", "contact", "graphics"},
                "AP"},
        Edition{"AndroidFree",
                Platform::Android,
                false,
                {"signIn", "facebook", "sound", "music", "contact", "graphics"},
                "AF"},
        Edition{"IosPaid", Platform::Ios, true, {"sound", "music", "contact"}, "IP"},
        Edition{"IosFree", Platform::Ios, false, {"facebook", "sound", "music", "contact"}, "IF"}),
    testing::PrintToStringParamName());

TEST_F(MenuJourney, GraphicsAndLanguageAreChosenOnlyFromTheMainMenu) {
  launchToMainMenu();
  // A known start for the cycle below. Each press moves on one step, from Medium to High, to Low
  // and back to Medium.
  optionValues.gfxDetails = GfxDetails::Medium;
  openSettings();
  for (const auto& [details, key] : {std::pair{GfxDetails::High, "options_high"},
                                     {GfxDetails::Low, "options_low"},
                                     {GfxDetails::Medium, "options_medium"}}) {
    choose("graphics");
    EXPECT_EQ(optionValues.gfxDetails, details);
    EXPECT_TRUE(showsKey(key));
  }
  choose("close");
  settle();
  choose("options");

  openMap();
  openSettings();
  choose("graphics");
  // The loop ended on Medium, so a press that still worked on the map would have moved it to High.
  EXPECT_EQ(optionValues.gfxDetails, GfxDetails::Medium);
  EXPECT_FALSE(hasControl("language"));
}

TEST_F(MenuJourney, SigningInPutsTheServicesPagesIntoTheFanAndSigningOutTakesThemAway) {
  httplib::Server network;
  // A local server stands in for the network. Its address must be in the settings before the
  // launch, and signing in then succeeds where the offline test gets an alert.
  const Serving serving(network);
  options.settings["NETWORK_TEST_HOST"] = fmt::format("127.0.0.1:{}", serving.port);
  launchAtLevel(2);
  choose("options");
  // The difference lists only what was added, so the two pages show up here while the vanished
  // "signIn" does not.
  EXPECT_THAT(controlsOpenedBy("signIn"), ElementsAre("leaderboards", "achievements"));

  for (const char* page : {"leaderboards", "achievements"}) {
    choose(page);
    press("native.1");
    EXPECT_TRUE(waitForControl("wallet")) << page;
    // Coming back from a page leaves the fan folded, so it is opened again for the next one. After
    // the last page it stays open, which is why "settings" can be chosen directly below.
    choose("options");
  }

  choose("settings");
  settle();
  EXPECT_TRUE(showsKey("options_disconnect"));
  choose("signIn");
  EXPECT_FALSE(gamecenter::loggedIntoGC());
  EXPECT_TRUE(showsKey("options_connect"));
  // The panel has a "signIn" row of its own, so the fan's "signIn" counts as an old name and is
  // missing from this list. What matters is that neither page is offered any more.
  EXPECT_THAT(controlsOpenedBy("close"), ElementsAre("exit", "settings"));
}

TEST_F(MenuJourney, TheDevelopersButtonsGiveDiamondsAndResetTheProfile) {
  options.isDebug = true;
  launchAtLevel(2);
  openSettings();
  const double diamonds = gameValues.diamonds;
  choose("debug.diamonds");
  EXPECT_EQ(gameValues.diamonds, diamonds + 5000);

  const Names picker = controlsOpenedBy("debug.reset");
  // This has to be fatal, because front() on an empty list is undefined.
  ASSERT_THAT(picker, testing::Not(IsEmpty()));
  choose(picker.front());
  wait(1000);
  ASSERT_TRUE(waitForMenu(MenuStatus::MainMenu));
  // The game was launched at level 2, so level 1 shows that the profile was really reset. Opening
  // the map afterwards checks that the fresh profile can be played on.
  EXPECT_EQ(gameValues.level, 1);
  openMap();
}

TEST_F(MenuJourney, ANewLanguageAsksForARestartAndIsKept) {
  launchToMainMenu();
  openSettings();
  // Closing the picker and choosing the language already in use both lead back to the panel, with
  // no alert and no restart.
  for (const char* noChange : {"close", "language.en"}) {
    choose("language");
    choose(noChange);
    settle();
    EXPECT_TRUE(G_optionsClass->isMenuShown() && G_optionsClass->isActive()) << noChange;
  }

  choose("language");
  choose("language.ru");
  // The options button goes first while "play" can still take a press. That press falls into the
  // gap before the alert, and must not bring in the map beneath it.
  ASSERT_TRUE(waitUntil([] { return !hasControl("options"); }));
  ASSERT_TRUE(driver->press("play")) << "still fading";
  ASSERT_TRUE(waitForControl("ok"));
  EXPECT_FALSE(hasControl("level.1")) << "the map came in under the alert";
  // The back key must not dismiss this alert, which leaves "ok" as the one way on.
  back();
  EXPECT_THAT(controls(), ElementsAre("ok"));
  // The alert is already written in the new language, before the restart.
  EXPECT_TRUE(showsText("язык"));
  choose("ok");
  settle();
  EXPECT_TRUE(driver->engine().hasQuit());

  restart();
  ASSERT_TRUE(waitForMenu(MenuStatus::MainMenu));
  openSettings();
  EXPECT_TRUE(showsText("Музыка"));
}

TEST_F(MenuJourney, ShowingTheOptionsButtonCancelsARunningHide) {
  launchToMainMenu();
  G_optionsClass->hide();
  // The hide is still under way here. If its end were not cancelled, it would take the button away
  // during the wait below, and the fan could not be opened.
  wait(100);
  G_optionsClass->show();
  settle();
  EXPECT_THAT(controlsOpenedBy("options"), Contains("settings"));
}

// --- The back key ---

TEST_F(MenuJourney, BackOnTheMainMenuAsksBeforeLeaving) {
  launch();
  back();
  EXPECT_FALSE(is_confirm_shown) << "the menu is still coming in";
  ASSERT_TRUE(waitForMenu(MenuStatus::MainMenu));

  back();
  EXPECT_TRUE(showsKey("confirm_exit_game_message"));
  // Back toggles the question: this press takes it away, and the next one raises it again so that
  // "no" can be tried.
  back();
  EXPECT_FALSE(hasControl("yes"));
  back();
  choose("no");
  settle();
  EXPECT_FALSE(driver->engine().hasQuit());
  back();
  choose("yes");
  settle();
  EXPECT_TRUE(driver->engine().hasQuit());
}

TEST_F(MenuJourney, BackClosesOneLayerAtATimeOnEveryScreen) {
  launchAtLevel(2);
  // Takes one step back and checks the screen it leads to, a control that must have appeared and
  // one that must have gone. The steps below form a chain, each starting where the last one ended,
  // so their order matters.
  const auto expectBackLeadsTo = [&](MenuStatus screen, const char* shown, const char* gone) {
    SCOPED_TRACE(fmt::format("from '{}' to '{}'", gone, shown));
    ASSERT_TRUE(waitForControl(gone));
    // Back is ignored while a menu is still coming in, so the press has to wait until input is
    // taken.
    ASSERT_TRUE(waitUntil(menu::isMenuActive));
    back();
    EXPECT_EQ(gameValues.menuStatus, screen);
    EXPECT_TRUE(waitForControl(shown));
    EXPECT_FALSE(hasControl(gone));
  };

  openSettings();
  expectBackLeadsTo(MenuStatus::OptionsMenu, "exit", "music");
  choose("exit");
  expectBackLeadsTo(MenuStatus::OptionsMenu, "exit", "yes");
  expectBackLeadsTo(MenuStatus::MainMenu, "wallet", "exit");
  choose("wallet");
  expectBackLeadsTo(MenuStatus::MainMenu, "play", "tab.3");

  openMap();
  expectBackLeadsTo(MenuStatus::OptionsMenu, "menu", "wallet");
  expectBackLeadsTo(MenuStatus::MapMenu, "wallet", "menu");
  choose("level.2");
  expectBackLeadsTo(MenuStatus::MapMenu, "options", "play");

  startLevel(2);
  // During a run back opens the in-game menu rather than leaving the level, and from that menu it
  // resumes the run.
  expectBackLeadsTo(MenuStatus::IngameMenu, "retry", "wallet");
  choose("retry");
  expectBackLeadsTo(MenuStatus::IngameMenu, "retry", "yes");
  choose("settings");
  expectBackLeadsTo(MenuStatus::IngameMenu, "retry", "music");
  expectBackLeadsTo(MenuStatus::Playing, "wallet", "retry");

  flyAway();
  ASSERT_TRUE(waitForMenu(MenuStatus::DeadMenu));
  expectBackLeadsTo(MenuStatus::MainMenu, "play", "retry");
}

// --- Alerts ---

TEST_F(MenuJourney, AnAlertAnswersOnceItHasGoneAndOnlyIfItWasNotReplaced) {
  launchToMainMenu();
  Names answers;
  const auto ask = [&](const std::string& question) {
    // The question is copied into both callbacks because they run after this call has returned.
    // The list is held by reference and outlives them.
    notification::showAlert({.text = question,
                             .kind = notification::ALERT_YES_NO,
                             .onYes = [&, question] { answers.push_back(question + " yes"); },
                             .onNo = [&, question] { answers.push_back(question + " no"); }});
  };

  ask("first");
  // An alert that is still rising refuses to be hidden: its "yes" can be chosen next, and this
  // callback must never add its line.
  notification::hideNotification([&] { answers.emplace_back("closed while rising"); });
  choose("yes");
  wait(300);
  // The first alert has been answered but is still leaving after 300 ms. Replacing it now discards
  // its "first yes".
  ask("second");
  settle();
  EXPECT_TRUE(is_confirm_shown);
  EXPECT_FALSE(showsText("first"));

  // The button lies beneath the alert, so this press must have no effect. The last check would
  // find the fan open otherwise.
  run("press options");
  choose("no");
  // The answer is held back until the alert has gone, so the list is still empty right after the
  // press and filled once it has settled.
  EXPECT_THAT(answers, IsEmpty());
  settle();
  EXPECT_THAT(answers, ElementsAre("second no"));
  EXPECT_FALSE(is_confirm_shown);
  EXPECT_TRUE(isInMenu(MenuStatus::MainMenu) && menu::isMenuActive());
}

TEST_F(MenuJourney, AProgressAlertCanBeCancelledAfterFiveSeconds) {
  launchToMainMenu();
  bool isCancelled = false;
  notification::showAlert(
      {.kind = notification::ALERT_PROGRESS, .onYes = [&] { isCancelled = true; }});
  // The two waits end at 4900 and 5100 ms, just before and just after the button is due.
  wait(4900);
  EXPECT_FALSE(hasControl("close"));
  wait(200);
  run("press close");
  settle();
  EXPECT_TRUE(isCancelled);
}

// The second touch would otherwise reach the fan's shade, and fold the fan away under its question.
TEST_F(MenuJourney, AnAlertSwallowsTouchesBeforeItCanBeSeen) {
  launchToMainMenu();
  choose("options");
  choose("exit");
  // There is no settling before this tap, so it lands while the alert is still on its way in.
  tap({10, 10});
  settle();
  EXPECT_TRUE(G_optionsClass->isExpanded());
}

}  // namespace
