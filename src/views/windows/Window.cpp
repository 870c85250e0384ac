/*
 * Puts a skin clip over a touch blocker and ties its lifetime to the registry of open windows.
 * `show` adds the window to its layer and registers it; `closeWindow` undoes both and drops the
 * listeners.
 */
#include "views/windows/Window.h"

#include "core/Manager.h"
#include "core/ManagerView.h"
#include "models/AssetsModel.h"
#include "platform/display/Button.h"
#include "platform/input/PointerEvent.h"
#include "views/Screen.h"
#include "views/windows/MessageWindowsManager.h"

namespace kestrova {

Window::Window(std::string_view assetName, double top, const Ref<Container>& layer)
    : _modalBtn(Screen::makeBlocker()), _mc(SkinAsset{assetName}.create()),
      _layer(layer ? layer : Manager::V().frontLayer) {
    name = assetName;
    // The blocker is added first so that it lies beneath the clip.
    addChild(_modalBtn);
    addChild(_mc);
    _mc->setY(top);
}

void Window::closeWindow() {
    MessageWindowsManager& windows = *Manager::V().messageWindowsManager;
    // The registry tells whether the window is open, which makes a second close harmless.
    if (!windows.getMessageWindow(*this))
        return;
    listeners.remove();
    removeFromParent();
    // Comes last, as the registry's reference keeps the window alive while it leaves its layer.
    windows.removeMessageWindow(*this);
}

void Window::onResize() {
    Screen::sizeBlocker(*_modalBtn);
}

void Window::onTap(std::string_view path, Listener handler) {
    listeners.add(std::move(handler), *_mc->child(path), PointerEvent::CLICK);
}

void Window::show() {
    if (const Ref<Container> layer = _layer.lock())
        layer->addChild(ref());
    Manager::V().messageWindowsManager->addMessageWindow(ref<Window>());
}

} // namespace kestrova
