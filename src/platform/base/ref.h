// Shared ownership for display nodes and other engine objects.
//
// The count lives in the object, so a `Ref` can be made from any pointer to it at any time, even
// from `this` inside a constructor. Everything runs on one thread; the count is not atomic.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

template <class T>
class Ref;

// Base of every object held by `Ref`. Create one with `makeRef`, never on the stack.
class RefCounted {
 public:
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

 protected:
  RefCounted() = default;
  virtual ~RefCounted() = default;

 private:
  template <class T>
  friend class Ref;

  void retain() const { ++references_; }
  void release() const;

  // Starts at 1 so that a `Ref` made and dropped during construction cannot delete the object.
  mutable int references_ = 1;
};

template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object_) object_->retain();
  }
  Ref(const Ref& other) : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
  ~Ref() {
    if (object_) object_->release();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  // Takes over the count that a new object starts with.
  static Ref adopt(T* object) {
    Ref ref;
    ref.object_ = object;
    return ref;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return object_ == other.get();
  }
  bool operator==(std::nullptr_t) const { return object_ == nullptr; }

 private:
  T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
  return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

// The same object as a `T`, or null when it is not one.
template <class T, class U>
Ref<T> refCast(const Ref<U>& ref) {
  return dynamic_cast<T*>(ref.get());
}
