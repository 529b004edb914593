#pragma once

#include <list>

#include "core/text/localization.h"
#include "journeys/online/stand_in.h"
#include "online/facebook_connect.h"
#include "platform/net/diversion.h"
#include "support/journey.h"

// The free edition with every service at the stand-in, and the steps of connecting and passing.
class OnlineJourney : public Journey {
 protected:
  OnlineJourney() {
    const std::string host = standIn.host();
    options.isPaid = false;
    options.settings = {{"NETWORK_CHECK_HOST", host},
                        {"NETWORK_TEST_HOST", host},
                        {"FACEBOOK_APP_ID", StandIn::APP_ID},
                        {"FACEBOOK_WEB_HOST", host},
                        {"FACEBOOK_GRAPH_HOST", host + "/graph"},
                        {"FACEBOOK_REDIRECT", standIn.redirect},
                        {"PARSE_HOST", host + "/parse"},
                        {"TWITTER_API_HOST", host + "/microblog"},
                        {"TWITTER_CONSUMER_KEY", StandIn::CONSUMER_KEY},
                        {"TWITTER_CONSUMER_SECRET", StandIn::CONSUMER_SECRET},
                        {"TWITTER_CALLBACK", standIn.callback}};
  }

  static int portOf(const std::string& address) {
    return std::stoi(address.substr(std::size("http://127.0.0.1:") - 1));
  }

  // How many times the text stands in what was logged.
  static int countIn(const std::string& log, const std::string& text) {
    int count = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  // Long enough for any chain of requests: each takes one step.
  void settle() { step(30); }

  // Waits for the game to open a page in the browser.
  std::string openedPage() {
    std::vector<std::string> urls;
    EXPECT_TRUE(waitUntil([&] { return !(urls = takeOutputs(host::OutputKind::Url)).empty(); }));
    return urls.empty() ? "" : urls.back();
  }

  void agreeInBrowser(const std::string& id) {
    standIn.browse(openedPage(), id);
    step();
  }

  static bool showsAlert(const std::string& key) {
    const std::string text = getTranslation(key);
    return showsText(text.substr(0, text.find('\n')));
  }

  void closeAlert(const std::string& key, const std::string& button = "ok") {
    ASSERT_TRUE(waitUntil([&] { return showsAlert(key); }))
        << key << " is not among " << testing::PrintToString(texts());
    choose(button);
    ASSERT_TRUE(waitUntil([&] { return !showsAlert(key) && menu::isMenuActive(); })) << key;
  }

  // A first connection, from the main menu or the map.
  void connectAs(const std::string& id) {
    choose("connect");
    agreeInBrowser(id);
    closeAlert("facebook_sync_ok");
  }

  // From the main menu, and back to it. The next connection is a first one again.
  void logOut() {
    choose("options");
    choose("settings");
    choose("facebook");
    closeAlert("facebook_sync_wrong");
    for (int layer = 0; layer < 2; ++layer) {
      run("key back");
      wait(1000);
    }
    ASSERT_TRUE(waitForMenu(MenuStatus::MainMenu));
  }

  // Ends the run with that score and nothing left to do, and waits for its results.
  void finishRunWith(double score) {
    for (Objective& objective : gameObjectives) objective.state = ObjectiveState::Idle;
    gameValues.score = score;
    game::endGame(DeathCause::FlyAway);
    ASSERT_TRUE(waitForMenu(MenuStatus::DeadMenu));
  }

  // From the main menu to the results.
  void passLevel(int level) {
    openMap();
    startLevel(level);
    finishRunWith(levelParams.selected().star_scores.back());
  }

  // Makes a server slow: requests whose address holds these words wait for `release`.
  void hold(const std::string& words) {
    net::divert([this, words](const net::Request& request, const net::ResponseListener& listener) {
      if (request.url.find(words) == std::string::npos) return false;
      held.emplace_back(request, listener);
      return true;
    });
  }

  void release() {
    net::divert(nullptr);
    for (const auto& [request, listener] : std::exchange(held, {})) net::request(request, listener);
    settle();
  }

  StandIn standIn;
  std::list<std::pair<net::Request, net::ResponseListener>> held;
};
