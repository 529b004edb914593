#pragma once

#include <algorithm>
#include <vector>

#include "platform/input/events.h"

// Listeners of one kind, called in the order in which they subscribed. They may come and go from
// inside a call; one added during an event first hears the next.
template <class Listener>
class ListenerList {
 public:
  ListenerList() = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;
  // A listener may hold the very object that holds its subscription.
  ~ListenerList() {
    for (const Ref<Entry>& entry : entries_) entry->cancel();
  }

  Subscription add(Listener listener) {
    if (depth_ == 0) std::erase_if(entries_, [](const auto& entry) { return !entry->isActive; });
    const Ref<Entry> entry = entries_.emplace_back(makeRef<Entry>());
    entry->listener = std::move(listener);
    return Subscription([entry] { entry->cancel(); });
  }

  // Tells every listener.
  template <class... Event>
  void notify(const Event&... event) {
    walk([&](const Listener& listener) {
      listener(event...);
      return false;
    });
  }

  // Asks the listeners until one takes the event.
  template <class Event>
  bool offer(const Event& event) {
    return walk([&](const Listener& listener) { return listener(event); });
  }

  int count() const {
    return static_cast<int>(
        std::ranges::count_if(entries_, [](const auto& entry) { return entry->isActive; }));
  }

 private:
  struct Entry : RefCounted {
    Listener listener;
    bool isActive = true;
    int runningCalls = 0;

    // Frees what the listener holds as soon as it is no longer running.
    void cancel() {
      isActive = false;
      if (runningCalls == 0) Listener().swap(listener);
    }
  };

  template <class Call>
  bool walk(Call call) {
    bool isTaken = false;
    ++depth_;
    const std::size_t size = entries_.size();
    for (std::size_t index = 0; index < size && !isTaken; ++index) {
      Entry& entry = *entries_[index];
      if (!entry.isActive) continue;
      ++entry.runningCalls;
      isTaken = call(entry.listener);
      --entry.runningCalls;
      if (!entry.isActive) entry.cancel();
    }
    --depth_;
    return isTaken;
  }

  std::vector<Ref<Entry>> entries_;
  int depth_ = 0;
};
