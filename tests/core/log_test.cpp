/*
 * Checks what the log returns, prints to stderr and shows on its overlay, in debug and release
 * launches. G_log is a global that has to be made after configure(), so that it starts under the
 * launched options. A test takes the Text that add() returns and reads it, or climbs from it to
 * the overlay group to see where the panel is; stderr is captured around the calls that print.
 */
#include "core/log.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/config.h"
#include "core/debug_tprint.h"
#include "platform/display/display.h"
#include "support/engine_fixture.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

// A debug version on a device, where the overlay shows.
class LogTest : public EngineTest {
 protected:
  LogTest() { launch(true); }

  void launch(bool isDebug) {
    options.isDebug = isDebug;
    relaunch();
    configure();
    G_log = makeRef<Log>();
  }

  // Where the overlay's panel ends, from the top of the screen.
  double lowerEdge() {
    wait(300);
    // The formula takes the panel as one screen high with its origin in the middle: a y of -0.3 *
    // CONTENT_HEIGHT puts the edge at 0.2 of the height. The wait before it lets a slide come to
    // its end.
    return overlay()->y + CONTENT_HEIGHT / 2;
  }

  // Adds a line to reach the overlay: the line's parent holds the lines, and the parent of that is
  // the overlay group. Call it only while the overlay is on, since add() otherwise returns null.
  static Ref<Group> overlay() {
    const auto line = G_log->add("where");
    return refCast<Group>(Ref<Node>(line->parent()->parent()));
  }

  // A null line becomes "(none)", so a missing overlay fails the match instead of crashing the
  // test.
  static std::string shown(const Ref<Text>& line) { return line ? line->text() : "(none)"; }

  static const Json& record() {
    static const Json value = {{"name", "Oli"},
                               {"stars", {3, 2.5}},
                               {"player", {{"skin", {{"id", 1}}}, {"head", nullptr}}},
                               {"empty", Json::object()}};
    return value;
  }
};

TEST_F(LogTest, ALineIsTheTimeAndItsValuesBetweenCommas) {
  // A text held in Json is shown without quotes here, unlike in a dumped record, and the Json
  // number 2.0 loses its fraction.
  const struct {
    Ref<Text> line;
    const char* text;
  } cases[] = {
      {G_log->add("hops", 3, true, 0.25), "hops, 3, true, 0.25"},
      {G_log->add(7), "7"},
      {G_log->add(Json("a text"), Json(2.0)), "a text, 2"},
  };
  for (const auto& [line, text] : cases) {
    EXPECT_THAT(shown(line),
                MatchesRegex(fmt::format("[0-9]{{2}}:[0-9]{{2}}:[0-9]{{2}} {}", text)));
  }
}

TEST_F(LogTest, WarningsAndErrorsAreMarkedAndColoured) {
  testing::internal::CaptureStderr();
  G_log->warning();
  G_log->error("trouble", 2);
  // A call without values prints nil. The time is part of the line on the overlay but not of the
  // one on stderr.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "! nil\n!! trouble, 2\n");

  EXPECT_EQ(G_log->add("plain")->fillColor, WHITE);
  EXPECT_EQ(G_log->addColored(std::nullopt, "note")->fillColor, (Color{0, 0.75, 1}));
  EXPECT_EQ(G_log->addColored(BLACK, "note")->fillColor, BLACK);
}

TEST_F(LogTest, ARecordIsDumpedLineByLineAheadOfTheLineThatHoldsIt) {
  // Keys come out in alphabetical order, each level is indented by four spaces, and list entries
  // are numbered from 0. An empty object leaves just its key and colon.
  const char* dump =
      "\"empty\":\n"
      "\"name\"=\"Oli\"\n"
      "\"player\":\n"
      "    \"head\"=nil\n"
      "    \"skin\":\n"
      "        \"id\"=1\n"
      "\"stars\":\n"
      "    0=3\n"
      "    1=2.5";
  EXPECT_EQ(getTextPrinted(record()), dump);

  testing::internal::CaptureStderr();
  const auto line = G_log->add("before", record(), "after");
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_THAT(shown(line), EndsWith(fmt::format(" before, {}after", dump)));
  // The dump is printed twice: once alone, then inside the line, where no comma separates it from
  // "after".
  EXPECT_EQ(printed, fmt::format("{}\nbefore, {}after\n", dump, dump));
}

TEST_F(LogTest, TheOverlaySlidesToWhereItIsSentAndTapsCycleIt) {
  EXPECT_DOUBLE_EQ(lowerEdge(), 0.2 * CONTENT_HEIGHT);
  G_log->showFull();
  EXPECT_DOUBLE_EQ(lowerEdge(), CONTENT_HEIGHT);
  G_log->hide();
  EXPECT_DOUBLE_EQ(lowerEdge(), 18);

  // From hidden, the taps lead to full, to a fifth of the height and back to hidden. At y = 5 they
  // hit the strip of 18 that stays in sight even then, so one spot serves all three.
  for (const double next : {CONTENT_HEIGHT, 0.2 * CONTENT_HEIGHT, 18.0}) {
    tap({CONTENT_WIDTH / 2, 5});
    EXPECT_DOUBLE_EQ(lowerEdge(), next);
  }

  // Neither show() nor clear() may switch a disabled log on again; enable() does, and returns it
  // to a fifth of the height.
  G_log->disable();
  G_log->show();
  G_log->clear();
  EXPECT_TRUE(G_log->isDisabled());
  G_log->enable();
  EXPECT_DOUBLE_EQ(lowerEdge(), 0.2 * CONTENT_HEIGHT);
}

TEST_F(LogTest, ClearingRemovesTheLinesAndEndsTheFlash) {
  // Fetched before clear(), because overlay() adds a line itself and would spoil the count of 0
  // below.
  const Ref<Group> group = overlay();
  const auto lines = refCast<Group>(group->children().back());
  G_log->error("trouble");
  G_log->clear();
  EXPECT_EQ(lines->numChildren(), 0);
  wait(100);
  EXPECT_EQ(refCast<Shape>(group->child(2))->alpha, 0);
}

TEST_F(LogTest, WhatTheGamePrintsGoesThroughTheLogOfADebugVersionOnly) {
  const auto print = [] {
    testing::internal::CaptureStderr();
    console::print("printed", 1);
    tprint({{"key", "value"}});
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_EQ(print(), "printed, 1\n\"key\"=\"value\"\n");
  EXPECT_THAT(shown(G_log->add("last")), HasSubstr("last"));

  launch(false);
  EXPECT_EQ(print(), "");
  EXPECT_EQ(G_log->add("release"), nullptr);
  EXPECT_EQ(display::stage()->numChildren(), 0);
}

// The console still shows every line.
TEST_F(LogTest, TheSimulatorStartsWithoutTheOverlay) {
  // isDebug is still true from the constructor, so the platform alone makes the difference here.
  options.platform = host::Platform::Simulator;
  relaunch();
  configure();
  testing::internal::CaptureStderr();
  G_log = makeRef<Log>();
  EXPECT_EQ(G_log->add("line"), nullptr);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("DEBUG VERSION"));
  EXPECT_TRUE(G_log->isDisabled());
}

}  // namespace
