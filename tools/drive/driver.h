// Plays an application without a window, on a virtual clock, as fast as it can.
//
// Every input takes the same road as a real one. `orbitune-drive` feeds the driver lines of text;
// the tests hold one in their own process. Constructing a driver launches the application, and
// destroying it is like killing the process. There is one driver at a time.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "drive/arguments.h"
#include "platform/host/engine.h"
#include "platform/storage/json.h"

namespace drive {

class Driver;

// Answers with the members that join "ok" in the reply; null adds none. Throws `CommandError`.
using Command = std::function<Json(Driver&, Arguments&)>;
using Commands = std::map<std::string, Command>;

// An application, and the commands that need to know about it.
struct DrivenGame {
  Application application;
  Commands commands;
};

class Driver {
 public:
  Driver(const host::LaunchOptions& options, const DrivenGame& game);

  // Carries one line out and answers {"ok": true, ...} or {"ok": false, "error": "..."}.
  Json execute(std::string_view line);
  // Answers each line of the input with one of JSON, until `quit` or the end of the input.
  void serve(std::istream& input, std::ostream& output);

  void frames(int count);
  // Finger down, one step, finger up.
  void tap(Point point);
  // Taps the topmost control of that name. False when none is on the screen.
  bool press(std::string_view name);

  Engine& engine() { return engine_; }

 private:
  Engine engine_;
  Commands commands_;
  bool wasToldToQuit_ = false;
};

// The commands that work with any application.
Commands engineCommands();
// A command that takes no arguments and only reports.
Command query(Json (*answer)());

}  // namespace drive
