#pragma once

#include "platform/Ref.h"

#include <vector>

namespace kestrova {

/// Something that will call back later: a subscription, a timer, a tween or a request.
class Task {
public:
    Task() { ++_liveCount; }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() { _liveCount -= _active ? 1 : 0; }

    bool active() const { return _active; }
    /// Ends the task; it never calls back afterwards. A task that has run its course ends itself this way.
    void end();

    /// The number of tasks that may still call back.
    static int liveCount() { return _liveCount; }

protected:
    /// Runs once, when the task ends. The task's callback may be running, so it must not be destroyed here.
    virtual void onEnd() {}

private:
    bool _active = true;
    static inline int _liveCount = 0;
};

/// Owns a task: destroying the handle, or assigning another to it, cancels the task.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(Ref<Task> task) : _task(std::move(task)) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle() { cancel(); }

    /// Whether the task may still call back.
    bool active() const { return _task && _task->active(); }
    void cancel();

private:
    Ref<Task> _task;
};

/// Owns any number of tasks, and forgets those that have ended.
class HandleGroup {
public:
    void add(Handle handle);
    void cancel();
    /// Whether any task of the group may still call back.
    bool active() const;

private:
    std::vector<Handle> _handles;
};

} // namespace kestrova
