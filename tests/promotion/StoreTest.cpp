#include "commands/thirdParty/IThirdPartyStore.h"
#include "common/utils/KSTrace.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "support/StandIns.h"
#include "support/TestClient.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

// The fractional quantity is deliberate input: the message must show 1800 for 1800.7.
constexpr char CREDITED[] = R"({"result": "OK", "amount": "4.99", "quantity": 1800.7})";
// An error that still settles the purchase, because 810 says it was credited earlier. The number
// arrives as a string here. Error 811, or 810 without a result, must not settle anything.
constexpr char CREDITED_BEFORE[] = R"({"result": "ERROR", "errNum": "810"})";

class Store : public testing::Test {
protected:
    void start(const std::string& manufacturer) {
        client.settings.manufacturer = manufacturer;
        client.logIn();
    }
    // Requests are cleared between stopping and logging in, so whatever deposits() finds
    // afterwards was sent by the new session. The ledger is left alone, as purchases have to
    // survive.
    void restart() {
        client.stop();
        client.network.requests.clear();
        client.logIn();
    }
    // An offer reads "product,package", as in "small,501". Advancing the client lets the purchase
    // come through and its deposit go out.
    void buy(const std::string& offer) {
        Manager::C().thirdPartyStoreController->purchaseOffer(offer, [this] { ++callbacks; });
        client.advance();
    }
    // Returns the deposits in the order they were sent, including those already answered, so tests
    // use back() for the newest. Requests to the same address with another cmd, or with none, are
    // dropped.
    std::vector<Ref<FakeRequest>> deposits() const {
        std::vector<Ref<FakeRequest>> posts = client.network.requestsTo("http://web.test/cashier/deposit.php");
        std::erase_if(posts, [](const auto& post) { return post->variable("cmd") != "deposit"; });
        return posts;
    }
    /// How a deposit names what was bought.
    static std::string packageOf(const Ref<FakeRequest>& deposit) {
        return deposit->variable("packageID").value_or("none") + '/' +
               deposit->variable("extPackageID").value_or("none");
    }
    static std::vector<std::string> unsettled() {
        std::vector<std::string> products;
        for (const Purchase& purchase : StandIns::ledger().unsettled())
            products.push_back(purchase.productId);
        return products;
    }

    TestClient client;
    int callbacks = 0;
};

class EitherStore : public Store, public testing::WithParamInterface<std::string> {
protected:
    // The client is started here, so the parametrised tests begin logged in on their phone.
    EitherStore() { start(GetParam()); }

    static bool ios() { return GetParam() == "iOS"; }
};

INSTANTIATE_TEST_SUITE_P(Phones, EitherStore, testing::Values("Android", "iOS"),
                         [](const auto& row) { return row.param; });

