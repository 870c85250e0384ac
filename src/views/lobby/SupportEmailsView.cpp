/*
 * Collects a subject, a message and an email address and sends them, with the user's ukey, to the
 * support address from the settings. onAdded empties the fields and counts the opening, and send
 * remembers that count for its reply. Only a completed request or one of the closers takes the
 * form off the screen, so after a failure the user can send the same text again.
 */
#include "views/lobby/SupportEmailsView.h"

#include "common/Settings.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/AssetsModel.h"
#include "models/LobbyModel.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/input/PointerEvent.h"
#include "platform/net/Network.h"
#include "views/Labels.h"
#include "views/Screen.h"

namespace kestrova {
namespace {
constexpr double TOP = 250;
}

SupportEmailsView::SupportEmailsView(const Ref<LobbyModel>& lobby)
    : ViewBase(lobby), _mc(AssetsModel::SupportEmailView_mc.create()) {
    name = "supportEmailsView";
}

void SupportEmailsView::onCreated() {
    const Ref<Button> blocker = Screen::makeBlocker();
    addChild(blocker);
    addChild(_mc);
    _mc->setY(TOP);
    Labels::bind(*_mc, {{"title_lbl", "support_lbl"},
                        {"subject_lbl"},
                        {"message_lbl"},
                        {"email_lbl"},
                        {"sendButton_mc.btn_lbl", "send_lbl"}});

    // A tap beside the form lands on the blocker and closes it just as the button does.
    for (const Ref<Button>& closer : {blocker, _mc->button("close_btn")})
        listeners.add({this, &DisplayObject::removeFromParent}, *closer, PointerEvent::CLICK);
    listeners.add({this, &SupportEmailsView::send}, *_mc->button("sendButton_mc.btn"), PointerEvent::CLICK);
}

void SupportEmailsView::onAdded() {
    ViewBase::onAdded();
    ++_opening;
    for (const char* field : {"subject_txt", "message_txt", "email_txt"})
        _mc->label(field)->setText("");
}

void SupportEmailsView::send() {
    HttpRequest request{.url = Manager::settings().supportRequestUrl(),
                        .variables = {{"From", "User Ukey - " + std::to_string(Manager::M().activePlayerModel->ukey)},
                                      {"Subject", _mc->label("subject_txt")->text()},
                                      {"Message", _mc->label("message_txt")->text()},
                                      {"Email", _mc->label("email_txt")->text()}}};
    // A message sent during opening 1 carries a 1; if the form has been closed and opened again by
    // the time the reply comes, _opening is 2 and the form stays.
    const auto onReply = [this, opening = _opening](const std::string& /*reply*/) {
        if (opening == _opening)
            removeFromParent();
    };
    // The handle is kept in the view, since the callback uses the view when the reply arrives.
    _requests.add(Network::current().send(std::move(request), {.onComplete = onReply}));
}

} // namespace kestrova
