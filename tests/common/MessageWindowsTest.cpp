/*
 * Opens message windows in a loaded TestClient and checks their look, their callbacks, their
 * stacking and the text they show. Tests work through the client as a player would, by tapping
 * named controls and moving the clock, and read back what the upper window shows. Callbacks made
 * by noting() write into the calls list, whose order and content tell which way of closing ran
 * them.
 */
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "support/TestClient.h"
#include "views/windows/MessageDialogWindow.h"
#include "views/windows/MessageWindow.h"
#include "views/windows/MessageWindowsManager.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

using namespace Consts;
using testing::ElementsAre;
using testing::IsEmpty;

struct MessageWindows : testing::Test {
    MessageWindows() { client.load(); }

    // Looks for a message at the moment of the call, not when the callback is made. The entry
    // therefore also tells whether the window was still up while its callback ran.
    Callback noting(const std::string& what) {
        return [this, what] { calls.push_back(what + (client.message().empty() ? " closed" : " open")); };
    }
    static std::string textOf(std::string_view key) { return Manager::M().textMap->getText(key); }

    TestClient client;
    std::vector<std::string> calls;
};

TEST_F(MessageWindows, TheTypeGivesTitleButtonSoundAndSpinner) {
    const struct {
        int type;
        std::string_view title;
        std::string_view button;
        bool spins;
    } cases[] = {
        {MESSAGE_WINDOW_TYPE_ERROR, "errorMessageTitle", "ok_lbl", false},
        {MESSAGE_WINDOW_TYPE_ALERT, "alertMessageTitle", "ok_lbl", false},
        {MESSAGE_WINDOW_TYPE_RECONNECT, "reconnectMessageTitle", "cancel_lbl", true},
        {MESSAGE_WINDOW_TYPE_CHANGE_LANG, "changeLangTitle", "", true},
        {MESSAGE_WINDOW_TYPE_FIND_SEAT, "searching_lbl", "", true},
        {MESSAGE_WINDOW_TYPE_BONUS, "bonusMessageTitle", "ok_lbl", false},
        {MESSAGE_WINDOW_TYPE_OPEN_CASHIER, "alertMessageTitle", "buyChips_lbl", false},
    };
    for (const auto& form : cases) {
        SCOPED_TRACE(form.type);
        const Ref<Window> window = Window::open<MessageWindow>(form.type, "leaveGame_txt");
        EXPECT_EQ(client.text("title_lbl"), textOf(form.title));
        // The button's text is read only while the button is shown; a hidden one counts as an
        // empty text.
        EXPECT_EQ(client.shows("btn_mc") ? client.text("btn_mc.btn_lbl") : "", textOf(form.button));
        EXPECT_EQ(client.canTouch("close_btn"), !form.button.empty());
        EXPECT_EQ(client.shows("reconnectAnim_mc"), form.spins);
        // Windows with a spinner open silently and the others play one sound. The count is per
        // window, so takePlayed() has to hand over just what was played since the last round.
        EXPECT_EQ(client.audio.takePlayed().size(), form.spins ? 0U : 1U);
        // Without this the next round would open its window on top of this one.
        window->closeWindow();
    }
}

TEST_F(MessageWindows, TheCallbackRunsFromTheButtonAndTheTimerOnly) {
    const auto open = [&](const std::string& what) {
        return Window::open<MessageWindow>(MESSAGE_WINDOW_TYPE_ALERT, "leaveGame_txt", TextParams{}, noting(what), 5s);
    };
    open("button");
    client.tap("btn_mc.btn");
    open("cross");
    client.tap("close_btn");
    open("code")->closeWindow();
    open("all");
    Manager::V().messageWindowsManager->removeAllMessages();
    open("timer");
    // Far more than the five seconds of the last window, so timers left over from the four windows
    // closed before would run as well and add their names to the list.
    client.advance(1min);
    // The button runs its callback with the window still up, the timer after closing it. The
    // cross, closeWindow() and removeAllMessages() run none.
    EXPECT_THAT(calls, ElementsAre("button open", "timer closed"));
}

TEST_F(MessageWindows, ADialogRunsOnlyItsTwoButtonsCallbacks) {
    for (const char* control : {"btn_left_mc.btn", "btn_right_mc.btn", "close_btn", ""}) {
        Window::open<MessageDialogWindow>(MESSAGE_WINDOW_TYPE_ALERT, "leaveGame_txt", TextParams{}, noting("left"),
                                          noting("right"), 5s);
        *control ? client.tap(control) : client.advance(5s);
        EXPECT_THAT(client.message(), IsEmpty());
    }
    EXPECT_THAT(calls, ElementsAre("left open", "right open"));
}

TEST_F(MessageWindows, TheUpperWindowBlocksTheLowerAndMayCloseAllFromItsButton) {
    const int before = DisplayObject::liveCount();
    Window::open<MessageDialogWindow>(MESSAGE_WINDOW_TYPE_ALERT, "leaveGame_txt");
    // The callback removes the very window whose button is being handled, together with the dialog
    // below it.
    Window::open<MessageWindow>(MESSAGE_WINDOW_TYPE_ERROR, "leaveGame_txt", TextParams{},
                                [] { Manager::V().messageWindowsManager->removeAllMessages(); });
    EXPECT_FALSE(client.canTouch("btn_left_mc.btn"));
    client.tap("btn_mc.btn");
    // Both windows with all their children must be freed by the time the tap returns; a reference
    // kept by the handler or the manager would leave the count higher.
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST_F(MessageWindows, ParametersAndUnknownKeysAreNeverReadAsMarkup) {
    // After XML decoding the text is a<BR>{0}. The break in the text itself becomes a new line,
    // but tags and entities that come in through the parameter are shown letter by letter.
    Manager::M().textMap->parseXmlData(R"(<resources><resource key="k" value="a&lt;BR&gt;{0}"/></resources>)");
    const std::tuple<std::string, TextParams, std::string> cases[] = {
        {"k", {"<b>&amp;</b>"}, "a\n<b>&amp;</b>"},
        {"<br>unknown", {}, "<br>unknown"},
        {"unknown", {"1"}, ""},
    };
    for (const auto& [key, params, shown] : cases) {
        Window::open<MessageWindow>(MESSAGE_WINDOW_TYPE_ERROR, key, params);
        EXPECT_EQ(client.text("message_txt"), shown);
    }
}

} // namespace
} // namespace kestrova
