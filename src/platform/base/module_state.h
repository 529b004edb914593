// Process-wide state with a beginning and an end.
//
// Modules are singletons, yet the driver and the tests start the game many times in one process.
// So nothing keeps state in a bare static: it sits in a `ModuleState` or a `Global`, which need no
// static initialiser and are emptied when the engine shuts down.
#pragma once

#include <functional>

#include "platform/base/ref.h"

using Action = std::function<void()>;

// Calls an optional action. Takes a copy, since an action may replace or destroy itself.
inline void invokeIfSet(Action action) {
  if (action) action();
}

// Registers a clean-up for the engine's shutdown. Clean-ups run newest first.
void atShutdown(Action cleanUp);
void runShutdownActions();

// The private state of one module, built on first use:
//
//   struct State { int count = 0; };
//   constinit ModuleState<State> self;
//   void tick() { ++self->count; }
template <class T>
class ModuleState {
 public:
  T* operator->() { return state_ ? state_ : create(); }
  T& operator*() { return *operator->(); }

 private:
  T* create() {
    state_ = new T();
    atShutdown([this] { delete std::exchange(state_, nullptr); });
    return state_;
  }

  T* state_ = nullptr;
};

// A shared object that other modules reach by name. Null until start-up assigns it.
template <class T>
class Global : public Ref<T> {
 public:
  Global& operator=(Ref<T> object) {
    if (!*this) atShutdown([this] { Ref<T>::operator=(nullptr); });
    Ref<T>::operator=(std::move(object));
    return *this;
  }
};
