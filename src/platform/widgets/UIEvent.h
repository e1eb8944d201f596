#pragma once

#include <functional>
#include <utility>
#include <vector>

// A list of listeners a widget calls when something happens to it (a click, a new value).
// Listeners run in the order they were added. Invoke works on a copy of the list, so a
// listener may add or remove listeners (the change counts from the next Invoke).
template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns the listener's id (1 or more) for RemoveListener; 0 for an empty function.
    int AddListener(Listener listener) {
        if (!listener) {
            return 0;
        }
        const int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    // False when no listener has that id.
    bool RemoveListener(int id) {
        return std::erase_if(listeners_, [id](const Slot& s) { return s.id == id; }) > 0;
    }

    void Invoke(Args... args) const {
        const std::vector<Slot> copy = listeners_;
        for (const Slot& s : copy) {
            s.listener(args...);
        }
    }

  private:
    struct Slot {
        int id = 0;
        Listener listener;
    };
    std::vector<Slot> listeners_;
    int nextId_ = 1;
};
