/*
 * Logs the user in by the way chosen last time, or has the startup controller uncover the login
 * when no known choice is stored. A click and the automatic repeat run the same two functions,
 * which store the choice on the device before they start the login. The guest's way also keeps a
 * name in that store and hands it to the startup controller with the device id.
 */
#include "views/login/LoginView.h"

#include "commands/thirdParty/IThirdPartyCommands.h"
#include "common/utils/KSTrace.h"
#include "controllers/SharedObjectController.h"
#include "controllers/StartupController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "models/AssetsModel.h"
#include "models/LobbyModel.h"
#include "platform/data/Random.h"
#include "platform/display/Button.h"
#include "platform/input/PointerEvent.h"
#include "views/Screen.h"

namespace kestrova {
namespace {

constexpr char SOCIAL_LOGIN[] = "FBLogin";
constexpr char GUEST_LOGIN[] = "GuestLogin";
constexpr char GUEST_NAME_KEY[] = "guestName";
constexpr std::size_t GUEST_NUMBER_DIGITS = 4;
constexpr int GUEST_NUMBERS = 10000;

std::string recall(std::string_view key) {
    // A value that was never stored reads as an empty string.
    return Manager::C().sharedObjectController->getParam<std::string>(key, StoreScope::device).value_or("");
}

void remember(std::string_view key, const std::string& value) {
    // An automatic login stores the same choice again, so an equal value is not saved twice.
    if (recall(key) != value)
        Manager::C().sharedObjectController->saveParam(key, value, StoreScope::device);
}

std::string guestName() {
    // The text "undefined" counts as no name too. The name is drawn once and then read back from
    // the store, so later logins keep it.
    if (const std::string name = recall(GUEST_NAME_KEY); name.empty() || name == "undefined")
        remember(GUEST_NAME_KEY, "Guest_" + Str::of(Random::current().below(GUEST_NUMBERS)));
    return recall(GUEST_NAME_KEY);
}

/// A stored name may have a longer number than a new one gets.
void shortenGuestName() {
    std::vector<std::string> parts = Str::split(recall(GUEST_NAME_KEY), '_');
    // A name without an underscore stays as it is.
    if (parts.size() < 2)
        return;
    // "Guest_1234567" becomes "Guest_1234", while "Guest_42" keeps its two digits.
    parts[1].resize(Str::first(parts[1], GUEST_NUMBER_DIGITS).size());
    remember(GUEST_NAME_KEY, Str::separated(parts, "_"));
}

void logInSocially() {
    remember(StartupController::LAST_LOGIN_KEY, SOCIAL_LOGIN);
    Manager::C().thirdPartyCommansController->doLogin();
}

void logInAsGuest() {
    remember(StartupController::LAST_LOGIN_KEY, GUEST_LOGIN);
    // The id is all that it takes to log in as this guest.
    KSTrace::hideSecret(Manager::deviceId());
    StartupController& startup = *Manager::C().startupController;
    // sendLogin() takes no arguments, so the flag and the user's data go into the controller
    // first.
    startup.guestLoggedIn = true;
    startup.setFbVars({.id = Manager::deviceId(), .first_name = guestName(), .extAvatarId = "Guest"});
    startup.sendLogin();
}

} // namespace

LoginView::LoginView(const Ref<LobbyModel>& lobbyModel)
    : ViewBase(lobbyModel), _mc(AssetsModel::LoginView_mc.create()) {}

void LoginView::onCreated() {
    addChild(_mc);
    Screen::place(*_mc);
    listeners.add(logInSocially, *_mc->button("facebookLogin_btn"), PointerEvent::CLICK);
    listeners.add(logInAsGuest, *_mc->button("guestLogin_btn"), PointerEvent::CLICK);
}

void LoginView::onAdded() {
    ViewBase::onAdded();
    const std::string lastLogin = recall(StartupController::LAST_LOGIN_KEY);
    if (lastLogin == SOCIAL_LOGIN) {
        logInSocially();
    } else if (lastLogin == GUEST_LOGIN) {
        // This has to come before logInAsGuest(), which sends the stored name.
        shortenGuestName();
        logInAsGuest();
    } else {
        Manager::C().startupController->uncoverLogin();
    }
}

} // namespace kestrova
