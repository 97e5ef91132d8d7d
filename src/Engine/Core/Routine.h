// Routines: sequences that span frames, written as coroutines.
//
// A routine does nothing until a component starts it or another routine awaits it. It takes its parameters by value
// and is never a capturing lambda, because it outlives the call that made it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Coroutine.h"
#include "Engine/Core/Pooled.h"
#include "Engine/Core/Ref.h"

namespace Zarnel2::inline Engine {

class Task;

class [[nodiscard]] Routine {
public:
    struct promise_type : Pooled {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        Coro::suspend_always initial_suspend() noexcept { return {}; }
        Coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }

        Task* task = nullptr;
        Coro::coroutine_handle<promise_type> caller;
    };
    using Frame = Coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    // Awaiting a routine runs it, from this very step, as a part of the one that awaits it.
    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class Task;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// The base of everything else that a routine can await.
class Wait {
public:
    /// Asked as the wait begins, and then in the routines' phase of every frame, which may be that same frame.
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

protected:
    ~Wait() = default;
};

/// A started routine together with the routines that it is awaiting.
class Task : public Tracked, public Pooled {
public:
    Task(const void* owner, Routine routine);

    const void* Owner() const { return _owner; }
    bool IsRunning() const { return !_ended; }
    void Step();
    void Stop();

private:
    friend class Routine;
    friend class Wait;

    const void* _owner;
    Routine _root;
    Routine::Frame _innermost;
    Wait* _wait = nullptr;
    bool _stepping = false;
    bool _ended = false;
};

/// Names a started routine. It reads as not running once the routine has ended, so it never needs clearing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Task& task) : _task(task) {}

    bool IsRunning() const { return _task && _task->IsRunning(); }

    /// Runs the routine's destructors at once. A routine that is stopped from within one of its own steps goes on to
    /// its next `co_await`, and ends there.
    void Stop() const {
        if (_task) _task->Stop();
    }

private:
    Ref<Task> _task;
};

/// Steps the started routines once a frame, oldest first.
class Scheduler {
public:
    /// The first step runs inside this call, and `handle` already names the routine when it does.
    void Start(const void* owner, Routine routine, RoutineHandle& handle);
    void StopAllOf(const void* owner);
    void Step();
    int RunningCount() const;

private:
    std::vector<std::unique_ptr<Task>> _tasks;
};

}  // namespace Zarnel2::inline Engine
