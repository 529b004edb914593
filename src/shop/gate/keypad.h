#pragma once

#include <functional>

#include "core/text/bmf.h"

namespace parentalCheck {

// A box with twelve keys, on which one number is typed and confirmed. After that it is locked.
class Keypad : public Group {
 public:
  explicit Keypad(std::function<void(int number)> onConfirm);

  void lock() { isLocked_ = true; }

 private:
  class Key;

  void onKeyTouch(Key& key, const TouchEvent& event);
  void letGo();
  void enter(int value);
  void setNumber(int number);

  std::function<void(int number)> onConfirm_;
  Ref<GlyphString> display_;
  Key* held_ = nullptr;  // One of its children.
  int finger_ = 0;
  int number_ = 0;
  bool isLocked_ = false;
};

}  // namespace parentalCheck
