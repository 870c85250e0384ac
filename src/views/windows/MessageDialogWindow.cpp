/*
 * Sets up a two-button question: the type picks the title and the button texts, and the callbacks
 * are tied to the buttons. The closing itself, by button or by time, is done by the base class.
 */
#include "views/windows/MessageDialogWindow.h"

namespace kestrova {
namespace {

struct Form {
    std::string_view title;
    std::string_view left;
    std::string_view right;
};

std::optional<Form> formOf(int type) {
    switch (type) {
    case Consts::MESSAGE_WINDOW_TYPE_ERROR: return Form{"errorMessageTitle", "ok_lbl", "cancel_lbl"};
    case Consts::MESSAGE_WINDOW_TYPE_ALERT: return Form{"alertMessageTitle", "ok_lbl", "cancel_lbl"};
    case Consts::MESSAGE_WINDOW_TYPE_OPEN_CASHIER: return Form{"alertMessageTitle", "buyChips_lbl", "ok_lbl"};
    default: return std::nullopt;
    }
}

} // namespace

MessageDialogWindow::MessageDialogWindow(int type, std::string key, const TextParams& params, Callback callbackLeft,
                                         Callback callbackRight, Millis closeTimer)
    : NoticeWindow("MessageWindow_twoButtons_mc", type, std::move(key), params) {
    // A type without a form keeps the skin's own texts and makes no sound, but its buttons still
    // work.
    if (const std::optional<Form> form = formOf(type)) {
        writeLabel("title_lbl", form->title);
        writeLabel("btn_left_mc.btn_lbl", form->left);
        writeLabel("btn_right_mc.btn_lbl", form->right);
        playAlert();
    }
    // `onCross` is read at the time of the tap, because the caller can set it only after
    // construction.
    closeFrom("close_btn", [this] {
        if (onCross)
            onCross();
    });
    closeFrom("btn_left_mc.btn", std::move(callbackLeft));
    closeFrom("btn_right_mc.btn", std::move(callbackRight));
    // Running out of time answers nothing: no callback is passed.
    closeAfter(closeTimer, {});
}

} // namespace kestrova
