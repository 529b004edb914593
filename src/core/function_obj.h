#pragma once

#include <memory>

#include "platform/base/module_state.h"

// A call handed to someone else to make later, at most once, however often it is copied or asked.
class FunctionObj {
 public:
  FunctionObj() = default;
  explicit FunctionObj(Action call) : call_(std::make_shared<Action>(std::move(call))) {}

  // Whether a call was given, made yet or not.
  explicit operator bool() const { return call_ != nullptr; }

  void execute() const {
    if (call_) invokeIfSet(std::exchange(*call_, nullptr));
  }

 private:
  std::shared_ptr<Action> call_;
};
