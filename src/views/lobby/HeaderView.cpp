/*
 * Runs the bar at the top of the screen: it writes the user's balance, experience and level, loads
 * the picture, and slides the options menu in and out. Listeners set up in the constructor drive
 * the updates, while the picture and the menu's entries are also brought up to date whenever the
 * view is added to the display. The visibility of `modal_btn` is the one record of whether the
 * menu is open, and it changes at the start of a slide, not at its end.
 */
#include "views/lobby/HeaderView.h"
#include "views/components/PlayerPicture.h"

#include "common/utils/Str.h"
#include "common/utils/Utils.h"
#include "controllers/ComController.h"
#include "controllers/LobbyController.h"
#include "controllers/SoundController.h"
#include "controllers/StartupController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/AssetsModel.h"
#include "models/LobbyModel.h"
#include "models/TableModel.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/input/PointerEvent.h"
#include "views/Labels.h"
#include "views/Screen.h"
#include "views/lobby/LobbyView.h"
#include "views/lobby/SupportEmailsView.h"
#include "views/windows/MessageDialogWindow.h"

namespace kestrova {
namespace {

constexpr double MENU_CLOSED_Y = -561;
constexpr double MENU_LOBBY_Y = -55;
constexpr double MENU_TABLE_Y = -155;
constexpr Timing MENU_SLIDE{.duration = 500ms, .ease = Ease::linear};

// The layout of the bar at the top of the screen.
constexpr std::pair<const char*, double> BUY_CHIPS_TOPS[] = {
    {"buyChips_btn", 11}, {"buyChips_lbl", 53}, {"buyChipsShadow_lbl", 57}};
constexpr Point BUY_CHIPS_BOX{-296, 0};

bool atTable() {
    return Manager::V().showsScreen("table");
}

bool userIsInRunningRound() {
    // All three must hold: the table is running, there is an active player, and that player's
    // status is one of the two below. The player is checked for null before the status is read.
    const TableModel& table = *Manager::M().tableModel;
    if (table.tableState() != Consts::STATE_RUNNING || !table.activePlayer)
        return false;
    const std::string& status = table.activePlayer->status();
    return status == Consts::PLAYER_STATUS_IN || status == Consts::PLAYER_STATUS_AUTO;
}

void askForTableToReturnTo() {
    // Set before the request goes out, so that it is already in place when an answer arrives.
    Manager::C().lobbyController->userInitiatedBackToTableMessage = true;
    Manager::C().lobbyComController->send("AA");
}

} // namespace

HeaderView::HeaderView(Ref<ActivePlayerModel> model)
    : ViewBase(model), _user(std::move(model)), _mc(AssetsModel::Header_mc.create()) {
    addChild(_mc);
    // Hiding `modal_btn` also makes the menu count as closed from the beginning.
    for (const char* const part : {"modal_btn", "gifts_btn", "giftsIcon_mc", "giftsIdicator_mc"})
        _mc->child(part)->setVisible(false);
    Labels::bind(*_mc, {{"buyChips_lbl"}, {"buyChipsShadow_lbl", "buyChips_lbl"}});
    _mc->label("version_lbl")->setText(Consts::APPLICATION_VERSION);
    layOut();
    subscribe();
    fillMenu();
}

void HeaderView::onAdded() {
    ViewBase::onAdded();
    showUserImage();
    setMenuButtons();
}

void HeaderView::layOut() {
    Screen::place(*_mc);
    for (const char* const part : {"topBar_mc", "modal_btn"}) {
        // Both parts are stretched across the screen and react to clicks as plain areas, without
        // the look of a button.
        Screen::span(*_mc->child(part));
        _mc->child(part)->buttonMode = false;
    }
}

void HeaderView::switchHeaderMode(std::string_view mode) {
    // Only the lobby mode has a layout to apply; any other leaves the bar as it stands.
    if (mode != Consts::LOBBY_HEADER_MODE)
        return;
    setY(0);
    const Ref<DisplayObject> bar = _mc->child("topBar_mc");
    // Half the width to the left of the origin centres the bar: one 800 wide starts at -400. The
    // width must therefore be set by layOut() beforehand.
    bar->setPosition({-bar->width() / 2, 0});
    for (const auto& [part, y] : BUY_CHIPS_TOPS)
        _mc->child(part)->setY(y);
    _mc->child("buyChipsBox_mc")->setPosition(BUY_CHIPS_BOX);
}

Point HeaderView::chipAnimEndPoint() const {
    return _mc->child("balance_txt")->position();
}

double HeaderView::barBottom() const {
    // The bounds are asked for in the header layer's coordinates, so the position and scale of
    // `_mc` are included.
    return _mc->child("topBar_mc")->getBounds(*Manager::V().headerLayer).bottom();
}

void HeaderView::subscribe() {
    listeners.add({this, &HeaderView::onBuyChipsButtonClicked}, *_mc->button("buyChips_btn"), PointerEvent::CLICK);
    listeners.add({this, &HeaderView::toggleMenu}, *_mc->button("options_btn"), PointerEvent::CLICK);
    listeners.add({this, &HeaderView::doLeaveTable}, *_mc->button("home_btn"), PointerEvent::CLICK);
    listeners.add({this, &HeaderView::closeMenu}, *_mc->button("modal_btn"), PointerEvent::CLICK);
    listeners.add({this, &HeaderView::refreshFigures}, *_user, Consts::PLAYER_DATA_UPDATE);
    listeners.add({this, &HeaderView::refreshFigures}, Manager::dispatcher(), Consts::GRAPHICS_LOADED_EVENT);
    // The language decides how the balance is written.
    listeners.add({this, &HeaderView::refreshFigures}, Manager::dispatcher(), Consts::TEXT_MAP_UPDATE);
    listeners.add({this, &HeaderView::showUserImage}, *_user, Consts::UPDATE_PLAYER_AVATAR_ID);
}

void HeaderView::refreshFigures() {
    // A balance that is not zero or more holds back all the figures, experience and level
    // included.
    if (!(_user->balance() >= 0))
        return;
    const std::string balance = Utils::convertToSeperatedNumber(_user->balance(), Manager::M().lobbyModel->langId);
    for (const char* const part : {"balance_txt", "balanceShadow_txt"})
        _mc->label(part)->setText(balance);
    for (const char* const part : {"xp_txt", "xpShadow_txt"})
        _mc->label(part)->setText(Str::of(_user->xp) + '/' + Str::of(_user->levelXp));
    // Without a level total there is nothing to divide by, and the mask keeps its last scale. 30
    // of 120 gives 0.25.
    if (_user->levelXp != 0)
        _mc->child("XpMask_mc")->setScaleX(static_cast<double>(_user->xp) / _user->levelXp);
    _mc->label("level_txt")->setText(Str::of(_user->level));
}

// Without a third-party login the default picture is shown and the avatar listener stays, so a
// later avatar event tries again. With one, the listener is dropped and the picture is loaded, and
// further avatar events change nothing until removeUserImage() listens again.
void HeaderView::showUserImage() {
    clearUserImage();
    const Ref<Clip> holder = _mc->clip("playerImage");
    if (!Manager::C().startupController->thirdPartyLoggedIn)
        return PlayerPicture::showDefault(*holder);
    listeners.remove({.type = Consts::UPDATE_PLAYER_AVATAR_ID});
    // The handle is kept so that clearUserImage() can cancel the load.
    _pictureLoad = PlayerPicture::load(*holder, Manager::M().lobbyModel->skinId, _user->extAvatarId());
}

void HeaderView::removeUserImage() {
    clearUserImage();
    listeners.add({this, &HeaderView::showUserImage}, *_user, Consts::UPDATE_PLAYER_AVATAR_ID);
}

void HeaderView::clearUserImage() {
    // Cancelled before the holder is emptied, or a load that finishes late could put the old
    // picture back.
    _pictureLoad.cancel();
    PlayerPicture::clear(*_mc->clip("playerImage"));
}

void HeaderView::onBuyChipsButtonClicked() {
    Manager::C().lobbyController->onBuyChipsButtonClicked();
}

void HeaderView::doLeaveTable() {
    Manager::C().soundController->playFx("LeaveTable");
    // Outside a running round the table is closed without asking. Otherwise the closing is left to
    // the dialog's callback, and this method returns with the table still open.
    if (!userIsInRunningRound())
        return Manager::killTable();
    Window::open<MessageDialogWindow>(Consts::MESSAGE_WINDOW_TYPE_ALERT, "leaveGame_txt", TextParams{},
                                      [] { Manager::killTable(); });
}

void HeaderView::fillMenu() {
    addMenuEntry("tutorial", [] { Manager::V().showTutorial(false); });
    addMenuEntry("settings", [] { Manager::V().showSettingsView(); });
    addMenuEntry("rules", [] { Manager::V().showGamesRuleView(); });
    addMenuEntry("backToTable", askForTableToReturnTo);
    addMenuEntry("logOut", [] { Manager::C().startupController->doLogout(); });
    addMenuEntry("leaveTable", [this] { doLeaveTable(); });
    addMenuEntry("support", [] { Manager::V().frontLayer->addChild(Manager::V().supportEmailsView); });
}

void HeaderView::addMenuEntry(const std::string& entry, Callback action) {
    // The entry's name yields both the clip and the text key: "rules" stands for
    // `settingsMenu_mc.rules_btn` and `rules_lbl`.
    const Ref<Clip> clip = _mc->clip("settingsMenu_mc." + entry + "_btn");
    clip->label("btn_lbl")->setTextKey(entry + "_lbl", false);
    listeners.add(
        [this, run = std::move(action)] {
            // A second tap, on an entry that is sliding away, must not bring the menu back.
            if (!menuOpen())
                return;
            // The menu closes before the action runs, since an action may leave the table or
            // change the screen, and the slide depends on neither.
            toggleMenu();
            run();
        },
        *clip->button("btn"), PointerEvent::CLICK);
}

void HeaderView::setMenuButtons() {
    // An open menu stands where the last screen wanted it.
    if (menuOpen())
        closeMenu();
    const bool inLobby = Manager::V().showsScreen("lobby");
    // On any other screen the entries stay as they were last set.
    if (!inLobby && !atTable())
        return;
    // These entries belong to the lobby and those below to the table, so exactly one of the two
    // groups is visible. Entries in neither group, such as the settings, are not touched.
    for (const char* const part : {"settingsMenu_mc.backToTable_btn", "settingsMenu_mc.logOut_btn"})
        _mc->child(part)->setVisible(inLobby);
    for (const char* const part :
         {"settingsMenu_mc.leaveTable_btn", "settingsMenu_mc.rules_btn", "home_btn", "homeIcon_mc"})
        _mc->child(part)->setVisible(!inLobby);
}

bool HeaderView::menuOpen() const {
    return _mc->child("modal_btn")->visible();
}

void HeaderView::toggleMenu() {
    // Whichever way the menu is going, the lobby's list of games is closed first, so the two are
    // not open together.
    Manager::V().lobbyView->closeGameTypeMenu();
    if (menuOpen())
        return closeMenu();
    _mc->child("modal_btn")->setVisible(true);
    // The menu stops 100 units higher at the table than in the lobby, at -155 instead of -55.
    slideMenu(atTable() ? MENU_TABLE_Y : MENU_LOBBY_Y);
}

void HeaderView::closeMenu() {
    // Hidden at once rather than after the slide, so menuOpen() is already false while the menu
    // moves away and its entries ignore taps.
    _mc->child("modal_btn")->setVisible(false);
    slideMenu(MENU_CLOSED_Y);
}

void HeaderView::slideMenu(double y) {
    // Only the end is given, so a menu turned round halfway moves on from where it is. The handle
    // is kept in a member because the slide outlasts this call.
    _menuSlide = tween(*_mc->child("settingsMenu_mc"), {.y = y}, MENU_SLIDE);
}

} // namespace kestrova
