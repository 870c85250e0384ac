/*
 * Holds a reference to each open window, in opening order and without duplicates, and finds
 * windows by address.
 */
#include "views/windows/MessageWindowsManager.h"

#include "platform/events/EventLoop.h"
#include "views/windows/Window.h"

#include <algorithm>

namespace kestrova {

void MessageWindowsManager::addMessageWindow(Ref<Window> window) {
    if (!getMessageWindow(*window))
        _messagesMap.push_back(std::move(window));
}

void MessageWindowsManager::removeMessageWindow(const Window& window) {
    if (const Ref<Window> found = getMessageWindow(window)) {
        // A window is often closed from its own button handler. The list may hold the last
        // reference, so the event loop takes one before the entry is erased.
        EventLoop::keepAlive(found);
        std::erase(_messagesMap, found);
    }
}

Ref<Window> MessageWindowsManager::getMessageWindow(const Window& window) const {
    const auto found =
        std::ranges::find_if(_messagesMap, [&](const Ref<Window>& open) { return open.get() == &window; });
    return found == _messagesMap.end() ? nullptr : *found;
}

void MessageWindowsManager::removeAllMessages() {
    // Works on a copy, because `closeWindow` erases entries from the list during the loop.
    for (const Ref<Window>& window : std::vector{_messagesMap})
        window->closeWindow();
}

} // namespace kestrova
