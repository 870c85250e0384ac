#pragma once

#include "platform/Ref.h"

#include <vector>

namespace kestrova {

class Window;

/// The registry of the open windows, through which all of them can be closed at once.
class MessageWindowsManager {
public:
    void addMessageWindow(Ref<Window> window);
    void removeMessageWindow(const Window& window);
    /// Null for a window that is not open.
    Ref<Window> getMessageWindow(const Window& window) const;
    /// Closes every window without running its callbacks.
    void removeAllMessages();

    /// In the order in which they were opened.
    const std::vector<Ref<Window>>& windows() const { return _messagesMap; }

private:
    std::vector<Ref<Window>> _messagesMap;
};

} // namespace kestrova
