#pragma once

#include <memory>

// Life record shared between an engine object and every handle to it. `alive` turns false
// when the object is really destroyed (at the end of the frame its destroy was asked in).
struct ObjectLife {
    bool alive = true;
};

// A weak handle to an engine object (a GameObject or a component) that may be destroyed.
// A destroyed object reads as missing: exists() is false and get() gives nullptr. Works with
// a forward-declared T, so records can hold handles to components of later folders.
// Main thread only, like the objects themselves.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object, std::shared_ptr<const ObjectLife> life)
        : object_(object), life_(std::move(life)) {}
    // From any engine object; defined where T is complete (see Object.h).
    template <class U>
    Handle(U* object);

    bool exists() const { return object_ != nullptr && life_ != nullptr && life_->alive; }
    explicit operator bool() const { return exists(); }
    T* get() const { return exists() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = Handle(); }

    // Two handles are equal when they name the same object (dead or alive).
    bool operator==(const Handle& o) const { return object_ == o.object_ && life_ == o.life_; }

    template <class U>
    friend class Handle;

  private:
    T* object_ = nullptr;
    std::shared_ptr<const ObjectLife> life_;
};
