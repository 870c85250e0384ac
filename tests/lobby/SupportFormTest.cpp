/*
 * Tests the support form: what it sends over HTTP, and when it closes or keeps its text. The
 * fixture sets the support host before entering the lobby, then opens the form from the menu.
 * Requests stay unanswered until a test responds to them or fails them, so the form can be
 * inspected in between.
 */
#include "lobby/LobbyClient.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct SupportForm : testing::Test, LobbyClient {
    explicit SupportForm(const std::string& supportHost = "support.test") {
        settings.supportHost = supportHost;
        enterLobby({.ukey = 123});
        chooseFromMenu("support_btn");
    }

    // Returns the newest request, so the tap must have created one. A test may hold on to it and
    // answer later.
    FakeRequest& send() {
        tap("sendButton_mc.btn");
        return *network.requests.back();
    }
    bool isOpen() const { return shows("supportEmailsView"); }
};

// TEST_F builds its fixture without arguments, so another host needs a fixture of its own.
struct SecureSupportForm : SupportForm {
    SecureSupportForm() : SupportForm("https://support.test") {}
};

TEST_F(SupportForm, SendsWhatWasTypedAndClosesOnTheReply) {
    type("subject_txt", " Chips & <b>bonus</b> ");
    type("message_txt", "שלום\nhello");
    FakeRequest& sent = send();
    EXPECT_EQ(sent.request.url, "http://support.test/contactengine.php");
    EXPECT_EQ(sent.request.method, HttpRequest::Method::get);
    EXPECT_THAT(sent.request.variables,
                ElementsAre(Pair("From", "User Ukey - 123"), Pair("Subject", " Chips & <b>bonus</b> "),
                            Pair("Message", "שלום\nhello"), Pair("Email", "")));
    EXPECT_TRUE(isOpen());
    sent.respond("");
    EXPECT_FALSE(isOpen());
}

TEST_F(SupportForm, AFailedRequestKeepsTheMessageForAnotherTry) {
    type("email_txt", "dana@example.org");
    send().fail();
    EXPECT_EQ(message(), "");
    // The address is typed only once, so the second request proves that the form kept it.
    EXPECT_EQ(send().variable("Email"), "dana@example.org");
}

TEST_F(SupportForm, OpensEmptyAndIsNotClosedByTheReplyToAnEarlierMessage) {
    type("message_txt", "first");
    FakeRequest& first = send();
    tapAt({5, 700});
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(first.active());

    changeLanguage("de");
    chooseFromMenu("support_btn");
    EXPECT_EQ(text("message_txt"), "");
    EXPECT_EQ(text("subject_lbl"), "Betreff");
    // The late reply belongs to the form closed earlier and must leave the one opened since alone.
    first.respond("OK");
    ASSERT_TRUE(isOpen());
    tap("supportEmailsView.close_btn");
    EXPECT_FALSE(isOpen());
}

TEST_F(SecureSupportForm, GoesOverTheSchemeThatTheSettingNames) {
    EXPECT_EQ(send().request.url, "https://support.test/contactengine.php");
}

} // namespace
} // namespace kestrova
