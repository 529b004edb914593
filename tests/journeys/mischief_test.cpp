// Input at the worst moment: each case once left two screens up at once, or the player stuck.
#include "support/journey.h"

namespace {

using enum MenuStatus;

constexpr int LEVEL = 2;  // The first with a wallet.
constexpr int FINGER = 1;

struct Mischief {
  const char* name;
  MenuStatus start;
  // Lines for the driver, and these: "await NAME" waits for a glimpse of the control, "choose NAME"
  // until it takes a press; "hold NAME" and "release" are one finger; "locked" checks the lock.
  std::vector<std::string> script;
  MenuStatus end;
  const char* strayControl;
};

void PrintTo(const Mischief& mischief, std::ostream* out) { *out << mischief.name; }

const Mischief CASES[] = {
    {"WalletPressedAsThePanelPushesItOut",
     MapMenu,
     {"choose level.2", "press wallet"},
     MapMenu,
     "tab.1"},
    {"PlayReleasedBehindAnAlert",
     MainMenu,
     {"hold play", "key back", "frames 30", "release"},
     MainMenu,
     "level.1"},
    {"QuickStoreOpensWhileTheRunResumes",
     Playing,
     {"choose options", "frames 30", "key back", "await quick.magnet", "frames 4", "suspend",
      "resume", "press resume", "frames 12", "locked"},
     Playing,
     "resume"},
    {"SinkingAlertIsAnswered",
     MainMenu,
     {"key back", "frames 30", "key back", "frames 2", "press no"},
     MainMenu,
     "no"},
    {"AlertSinksWhileTheStoreOpens",
     MainMenu,
     {"key back", "frames 30", "key back", "frames 17", "press wallet", "frames 5", "press play"},
     MenuFullStore,
     "level.1"},
    {"BackKeyAsAnAlertRisesOverTheStore",
     Playing,
     {"choose wallet", "choose tab.1", "choose buy.twitter", "key back"},
     IngameFullStore,
     "options"},
};

class MischiefTest : public Journey, public testing::WithParamInterface<Mischief> {
 protected:
  void perform(const std::string& line) {
    const std::string name = line.substr(line.find(' ') + 1);
    if (line.starts_with("choose")) {
      choose(name);
    } else if (line.starts_with("hold")) {
      ASSERT_TRUE(waitForControl(name));
      held_ = drive::findControl(name).value_or(Bounds{}).centre();
      driver->engine().touch(TouchEvent::Phase::Began, FINGER, held_);
    } else if (line.starts_with("await")) {
      ASSERT_TRUE(waitUntil([&] { return hasControl(name); }));
    } else if (line == "locked") {
      EXPECT_FALSE(menu::isMenuActive());
    } else if (line == "release") {
      driver->engine().touch(TouchEvent::Phase::Ended, FINGER, held_);
    } else {
      run(line);
    }
  }

 private:
  Point held_;
};

TEST_P(MischiefTest, LeavesOneScreenThatTakesInput) {
  const Mischief& mischief = GetParam();
  options.isPaid = false;
  launchAtLevel(LEVEL);
  if (mischief.start != MainMenu) openMap();
  if (mischief.start == Playing) startLevel(LEVEL);

  for (const std::string& line : mischief.script) ASSERT_NO_FATAL_FAILURE(perform(line)) << line;
  wait(5000);

  EXPECT_EQ(gameValues.menuStatus, mischief.end);
  EXPECT_FALSE(hasControl(mischief.strayControl));
  EXPECT_TRUE(menu::isMenuActive());
}

INSTANTIATE_TEST_SUITE_P(Cases, MischiefTest, testing::ValuesIn(CASES),
                         [](const auto& info) { return info.param.name; });

}  // namespace
