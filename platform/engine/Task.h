#pragma once
// Platform work that completes later and that routines can await.
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

namespace engine {

// Work that completes later (platform checks, dialogs). A routine can `co_await` a Task; the
// engine polls it once per frame, so nothing blocks.
struct TaskStateBase {
    virtual ~TaskStateBase() = default;
    bool done = false;
    std::exception_ptr error;
};

template <class T> struct TaskState : TaskStateBase { std::optional<T> value; };

template <class T> class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    bool Valid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return _state && _state->done && _state->error; }
    // The result of a completed task; rethrows its error.
    const T& Result() const {
        if (!IsCompleted()) throw std::logic_error("the task has not completed");
        if (_state->error) std::rethrow_exception(_state->error);
        return *_state->value;
    }
    const std::shared_ptr<TaskState<T>>& State() const { return _state; }

    static Task FromResult(T value) {
        auto s = std::make_shared<TaskState<T>>();
        s->value = std::move(value);
        s->done = true;
        return Task(s);
    }

private:
    std::shared_ptr<TaskState<T>> _state;
};

template <class T> class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(_state); }
    void SetResult(T value) {
        _state->value = std::move(value);
        _state->done = true;
    }
    void SetException(std::exception_ptr error) {
        _state->error = error;
        _state->done = true;
    }
    bool IsCompleted() const { return _state->done; }

private:
    std::shared_ptr<TaskState<T>> _state;
};

} // namespace engine
