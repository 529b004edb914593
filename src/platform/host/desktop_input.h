// Turns what happens to a desktop window into what would happen to a phone: the left button and
// touch screens are fingers, the wheel is a pinch, Escape is the back key, and losing the focus
// suspends the application.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "platform/host/engine.h"
#include "platform/host/window.h"

class DesktopInput {
 public:
  DesktopInput(const Window& window, Engine& engine) : window_(window), engine_(engine) {}

  void handle(const SDL_Event& event);
  // Call before each step: a pinch lasts for one.
  void advancePinch();

 private:
  void handleWindow(const SDL_WindowEvent& event);
  void handleButton(const SDL_MouseButtonEvent& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  void handleWheel(const SDL_MouseWheelEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void touch(TouchEvent::Phase phase, int id, Point position);
  void movePinch(TouchEvent::Phase phase, double reach);

  const Window& window_;
  Engine& engine_;
  Point pointer_;
  bool isButtonDown_ = false;
  std::map<SDL_FingerID, int> fingerIds_;
  int nextFingerId_ = 10;
  double wheelNotches_ = 0;
  std::optional<double> pinchReach_;  // From the pointer to each finger, while they are down.
};
