#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

using RoutineId = std::uint64_t;

// What a routine waits for before the engine resumes it.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledUntil, RealtimeUntil, Until, While };
    Kind kind = Kind::NextFrame;
    double until = 0.0;               // game time (scaled) or real time, seconds
    std::function<bool()> condition;  // for Until / While
};

// A routine (C++20 coroutine) owned by a component: `co_await NextFrame{}`,
// `co_await WaitForSeconds{0.5f}`, `co_await WaitForSecondsRealtime{1.0f}`,
// `co_await WaitUntil{[&] { return done; }}`, or `co_await Other()` to run another routine to its
// end (it starts at once, and the awaiting routine goes on in the same step the other one ends).
// The engine resumes it in the routine step of each frame once its wait is over; it stops for
// good when its object becomes inactive, and so does any routine it is awaiting.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        bool hasWait = false;
        promise_type* awaited = nullptr;       // the routine this one is running to its end
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // At its end a routine hands over to the one awaiting it, in the same step.
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> h) const noexcept {
                const std::coroutine_handle<> next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // Frame callbacks carry no exceptions.
        void unhandled_exception() { std::terminate(); }
    };
    using handle_type = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(handle_type h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // Runs the body up to its next wait (or its end): the innermost awaited routine goes on.
    void resume() {
        if (handle_ && !handle_.done()) {
            promise_type& leaf = innermost();
            leaf.hasWait = false;
            handle_type::from_promise(leaf).resume();
        }
    }
    // What the innermost awaited routine waits for.
    const RoutineWait* wait() const {
        if (!handle_) {
            return nullptr;
        }
        const promise_type& leaf = innermost();
        return leaf.hasWait ? &leaf.wait : nullptr;
    }

    // `co_await child` inside another routine: the child runs within the awaiting one and is
    // destroyed with it.
    struct Awaiter;
    Awaiter operator co_await() &&;

  private:
    promise_type& innermost() const {
        promise_type* p = &handle_.promise();
        while (p->awaited != nullptr) {
            p = p->awaited;
        }
        return *p;
    }
    void destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    handle_type handle_;
};

struct Routine::Awaiter {
    Routine child;
    promise_type* parent = nullptr;
    bool await_ready() const noexcept { return child.done(); }
    std::coroutine_handle<> await_suspend(handle_type h) noexcept {
        parent = &h.promise();
        parent->awaited = &child.handle_.promise();
        child.handle_.promise().continuation = h;
        return child.handle_;
    }
    void await_resume() const noexcept {
        if (parent != nullptr) {
            parent->awaited = nullptr;
        }
    }
};

inline Routine::Awaiter Routine::operator co_await() && {
    return Awaiter{std::move(*this)};
}

namespace routine_detail {
// Game time and real time now, kept by the engine (see Time).
double ScaledNow();
double RealNow();

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) {
        h.promise().wait = std::move(wait);
        h.promise().hasWait = true;
    }
    void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Resumes in the routine step of the next frame.
struct NextFrame {
    routine_detail::WaitAwaiter operator co_await() const {
        return {RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}}};
    }
};

// Resumes on the first frame where at least `seconds` of scaled game time have passed.
struct WaitForSeconds {
    float seconds = 0.0f;
    routine_detail::WaitAwaiter operator co_await() const {
        return {RoutineWait{RoutineWait::Kind::ScaledUntil,
                            routine_detail::ScaledNow() + static_cast<double>(seconds),
                            {}}};
    }
};

// Resumes on the first frame where at least `seconds` of real (unscaled) time have passed.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    routine_detail::WaitAwaiter operator co_await() const {
        return {RoutineWait{RoutineWait::Kind::RealtimeUntil,
                            routine_detail::RealNow() + static_cast<double>(seconds),
                            {}}};
    }
};

// Resumes on the first frame (from the next one on) whose routine step finds it true.
struct WaitUntil {
    std::function<bool()> condition;
    routine_detail::WaitAwaiter operator co_await() const {
        return {RoutineWait{RoutineWait::Kind::Until, 0.0, condition}};
    }
};

// Resumes on the first frame (from the next one on) whose routine step finds it false.
struct WaitWhile {
    std::function<bool()> condition;
    routine_detail::WaitAwaiter operator co_await() const {
        return {RoutineWait{RoutineWait::Kind::While, 0.0, condition}};
    }
};
