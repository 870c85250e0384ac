/*
 * Builds the one-button message from a small table that gives a title, a button text, a sound and
 * a spinner for each type. The constructor applies that row to the clip and then ties the callback
 * to the button and the timer. Two static helpers open the variant whose button ends the
 * application.
 */
#include "views/windows/MessageWindow.h"

#include "commands/thirdParty/IThirdPartyCommands.h"
#include "controllers/StartupController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerView.h"
#include "platform/Device.h"
#include "platform/display/Stage.h"

namespace kestrova {
namespace {

constexpr int FRAME_WITHOUT_BUTTONS = 21;

struct Form {
    std::string_view title;
    std::string_view button;
    bool alerts = false;
    bool spins = false;
};

// Fields not named in a case stay empty or false. `writeLabel` skips an empty key, so an unknown
// type keeps the texts of the skin.
Form formOf(int type) {
    using namespace Consts;
    switch (type) {
    case MESSAGE_WINDOW_TYPE_ERROR: return {.title = "errorMessageTitle", .button = "ok_lbl", .alerts = true};
    case MESSAGE_WINDOW_TYPE_ALERT: return {.title = "alertMessageTitle", .button = "ok_lbl", .alerts = true};
    case MESSAGE_WINDOW_TYPE_RECONNECT:
        return {.title = "reconnectMessageTitle", .button = "cancel_lbl", .spins = true};
    case MESSAGE_WINDOW_TYPE_CHANGE_LANG: return {.title = "changeLangTitle", .spins = true};
    case MESSAGE_WINDOW_TYPE_FIND_SEAT: return {.title = "searching_lbl", .spins = true};
    case MESSAGE_WINDOW_TYPE_BONUS: return {.title = "bonusMessageTitle", .button = "ok_lbl", .alerts = true};
    case MESSAGE_WINDOW_TYPE_OPEN_CASHIER:
        return {.title = "alertMessageTitle", .button = "buyChips_lbl", .alerts = true};
    default: return {};
    }
}

// With a third-party controller the page is reloaded instead of quitting.
void endApplication() {
    if (const auto& social = Manager::C().thirdPartyCommansController)
        social->refreshBrowser();
    else
        Manager::device().quit();
}

} // namespace

MessageWindow::MessageWindow(int type, std::string key, const TextParams& params, const Callback& callback,
                             Millis closeTimer, const Ref<Container>& layer)
    : NoticeWindow("MessageWindow_mc", type, std::move(key), params, layer) {
    const Form form = formOf(type);
    writeLabel("title_lbl", form.title);
    writeLabel("btn_mc.btn_lbl", form.button);
    if (form.alerts)
        playAlert();

    const Ref<Clip> spinner = _mc->clip("reconnectAnim_mc");
    spinner->setVisible(form.spins);
    form.spins ? spinner->play() : spinner->stop();
    // Holds for the language change and the seat search, which the user cannot dismiss. The
    // reconnect message spins too, but has a cancel button and so keeps its controls.
    if (form.spins && form.button.empty()) {
        _mc->gotoAndStop(FRAME_WITHOUT_BUTTONS);
        _mc->child("close_btn")->setVisible(false);
        _mc->child("btn_mc")->setVisible(false);
    }

    closeFrom("close_btn", {});
    closeFrom("btn_mc.btn", callback);
    // The button runs the callback before the window closes, the timer after it. With the default
    // time of 0 no timer is set.
    closeAfter(closeTimer, callback);
    // The listener belongs to the window's group, so it goes when the window closes.
    listeners.add({this, &MessageWindow::onResize}, Manager::stage(), Stage::RESIZE);
}

Ref<MessageWindow> MessageWindow::openEnding(int type, std::string key, const Ref<Container>& layer) {
    // Callers must expect null: until the graphics are loaded there is no clip to build the window
    // from.
    if (!Manager::C().startupController->graphicLoaded)
        return nullptr;
    // The time of 0 leaves the button as the one way to end the application; the cross just closes
    // the window.
    return open<MessageWindow>(type, std::move(key), TextParams{}, endApplication, 0ms, layer);
}

Ref<MessageWindow> MessageWindow::openFinal(int type, std::string key) {
    return openEnding(type, std::move(key), Manager::V().finalLayer);
}

} // namespace kestrova
