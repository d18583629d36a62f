/*
 * Defines the coroutine type and the objects it can co_await. An awaiter that suspends writes a
 * WaitState into the routine's promise and schedules nothing itself; whatever resumes the handle
 * reads that state to tell when the wait is over. The Routine object owns the coroutine frame,
 * whose promise carries both the wait and an error that escaped the body.
 */
#pragma once
// Routines: C++20 coroutines that the engine resumes inside its frame loop. A component starts
// one with StartCoroutine(routine, name); it runs at once up to its first wait.
#include "platform/engine/Task.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

// The fields that count depend on kind: until for Seconds and Realtime, predicate for Until, task
// for Task. Awaiters assign the whole struct, so nothing from an earlier wait is left behind.
struct WaitState {
    enum class Kind { None, NextFrame, EndOfFrame, Seconds, Realtime, Until, Task };
    Kind kind = Kind::None;
    double until = 0;    // game or real time to resume at
    long long frame = 0; // frame in which the routine suspended
    std::function<bool()> predicate;
    std::shared_ptr<TaskStateBase> task;
};

// Move-only owner of a coroutine frame. Destroying or overwriting it destroys the frame with its
// locals, so do that only while the coroutine is suspended.
class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The body does not run on creation; it starts when the handle is first resumed.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Keeps the frame alive after the body ends, so Done() and error can still be read and the
        // owner's destroy() stays valid.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Stored, not rethrown: the code that resumes the handle has to look at error itself.
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = other._handle;
            other._handle = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    Handle handle() const { return _handle; }
    bool Done() const { return !_handle || _handle.done(); }

private:
    Handle _handle;
};

namespace detail {
long long CurrentFrame();
double CurrentGameTime();
double CurrentRealtime();
} // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitState::Kind::NextFrame, 0, detail::CurrentFrame(), {}, {}};
    }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitState::Kind::EndOfFrame, 0, detail::CurrentFrame(), {}, {}};
    }
    void await_resume() const noexcept {}
};

// Seconds of scaled game time: stretches when the time scale is below 1, never ends at 0.
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        // The deadline is absolute: 2 seconds begun at game time 12.5 give until = 14.5.
        h.promise().wait = {
            WaitState::Kind::Seconds, detail::CurrentGameTime() + seconds, detail::CurrentFrame(), {}, {}};
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {
            WaitState::Kind::Realtime, detail::CurrentRealtime() + seconds, detail::CurrentFrame(), {}, {}};
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    // A predicate that is already true lets the routine go on without suspending.
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitState::Kind::Until, 0, detail::CurrentFrame(), predicate, {}};
    }
    void await_resume() const noexcept {}
};

// A task that has completed continues at once. The awaiter's Task keeps the shared state alive,
// and Result() rethrows the task's error inside the routine.
template <class T> struct TaskAwaiter {
    Task<T> task;
    bool await_ready() const noexcept { return task.IsCompleted(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitState::Kind::Task, 0, detail::CurrentFrame(), {}, task.State()};
    }
    T await_resume() const { return task.Result(); }
};

template <class T> TaskAwaiter<T> operator co_await(Task<T> task) {
    return TaskAwaiter<T>{std::move(task)};
}

} // namespace engine
