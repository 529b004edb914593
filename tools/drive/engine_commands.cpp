// The driver's commands that need nothing but the engine.
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/screen_reader.h"
#include "platform/display/display.h"
#include "platform/input/dispatch.h"
#include "platform/motion/timer.h"
#include "platform/render/renderer.h"

namespace drive {
namespace {

using Phase = TouchEvent::Phase;

// Fewer frames than asked may run when the application quits on the way, so the answer gives the
// frame number that was really reached.
Json frames(Driver& driver, Arguments& arguments) {
  const int count = arguments.count("N");
  arguments.expectEnd();
  driver.frames(count);
  return {{"frame", host::frameNumber()}};
}

Json tap(Driver& driver, Arguments& arguments) {
  const Point point = arguments.point();
  arguments.expectEnd();
  driver.tap(point);
  return {};
}

// Only these four words are accepted, in lower case. Any other is refused before the rest of the
// line is read.
Phase phaseNamed(const std::string& name) {
  if (name == "down") return Phase::Began;
  if (name == "move") return Phase::Moved;
  if (name == "up") return Phase::Ended;
  if (name == "cancel") return Phase::Cancelled;
  throw CommandError("the phase must be down, move, up or cancel, not '" + name + "'");
}

// Unlike tap, this runs no frame. A script advances the clock itself between "down" and "up", and
// uses different ids to keep several fingers apart.
Json touch(Driver& driver, Arguments& arguments) {
  const Phase phase = phaseNamed(arguments.word("the phase"));
  const int id = arguments.count("ID");
  const Point point = arguments.point();
  arguments.expectEnd();
  driver.engine().touch(phase, id, point);
  return {};
}

// A control that is not on the screen is an error and not a silent success, so a script notices
// when it is on the wrong screen.
Json press(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.word("NAME");
  arguments.expectEnd();
  if (!driver.press(name)) throw CommandError("no control named '" + name + "' is on screen");
  return {};
}

Json key(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.word("NAME");
  arguments.expectEnd();
  driver.engine().pressKey(name);
  return {};
}

Json type(Driver& driver, Arguments& arguments) {
  // The text is everything after one blank, so leading and inner blanks are typed too. That is why
  // no check for surplus words follows.
  if (!driver.engine().type(arguments.text("TEXT")))
    throw CommandError("no text box has the focus");
  return {};
}

Json push(Driver& driver, Arguments& arguments) {
  const std::string token = arguments.text("TOKEN");
  // After the application has quit, the token is dropped and the command still succeeds.
  if (!driver.engine().hasQuit()) events::dispatchPushRegistration(token);
  return {};
}

Json shot(Driver&, Arguments& arguments) {
  const std::string path = arguments.text("FILE");
  if (!bitmap::savePng(renderer::screenshot(), path)) throw CommandError("cannot write " + path);
  // The draw calls are read after the screenshot has been taken and written.
  return {{"drawCalls", renderer::drawCalls()}};
}

// Turns screen items into a list whose x and y are the centre of each box, not its corner, so they
// can be passed on to tap as they are. The caller picks the key of the label.
Json describe(const std::vector<ScreenItem>& items, const char* labelKey) {
  // An explicit array makes an empty list come out as [] and not as null.
  Json list = Json::array();
  for (const auto& [label, box] : items) {
    list.push_back({{labelKey, label},
                    {"x", box.centre().x},
                    {"y", box.centre().y},
                    {"w", box.width()},
                    {"h", box.height()}});
  }
  return list;
}

Json ui() {
  const ScreenContents screen = readScreen();
  return {{"controls", describe(screen.controls, "name")},
          {"texts", describe(screen.texts, "text")}};
}

Json stats() {
  return {{"nodes", display::liveNodeCount()},
          {"tweens", transition::count()},
          {"timers", timer::count()},
          {"listeners", events::listenerCount()}};
}

// The switch has no default, so a compiler can warn about a kind that has no name yet. The empty
// string is reached only by a value outside the enumeration.
const char* nameOf(host::OutputKind kind) {
  using enum host::OutputKind;
  switch (kind) {
    case Sound: return "sound";
    case Music: return "music";
    case Url: return "url";
    case Mail: return "mail";
    case Share: return "share";
    case Notification: return "notification";
    case Exit: return "exit";
  }
  return "";
}

Json outputs() {
  Json list = Json::array();
  for (const auto& [kind, value] : host::takeOutputs()) {
    list.push_back({{"kind", nameOf(kind)}, {"value", value}});
  }
  return {{"outputs", list}};
}

// Makes a command from a member function of the engine. The pointer is captured by value, so the
// command stays valid after this function has returned.
Command lifeCycle(void (Engine::*event)()) {
  return [event](Driver& driver, Arguments& arguments) {
    arguments.expectEnd();
    (driver.engine().*event)();
    return Json();
  };
}

}  // namespace

// Wraps a plain function as a command. Surplus words are refused before the function runs, so a
// faulty line does not trigger a report such as outputs.
Command query(Json (*answer)()) {
  return [answer](Driver&, Arguments& arguments) {
    arguments.expectEnd();
    return answer();
  };
}

// Commands that read arguments are entered directly. The others come from lifeCycle or query,
// which check for the end of the line on their behalf.
Commands engineCommands() {
  return {{"frames", frames},
          {"tap", tap},
          {"touch", touch},
          {"press", press},
          {"key", key},
          {"type", type},
          {"push", push},
          {"suspend", lifeCycle(&Engine::suspend)},
          {"resume", lifeCycle(&Engine::resume)},
          {"shot", shot},
          {"ui", query(ui)},
          {"stats", query(stats)},
          {"outputs", query(outputs)}};
}

}  // namespace drive
