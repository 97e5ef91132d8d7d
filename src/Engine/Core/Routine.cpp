#include "Engine/Core/Routine.h"

#include <algorithm>

namespace Zarnel2::inline Engine {

void Routine::await_suspend(Frame caller) const {
    _frame.promise().caller = caller;
    _frame.promise().task = caller.promise().task;
    _frame.promise().task->_innermost = _frame;
}

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().task->_wait = this;
}

Task::Task(const void* owner, Routine routine) : _owner(owner), _root(std::move(routine)), _innermost(_root._frame) {
    _innermost.promise().task = this;
}

// Every co_await comes back to this loop, which is what lets a routine be stopped from inside itself.
void Task::Step() try {
    _stepping = true;
    while (!_ended && (!_wait || _wait->IsOver()) && !_ended) {
        _wait = nullptr;
        _innermost.resume();
        if (!_innermost.done()) continue;
        _innermost = _innermost.promise().caller;
        if (!_innermost) _ended = true;
    }
    _stepping = false;
    if (_ended) Stop();
} catch (...) {
    // The routines that were awaiting the failed one must unwind while what their guards refer to is still there.
    _stepping = false;
    Stop();
    throw;
}

void Task::Stop() {
    _ended = true;
    if (_stepping) return;
    const Routine unwound = std::move(_root);
}

void Scheduler::Start(const void* owner, Routine routine, RoutineHandle& handle) {
    Task& task = *_tasks.emplace_back(std::make_unique<Task>(owner, std::move(routine)));
    handle = RoutineHandle(task);
    task.Step();
}

// These loops count, because a step or a destructor may start further routines.

void Scheduler::StopAllOf(const void* owner) {
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (_tasks[i]->Owner() == owner) _tasks[i]->Stop();
    }
}

void Scheduler::Step() {
    for (std::size_t i = 0; i < _tasks.size(); ++i) _tasks[i]->Step();
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

int Scheduler::RunningCount() const {
    return static_cast<int>(std::count_if(_tasks.begin(), _tasks.end(), [](auto& task) { return task->IsRunning(); }));
}

}  // namespace Zarnel2::inline Engine