TEST_P(EitherStore, APurchaseIsSettledOnlyOnceTheServerHasCreditedIt) {
    // No deposit has been made yet. This value and the 20000 set later decide the "FTD Level"
    // event: "5" for a first deposit, "-" for a further one.
    Manager::M().activePlayerModel->firstDepositDate = -1;
    buy("small,501");
    const Purchase purchase = StandIns::ledger().unsettled().at(0);
    UrlVariables expected{{"login_token", "token"},
                          {"cmd", "deposit"},
                          {"skin_id", ios() ? "21" : "20"},
                          {"lang_id", "en"},
                          {"packType", "C"},
                          {"itemType", "0"},
                          {"packageID", "501"},
                          {"numGifts", "0"},
                          {"psrID", ios() ? "37" : "38"},
                          {"currency_ddm", "USD"},
                          {"transID", purchase.transactionId}};
    // The proof of purchase differs by store: one receipt on iOS, a signature with its signed data
    // on Android. The unordered comparison below is exact, so an additional variable fails too.
    if (ios())
        expected.emplace_back("receipt", purchase.receipt);
    else
        expected.insert(expected.end(), {{"signature", purchase.signature}, {"data", purchase.data}});
    ASSERT_THAT(deposits(), SizeIs(1));
    EXPECT_EQ(deposits()[0]->request.method, HttpRequest::Method::post);
    EXPECT_THAT(deposits()[0]->request.variables, testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(callbacks, 0);

    // Cleared after the purchase, so the list compared at the end holds only events caused by the
    // server's replies.
    StandIns::attribution().events.clear();
    deposits()[0]->respond(CREDITED);
    EXPECT_THAT(unsettled(), IsEmpty());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(client.text("message_txt"),
              "Your $4.99 chips purchase was completed successfully. Your balance was updated with 1800 chips.");
    EXPECT_EQ(client.lobby.lastReceived(), "A4]token]");

    Manager::M().activePlayerModel->firstDepositDate = 20000;
    buy("small,501");
    deposits().back()->respond(CREDITED);
    EXPECT_THAT(StandIns::attribution().events, ElementsAre(Pair("Deposit", "4.99"), Pair("FTD Level", "5"),
                                                            Pair("Deposit", "4.99"), Pair("FTD Level", "-")));
}

TEST_P(EitherStore, APurchaseThatWasNotCreditedIsReportedAgainAtTheNextStart) {
    // What the caller and the player notice in the same session, before any restart. A failed
    // request shows nothing, an unreadable reply shows a message without calling back, and a
    // refusal calls back without a message.
    struct Case {
        const char* what;
        std::function<void(FakeRequest&)> answer;
        int callbacks;
        const char* message;
    };
    const Case cases[] = {
        {"killed", [](FakeRequest&) {}, 0, ""},
        {"failed", [](FakeRequest& deposit) { deposit.fail(); }, 0, ""},
        {"unreadable", [](FakeRequest& deposit) { deposit.respond("<html>"); }, 0, "unCompletedItemPurchase_txt"},
        {"refused", [](FakeRequest& deposit) { deposit.respond(R"({"result": "ERROR", "errNum": 811})"); }, 1, ""},
        {"no verdict", [](FakeRequest& deposit) { deposit.respond(R"({"errNum": 810})"); }, 1, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        callbacks = 0;
        buy("small,501");
        ASSERT_THAT(deposits(), SizeIs(1));
        const auto transaction = deposits()[0]->variable("transID");
        row.answer(*deposits()[0]);
        client.advance(1s);
        // An unsettled purchase is not posted again within the session; only the next start does
        // that.
        EXPECT_THAT(deposits(), SizeIs(1));
        EXPECT_EQ(callbacks, row.callbacks);
        EXPECT_EQ(client.message(), row.message);

        // The repeated deposit carries the old transaction. Android still knows package 501,
        // whereas iOS has lost the offer and names the product instead.
        restart();
        ASSERT_THAT(deposits(), SizeIs(1));
        EXPECT_EQ(deposits()[0]->variable("transID"), transaction);
        EXPECT_EQ(packageOf(deposits()[0]), ios() ? "none/small" : "501/none");
        deposits()[0]->respond(CREDITED_BEFORE);
        EXPECT_EQ(client.message(), "unConsumedItem_txt");

        // The earlier credit settled the purchase, so nothing is left to report. This also leaves
        // the ledger empty for the next row.
        restart();
        ASSERT_THAT(deposits(), IsEmpty());
    }
}

TEST_P(EitherStore, ARefusalThatQuotesTheProofLeavesItOutOfTheTrace) {
    buy("small,501");
    const std::string proof = deposits().at(0)->variable(ios() ? "receipt" : "signature").value();
    // Builds a reply whose result is "forged " followed by the proof. The trace must keep the word
    // "forged", which shows the reply was logged, but with the proof taken out.
    deposits()[0]->respond(R"({"result": "forged )" + proof + "\"}");
    EXPECT_THAT(KSTrace::getLog(), AllOf(testing::HasSubstr("forged"), Not(testing::HasSubstr(proof))));
}

// The product is still taken from the first part and bought. Crediting it at the end of each round
// keeps the second round's ledger down to one entry.
TEST_P(EitherStore, AnOfferOfOtherThanTwoPartsNamesNoPackage) {
    for (const char* offer : {"small,501,extra", "small"}) {
        buy(offer);
        EXPECT_THAT(unsettled(), ElementsAre("small"));
        EXPECT_EQ(packageOf(deposits().back()), "none/none");
        deposits().back()->respond(CREDITED);
    }
}

TEST_P(EitherStore, APurchaseThatDoesNotComeAboutOnlyCallsBack) {
    StandIns::playBilling().refusing = StandIns::appStore().refusing = true;
    buy("small,501");
    EXPECT_EQ(callbacks, 1);

    client.settings.standInServices = false;
    restart();
    buy("small,501");
    EXPECT_EQ(callbacks, 2);
    EXPECT_THAT(deposits(), IsEmpty());
    EXPECT_EQ(client.message(), "");
}

TEST_P(EitherStore, AnotherProductIsNeverReportedAsTheLastOffer) {
    // Not advanced, so the purchase of small comes through when large is already the last offer.
    // Its deposit must not claim package 502.
    Manager::C().thirdPartyStoreController->purchaseOffer("small,501");
    buy("large,502");
    EXPECT_EQ(packageOf(deposits().at(0)), ios() ? "none/small" : "501/none");
    deposits()[0]->respond(CREDITED);
    EXPECT_EQ(packageOf(deposits().back()), "502/none");
}

TEST_F(Store, OnAndroidAnOlderPurchaseOfTheSameProductKeepsItsOwnPackage) {
    start("Android");
    buy("small,501");
    // The failed deposit leaves the first purchase unsettled while a newer offer for the same
    // product names package 777. The repeated report must still say 501.
    deposits()[0]->fail();
    buy("small,777");
    Manager::C().thirdPartyStoreController->consumeBoughtItems();
    EXPECT_EQ(packageOf(deposits().at(1)), "501/none");
}

TEST_F(Store, OnAndroidTheInventoryIsReportedOneAfterAnother) {
    client.settings.googlePlayLicenseKey = "licence";
    start("Android");
    EXPECT_EQ(StandIns::playBilling().publicKey, "licence");
    for (const char* package : {"1", "2", "3"})
        StandIns::ledger().sell(std::string{"product"} + package, package);
    restart();

    // Each reply releases the next deposit, so the number sent so far equals the package in the
    // newest one: 1, then 2, then 3. The error in the middle leaves product2 unsettled but does
    // not hold up product3.
    for (const char* reply : {CREDITED, R"({"result": "ERROR"})", CREDITED}) {
        const std::size_t sent = deposits().size();
        EXPECT_EQ(deposits().back()->variable("packageID"), std::to_string(sent));
        deposits().back()->respond(reply);
    }
    EXPECT_THAT(deposits(), SizeIs(3));
    EXPECT_THAT(unsettled(), ElementsAre("product2"));
}

TEST_F(Store, OnAndroidALateSecondReplyDoesNotSwallowANewerPurchase) {
    start("Android");
    buy("small,501");
    buy("large,502");
    // Buying large while small is still unanswered posts small's transaction a second time. That
    // duplicate is answered only after small has been settled and bought anew, and its late reply
    // must settle neither large nor the new small.
    const Ref<FakeRequest> repeated = deposits().at(1);
    ASSERT_EQ(repeated->variable("transID"), deposits()[0]->variable("transID"));
    deposits()[0]->respond(CREDITED);
    buy("small,501");

    repeated->respond(CREDITED_BEFORE);
    EXPECT_THAT(unsettled(), ElementsAre("large", "small"));
}

TEST_F(Store, OnIosRepliesOutOfOrderFinishTheirOwnTransactions) {
    start("iOS");
    StandIns::ledger().sell("small");
    StandIns::ledger().sell("large");
    restart();

    // On iOS both deposits go out together, so a reply has to be matched to its own transaction
    // and not to the oldest one waiting.
    ASSERT_THAT(deposits(), SizeIs(2));
    deposits()[1]->respond(CREDITED);
    EXPECT_THAT(unsettled(), ElementsAre("small"));
    deposits()[0]->respond(CREDITED);
    EXPECT_THAT(unsettled(), IsEmpty());
    EXPECT_THAT(deposits(), SizeIs(2));
}

} // namespace
} // namespace kestrova
