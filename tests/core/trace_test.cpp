/*
 * Checks what the tracing helpers write: table_show's rendering of JSON, and the lines that
 * debugPrintF and the modules' own trace functions send to the standard error stream. The fixture
 * relaunches with debugging on, and its printed helper captures that stream around a single call.
 */
#include "core/support/trace.h"

#include <nlohmann/json.hpp>

#include "core/config.h"
#include "core/text/bmf_new.h"
#include "core/ui/button.h"
#include "support/engine_fixture.h"

namespace {

class TraceTest : public EngineTest {
 protected:
  TraceTest() {
    options.isDebug = true;
    relaunch();
    configure();
    G_log = makeRef<Log>();
  }

  template <class Write>
  static std::string printed(Write write) {
    // The capture has to be fetched before another one starts, so the callback must not capture
    // the stream itself.
    testing::internal::CaptureStderr();
    write();
    return testing::internal::GetCapturedStderr();
  }
};

TEST(TableShowTest, WritesARecordAsABlockOfAssignments) {
  const Json record = {{"a \"b\"", "line\nbreak"},
                       {"list", {1, true, nullptr}},
                       {"nested", {{"empty", Json::array()}}}};
  // List entries are numbered from 0, null becomes nil, and an empty table stays on one line at
  // any depth.
  EXPECT_EQ(support::table_show(record),
            "__unnamed__ = {\n"
            "   [\"a \\\"b\\\"\"] = \"line\\nbreak\";\n"
            "   [\"list\"] = {\n"
            "      [0] = 1;\n"
            "      [1] = true;\n"
            "      [2] = nil;\n"
            "   };\n"
            "   [\"nested\"] = {\n"
            "      [\"empty\"] = {};\n"
            "   };\n"
            "};");
  EXPECT_EQ(support::table_show(Json::object()), "__unnamed__ = {};");
}

// Records are printed without the module's name, which goes before the first other value. With
// records alone it does not appear at all.
TEST_F(TraceTest, TheModuleNamesTheFirstValueThatIsNoRecord) {
  const Json record = {{"n", 1}};
  const std::string dump = support::table_show(record);
  const struct {
    std::string line;
    std::string expected;
  } cases[] = {
      {printed([] { support::debugPrintF(true, "module", "text", 2); }), "module:text, 2\n"},
      {printed([&] { support::debugPrintF(true, "module", record, 2, "x"); }),
       dump + ", module:2, x\n"},
      {printed([&] { support::debugPrintF(true, "module", record, record); }),
       dump + ", " + dump + "\n"},
      {printed([] { support::debugPrintF(false, "module", "text"); }), ""},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(line, expected);
}

// The fixture has debugging switched on, so the silence here does not come from that option.
TEST_F(TraceTest, EveryModuleKeepsItsTraceToItselfInTheGameAsItShips) {
  EXPECT_EQ(printed([] {
              support::trace("support");
              buttonClass::trace("buttonClass");
              bmf_new::trace("bmf_new");
            }),
            "");
}

}  // namespace
