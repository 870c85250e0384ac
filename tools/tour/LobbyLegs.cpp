/*
 * Leads the client through loading, login, tutorial, lobby, cashier, support, messages and offers,
 * taking a picture at each stop. The legs drive the client through the tour's taps, drags and
 * waits, and prepare the host by writing to its account before login. Each leg relies on the
 * screen where the one before it ended, so windows are closed and tables left before the next
 * step. Some states are forced instead: the loading bar is set on the model, message windows are
 * opened directly, and a game's end is sent as a message.
 */
#include "common/utils/Str.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/AssetsModel.h"
#include "support/TablePlayer.h"
#include "tour/Tour.h"
#include "views/windows/MessageDialogWindow.h"
#include "views/windows/MessageWindow.h"

namespace kestrova {

using namespace Consts;

namespace {

void swipeLeft(Tour& tour) {
    tour.drag(tour.at(0.9, 0.25), tour.at(0.1, 0.25));
}

void visitLoading(Tour& tour) {
    tour.start();
    // A local file arrives at once, so the bar is set by hand.
    AssetsModel& skin = *Manager::M().assetsModel;
    // The total goes in first, so that setBytesLoaded finds 60 of 100.
    skin.bytesTotal = 100;
    skin.setBytesLoaded(60);
    tour.picture("loading", "progress_mc");
}

void visitTutorial(Tour& tour) {
    constexpr int slides = 8;
    // The moment at which each lesson's finger is at work.
    constexpr Millis moments[slides] = {900ms, 1100ms, 2000ms, 2700ms, 2200ms, 2200ms, 4800ms, 2000ms};
    for (int slide = 1; slide <= slides; ++slide) {
        // The wait starts when the slide has been swiped in, so each moment counts from its own
        // slide: slide 3 waits moments[2], 2000 ms. A change to the number of slides needs a
        // moment for each.
        tour.advance(moments[slide - 1]);
        tour.picture("tutorial-" + Str::of(slide), "TutorialSlide" + Str::of(slide) + "_mc");
        // Eight slides need seven swipes; the last one stays, and its play button is tapped next.
        if (slide < slides)
            swipeLeft(tour);
    }
    tour.tap("playNow_btn");
    tour.picture("searching", "reconnectAnim_mc");
    tour.waitFor("home_btn");
    tour.advance(1s);
    // The play button leads to a table, and leaving it brings the user to the lobby that the
    // caller pictures.
    TablePlayer{tour}.leave();
}

void visitCashier(Tour& tour) {
    tour.tap("buyChips_btn");
    // The rows come with the cashier's answer, so row 4 is waited for before it is pictured or
    // tapped.
    tour.waitFor("row_4.buy_btn");
    tour.picture("cashier", "row_4");
    tour.tap("row_4.buy_btn");
    tour.advance(2s);
    tour.picture("purchase", "btn_mc");
    tour.tap("btn_mc");
}

void visitSupport(Tour& tour) {
    tour.chooseFromMenu("support");
    tour.picture("support", "supportEmailsView");
    tour.type("subject_txt", "A question about Burraco");
    tour.type("email_txt", "tess@example.test");
    tour.type("message_txt", "May a run hold a two of its own suit as well as a joker? My aunt says that it may.");
    tour.picture("support-typed", "supportEmailsView");
    tour.tap("sendButton_mc");
    tour.advance(1s);
}

// Ends a game for the client alone: the message goes straight into the table channel, and the
// host's dealer is not asked. Rank, level and points repeat what the client already has, and the
// payout is zero, so nothing else should change on screen.
void endGame(Tour& tour) {
    const ActivePlayerModel& user = *Manager::M().activePlayerModel;
    const std::vector<Row> payouts{Row{user.name, "", "", 0, 0, user.extUserId}};
    tour.host.tables.channel.send(Message{"BI", "", {0, payouts, "", user.rank(), user.level, user.xp, user.levelXp}});
    tour.advance(1s);
}

// Opens the window, gives it 300 ms to appear, takes the picture and closes it again, so that the
// next one is not drawn over it. T chooses between a plain message and a question.
template <class T>
void showMessage(Tour& tour, const std::string& name, int type, const std::string& key, const TextParams& params = {}) {
    const Ref<T> window = Window::open<T>(type, key, params);
    tour.advance(300ms);
    tour.picture(name, "title_lbl");
    window->closeWindow();
}

} // namespace

// Must be the first leg on a fresh client, since visitLoading is what starts the tour.
void visitFirstStart(Tour& tour) {
    visitLoading(tour);
    tour.waitFor("guestLogin_btn");
    tour.advance(1s);
    tour.picture("login", "guestLogin_btn");
    tour.tap("guestLogin_btn");
    tour.waitFor("tutorialView");
    visitTutorial(tour);
    tour.picture("lobby", "quickPlay_btn");
}

void visitDailyBonus(Tour& tour) {
    // A reference to the host's own account. The values must be in place before logIn, which is
    // when the client learns them.
    host::Account& account = tour.host.account;
    account.rank = 3;
    account.level = 12;
    account.xp = 70;
    account.freerollMeter = 1200;
    tour.logIn();
    tour.waitFor("spin_btn");
    tour.advance(1s);
    tour.picture("wheel", "spin_btn");
    tour.tap("spin_btn");
    // The wheel needs time to come to rest before the prize can be collected. After collecting,
    // only 700 ms pass, so that the chips are caught in flight and not after landing.
    tour.advance(6s);
    tour.picture("wheel-stopped", "collect_btn");
    tour.tap("collect_btn");
    tour.advance(700ms);
    tour.picture("chip-flight", "balance_txt");

    tour.waitFor("promotionPopup.close_mc");
    tour.advance(1s);
    tour.picture("promotion-offer", "promotionPopup");
    tour.tap("promotionPopup.action_mc");
    // The cashier's answer is held back for so long.
    tour.clock.advance(4s);
    tour.picture("promotion-wait", "giveUp_btn");
    tour.waitFor("btn_mc");
    tour.tap("btn_mc");
}

void visitLobby(Tour& tour) {
    tour.advance(3s);
    tour.picture("lobby-banner", "action_mc");
    tour.tap("action_mc");
    tour.tap("radio3");
    tour.picture("three-offer", "offer_action_mc");
    tour.tap("offer_close_mc");

    swipeLeft(tour);
    tour.advance(2s);
    tour.picture("lobby-swiped", "roomsLayer");
    // The reverse of swipeLeft, which brings the rooms back to where they were before the game
    // type is changed.
    tour.drag(tour.at(0.1, 0.25), tour.at(0.9, 0.25));
    tour.advance(2s);
    tour.tap("gameType_btn");
    tour.advance(1s);
    tour.picture("lobby-games", "game_0");
    tour.tap("game_0");
    tour.advance(1s);
    tour.openMenu();
    tour.picture("lobby-menu", "modal_btn");
    tour.tap("settingsMenu_mc.settings_btn");
    tour.advance(1s);
    tour.picture("settings", "settingsView");
    tour.tap("settingsView.close_btn");

    tour.tap("quickPlay_btn");
    tour.tap("plusBtn_mc");
    tour.picture("quick-play", "quickPlayView");
    tour.tap("quickPlayView.close_btn");
    visitCashier(tour);
    visitSupport(tour);
}

/// Most of these end the session or follow a failure, so they are opened directly.
void visitMessageWindows(Tour& tour) {
    // The error's number is built into the text key, and "50" fills the place left open in that
    // text.
    showMessage<MessageWindow>(tour, "message-error", MESSAGE_WINDOW_TYPE_ERROR,
                               "validationError_" + Str::of(INITIAL_MELDING_VIOLATION) + "_txt", {"50"});
    showMessage<MessageWindow>(tour, "message-alert", MESSAGE_WINDOW_TYPE_ALERT, "duplicateLogin_txt");
    showMessage<MessageWindow>(tour, "message-reconnect", MESSAGE_WINDOW_TYPE_RECONNECT, "disconnectFromServer_txt");
    showMessage<MessageWindow>(tour, "message-language", MESSAGE_WINDOW_TYPE_CHANGE_LANG, "changeLang_txt");
    showMessage<MessageWindow>(tour, "message-bonus", MESSAGE_WINDOW_TYPE_BONUS, "dinamic_bonus_message", {"750"});
    showMessage<MessageWindow>(tour, "message-cashier", MESSAGE_WINDOW_TYPE_OPEN_CASHIER, "insufficientFunds_txt");
    showMessage<MessageDialogWindow>(tour, "question", MESSAGE_WINDOW_TYPE_ALERT, "backToTable_txt");
    showMessage<MessageDialogWindow>(tour, "question-error", MESSAGE_WINDOW_TYPE_ERROR, "leaveGame_txt");
    showMessage<MessageDialogWindow>(tour, "question-cashier", MESSAGE_WINDOW_TYPE_OPEN_CASHIER,
                                     "insufficientFunds_txt");
}

/// A veteran's next visit. The host has offers for a third game, and for one that leaves few chips.
void visitLateOffers(Tour& tour) {
    host::Account& account = tour.host.account;
    account.rank = 7;
    account.level = 48;
    account.freerollMeter = 3000;
    TablePlayer player{tour};
    tour.logIn();
    tour.advance(1s);
    // Clears what the login has opened, so that the swipe below reaches the lobby.
    player.closeWindows();
    swipeLeft(tour);
    tour.advance(2s);
    tour.picture("lobby-veteran", "freerollPlay_btn");

    player.sitDown(GAME_ID_RUMMY);
    // Ends at most three games and stops as soon as the offer shows. If it is there already, no
    // game is ended.
    for (int game = 0; game < 3 && !tour.shows("promotionPopup"); ++game)
        endGame(tour);
    tour.picture("promotion-picture", "promotionPopup");
    player.closeWindows();
    player.leave();

    // Set between two tables, so that the next seat is taken with little more than the first stake
    // in the list.
    account.balance = VALID_RINGS_STAKES.front() + 100;
    player.sitDown(GAME_ID_RUMMY);
    player.awaitTurn();
    endGame(tour);
    tour.picture("table-banners", "funnelTableBanner");
    player.leave();
    // Gives the lobby a second to come back before its own banner is pictured.
    tour.advance(1s);
    tour.picture("lobby-funnel-banner", "funnelLobbyBanner");
}

} // namespace kestrova
