/*
 * Throws random player input at the game through a session. playAntic draws one entry from a table
 * weighted in percent, plays it and then waits a random while; the antics send driver lines with
 * Session::run or hand over to its autopilot. What to press is read from the screen afresh for
 * each choice, and the random numbers come from the session's dice, so a seed repeats its antics.
 * An antic may leave fingers down; liftFingers cancels whatever is left.
 */
#include "monkey/antics.h"

#include <fmt/format.h>

#include <array>
#include <sstream>

#include "drive/screen_reader.h"
#include "state/game_values.h"
#include "state/records.h"

namespace monkey {
namespace {

constexpr int FINGERS = 3;
constexpr int DRAG_STEPS = 4;
constexpr int TOP_CONTROLS = 3;
constexpr int LONGEST_PLAY = 900;
constexpr int LONGEST_FUMBLE = 12;
constexpr int LONGEST_FUMBLE_WAIT = 14;
// Most faults hide in the few frames of an animation, so short waits are the likeliest.
constexpr std::array LONGEST_WAITS{0, 3, 12, 12, 30, 30, 60, 150};

Point anywhere(Session& session) {
  return {static_cast<double>(session.roll(0, static_cast<int>(CONTENT_WIDTH))),
          static_cast<double>(session.roll(0, static_cast<int>(CONTENT_HEIGHT)))};
}

Point onAControl(Session& session) {
  const std::vector<drive::ScreenItem> controls = drive::readScreen().controls;
  return controls.empty() ? anywhere(session) : session.pick(controls).bounds.centre();
}

void touch(Session& session, std::string_view phase, int finger, Point at) {
  session.run(fmt::format("touch {} {} {:.0f} {:.0f}", phase, finger, at.x, at.y));
}

void tapAnywhere(Session& session) {
  const Point at = anywhere(session);
  session.run(fmt::format("tap {} {}", at.x, at.y));
}

void pressBack(Session& session) { session.run("key back"); }

void switchAway(Session& session) {
  session.run("suspend");
  session.run("resume");
}

void pressAControl(Session& session) {
  const std::vector<drive::ScreenItem> controls = drive::readScreen().controls;
  if (!controls.empty()) session.run("press " + session.pick(controls).label);
}

// Follows the game's lead: what was put on the screen last is what it asks about.
void pressATopControl(Session& session) {
  const std::vector<drive::ScreenItem> controls = drive::readScreen().controls;
  // Depth 1 is the last control listed. With two controls, a roll of 3 finds nothing and the turn
  // passes without a press.
  const auto depth = static_cast<std::size_t>(session.roll(1, TOP_CONTROLS));
  if (depth <= controls.size()) session.run("press " + controls[controls.size() - depth].label);
}

// A quick hand, which gets several inputs into one animation.
void fumble(Session& session) {
  for (int left = session.roll(2, LONGEST_FUMBLE); left > 0; --left) {
    session.pick(std::array{pressAControl, pressAControl, pressATopControl, pressBack, switchAway})(
        session);
    session.wait(session.roll(0, LONGEST_FUMBLE_WAIT));
  }
}

void dragAnywhere(Session& session) {
  // Drawn in a statement of its own: C++ does not fix the order in which arguments are evaluated,
  // and the dice must fall the same way for a seed.
  const Point from = anywhere(session);
  drag(session, from, anywhere(session));
}

void pinch(Session& session) {
  for (const char* phase : {"down", "move", "move", "up"}) {
    touch(session, phase, 1, anywhere(session));
    touch(session, phase, 2, anywhere(session));
    session.wait(2);
  }
}

// Keeps a control pressed while the screen has time to change under the finger.
void holdAControl(Session& session) {
  const int finger = session.roll(1, FINGERS);
  const Point at = onAControl(session);
  touch(session, "down", finger, at);
  // The antic in between may be any of the table, another hold included. Afterwards one pick in
  // four is a move, which leaves the finger down.
  playAntic(session);
  touch(session, session.pick(std::array{"up", "up", "cancel", "move"}), finger, at);
}

void restart(Session& session) { session.restart(); }

void playRecklessly(Session& session) {
  using enum drive::Aim;
  if (!isPlaying()) return;
  session.autoplay({.aim = session.pick(std::array{BlackHole, BlackHole, Sun, Comet})},
                   LONGEST_PLAY);
}

// Random keys alone would never get past the gate.
void answerTheGate(Session& session) {
  for (const drive::ScreenItem& text : drive::readScreen().texts) {
    int first = 0;
    int second = 0;
    std::string times;
    // Reads texts such as "7 x 8", with spaces between the parts: 56 is then typed as key.5 and
    // key.6, followed by key.confirm. Texts that do not parse so are passed over.
    if (!(std::istringstream(text.label) >> first >> times >> second) || times != "x") continue;
    for (const char digit : std::to_string(first * second)) {
      session.run(fmt::format("press key.{}", digit));
    }
    session.run("press key.confirm");
  }
}

void playWell(Session& session) {
  if (!isPlaying()) return;
  const int frames = session.roll(10, LONGEST_PLAY);
  session.autoplay({.errorMs = session.pick(std::array{0.0, 0.0, 40.0})}, frames);
}

struct Antic {
  int percent;
  void (*play)(Session&);
};

// The percentages must add up to 100. With less, a high roll would play nothing; with more, the
// last entries would lose some of their share.
constexpr Antic ANTICS[] = {{25, pressAControl}, {3, playRecklessly}, {14, pressATopControl},
                            {9, playWell},       {2, answerTheGate},  {10, tapAnywhere},
                            {7, fumble},         {7, pressBack},      {8, holdAControl},
                            {6, dragAnywhere},   {6, switchAway},     {2, pinch},
                            {1, restart}};

}  // namespace

void playAntic(Session& session) {
  int left = session.roll(1, 100);
  for (const Antic& antic : ANTICS) {
    // A roll of 30 becomes 5, then 2, then -12, so the third entry plays; a roll of 25 reaches 0
    // at once and plays the first.
    left -= antic.percent;
    if (left > 0) continue;
    antic.play(session);
    break;
  }
  session.wait(session.roll(0, session.pick(LONGEST_WAITS)));
}

void liftFingers(Session& session) {
  for (int finger = 1; finger <= FINGERS; ++finger) touch(session, "cancel", finger, {});
}

void drag(Session& session, Point from, Point to) {
  touch(session, "down", 1, from);
  for (int step = 1; step <= DRAG_STEPS; ++step) {
    // The product comes before the division, so the step is not lost to integer division: from x
    // 100 to 300 the moves go to 150, 200, 250 and 300.
    touch(session, "move", 1, from + (to - from) * step / DRAG_STEPS);
    session.wait(1);
  }
  touch(session, "up", 1, to);
}

}  // namespace monkey
