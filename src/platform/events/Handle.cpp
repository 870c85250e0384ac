#include "platform/events/Handle.h"

#include <algorithm>

namespace kestrova {

void Task::end() {
    if (!std::exchange(_active, false))
        return;
    --_liveCount;
    onEnd();
}

Handle& Handle::operator=(Handle&& other) noexcept {
    const Handle replaced{std::exchange(_task, std::move(other._task))};
    return *this;
}

void Handle::cancel() {
    if (const Ref<Task> task = std::exchange(_task, nullptr))
        task->end();
}

void HandleGroup::add(Handle handle) {
    std::erase_if(_handles, [](const Handle& held) { return !held.active(); });
    _handles.push_back(std::move(handle));
}

void HandleGroup::cancel() {
    // Taken out first: what a task captured may touch this group as it is destroyed.
    const std::vector<Handle> cancelled = std::exchange(_handles, {});
}

bool HandleGroup::active() const {
    return std::ranges::any_of(_handles, &Handle::active);
}

} // namespace kestrova
