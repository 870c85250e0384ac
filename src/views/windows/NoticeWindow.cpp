/*
 * Writes the message when the window is built, and gives the derived windows their ways to close:
 * a button or a timer. Both end in `closeWindow`, which also stops the timer.
 */
#include "views/windows/NoticeWindow.h"

#include "controllers/SoundController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "platform/display/TextField.h"

namespace kestrova {
namespace {

constexpr double TOP = 350;

} // namespace

NoticeWindow::NoticeWindow(std::string_view assetName, int type, std::string key, const TextParams& params,
                           const Ref<Container>& layer)
    : Window(assetName, TOP, layer), messageType(type), messageContentName(std::move(key)) {
    writeMessage(params);
}

void NoticeWindow::closeWindow() {
    // Cancelled first, so that a window closed by hand does not run its timeout callback later.
    _timer.cancel();
    Window::closeWindow();
}

void NoticeWindow::writeLabel(std::string_view path, std::string_view key) {
    if (!key.empty())
        _mc->label(path)->setText(Manager::M().textMap->getText(key));
}

void NoticeWindow::playAlert() {
    Manager::C().soundController->playFx("InterfaceAlertSound");
}

void NoticeWindow::closeFrom(std::string_view button, Callback callback) {
    onTap(button, [this, callback = std::move(callback)] {
        // The callback runs while the window is still open. If it closes the window itself, the
        // call below does nothing.
        if (callback)
            callback();
        closeWindow();
    });
}

void NoticeWindow::closeAfter(Millis time, Callback callback) {
    if (time <= 0ms)
        return;
    _timer = after(time, [this, callback = std::move(callback)] {
        // Here the window is gone before the callback runs, the reverse of the button's order.
        closeWindow();
        if (callback)
            callback();
    });
}

void NoticeWindow::writeMessage(const TextParams& params) {
    TextParams literals;
    for (const std::string& param : params)
        literals.push_back(TextField::escape(param));
    const std::string markup = Manager::M().textMap->getTokenizedText(messageContentName, literals);
    // The key goes in as plain text, not as markup. A message with parameters does not fall back
    // to its key.
    if (markup.empty() && params.empty())
        _mc->label("message_txt")->setText(messageContentName);
    else
        _mc->label("message_txt")->setHtmlText(markup);
}

} // namespace kestrova
