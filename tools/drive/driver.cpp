#include "drive/driver.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "drive/screen_reader.h"

namespace drive {
namespace {

// Out of the way of the small numbers that scripts give their own fingers.
constexpr int TAP_FINGER = 1000;

}  // namespace

Driver::Driver(const host::LaunchOptions& options, const DrivenGame& game)
    : engine_(options), commands_(game.commands) {
  commands_.merge(engineCommands());
  // A game that leaves by itself can still be asked for its state and outputs; `quit` ends that.
  commands_["quit"] = [this](Driver&, Arguments& arguments) {
    arguments.expectEnd();
    wasToldToQuit_ = true;
    engine_.quit();
    return Json();
  };
  engine_.start(game.application);
}

Json Driver::execute(std::string_view line) {
  try {
    Arguments arguments(line);
    const std::string name = arguments.word("the command");
    const auto command = commands_.find(name);
    if (command == commands_.end()) throw CommandError("unknown command '" + name + "'");
    Json answer = command->second(*this, arguments);
    answer["ok"] = true;
    return answer;
  } catch (const CommandError& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

void Driver::serve(std::istream& input, std::ostream& output) {
  std::string line;
  while (!wasToldToQuit_ && std::getline(input, line)) {
    if (line.ends_with('\r')) line.pop_back();
    Json answer = execute(line);
    // Objects sort their members, and "ok" is the one to read first.
    const bool isOk = answer["ok"];
    answer.erase("ok");
    output << (isOk ? R"({"ok":true)" : R"({"ok":false)") << (answer.empty() ? "" : ",")
           << json::encode(answer).substr(1) << '\n'
           << std::flush;
  }
  engine_.quit();
}

void Driver::frames(int count) {
  for (int frame = 0; frame < count && !engine_.hasQuit(); ++frame) engine_.step();
}

void Driver::tap(Point point) {
  engine_.touch(TouchEvent::Phase::Began, TAP_FINGER, point);
  engine_.step();
  engine_.touch(TouchEvent::Phase::Ended, TAP_FINGER, point);
}

bool Driver::press(std::string_view name) {
  const std::optional<Bounds> control = findControl(name);
  if (control) tap(control->centre());
  return control.has_value();
}

}  // namespace drive
