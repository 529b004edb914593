// One launch of the engine, with or without a window.
//
// Constructing it is the start of a process and destroying it is the end: every module is emptied,
// so the game can be launched again in the same process. There is one engine at a time. The desktop
// host, the driver and the tests all send their input through it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/host/launch.h"
#include "platform/input/events.h"

// What the engine needs of the game in order to start it.
struct Application {
  std::function<std::string(bool isPaid)> packageIdentifier;
  Action start;
};

class Engine {
 public:
  explicit Engine(const host::LaunchOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Sends no exit event: destroying an engine that has not quit is like killing the process.
  ~Engine();

  // Advances the game by 1/60 s.
  void step();

  // Events of a finger that is not down are dropped, so every touch has one beginning and one end.
  void touch(TouchEvent::Phase phase, int id, Point position);
  // The key goes down and up.
  void pressKey(const std::string& name);
  // False when no text box has the keyboard.
  bool type(std::string_view text);

  // Starts the application, then sends its start event.
  void start(const Application& application = {});
  // The rest of its life cycle. Repeating a call changes nothing.
  void suspend();
  void resume();
  void quit();

  bool isSuspended() const { return phase_ == Phase::Suspended; }
  // Once it has, steps and input do nothing.
  bool hasQuit() const { return phase_ == Phase::Ended; }

 private:
  enum class Phase { Running, Suspended, Ended };

  struct Finger {
    Point position;
    bool beganOnDialog = false;
  };

  void cancelFinger(int id);
  void cancelFingers(bool spareThoseOnDialog);

  Phase phase_ = Phase::Running;
  std::map<int, Finger> fingers_;
};
