#pragma once

#include "common/utils/events/ListenerGroup.h"
#include "platform/display/Clip.h"

namespace kestrova {

/// Base of the modal panels: one skin clip over a blocker that takes every other touch. A window is opened once,
/// with `open`, and never shown again after it has closed.
class Window : public Container {
public:
    /// Makes a window, puts it on top of its layer and registers it.
    template <class T, class... Args>
    static Ref<T> open(Args&&... args) {
        Ref<T> window = make<T>(std::forward<Args>(args)...);
        window->show();
        return window;
    }

    /// Does nothing when the window is not open.
    virtual void closeWindow();

protected:
    /// The clip stands at `top`, in design units. Without a layer, the window goes on the front layer.
    Window(std::string_view assetName, double top, const Ref<Container>& layer = nullptr);

    /// Sizes the blocker to the screen.
    void onResize();
    /// Runs `handler` when the clip's button at `path` is tapped, for as long as the window is open.
    void onTap(std::string_view path, Listener handler);

    const Ref<Button> _modalBtn;
    const Ref<Clip> _mc;
    ListenerGroup listeners;

private:
    void show();

    std::weak_ptr<Container> _layer;
};

} // namespace kestrova
