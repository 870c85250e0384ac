/*
 * Drives the cashier from its button in the header and answers its web requests by hand. A tap on
 * buyChips_btn asks for the offers, openWith answers that request, and prices reads back the rows
 * that can be bought. Offers that have come are kept in lobbyModel->cashierOffers, so a test that
 * needs a second request clears them first. A theme in the reply adds a request for a picture, and
 * the window stays closed until that one has ended.
 */
#include "commands/thirdParty/IThirdPartyStore.h"
#include "controllers/LobbyController.h"
#include "controllers/promotion/PromotionManager.h"
#include "lobby/LobbyClient.h"
#include "platform/display/Picture.h"
#include "platform/net/Url.h"
#include "support/PictureFile.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

constexpr char ENDPOINT[] = "web.test/cashier/deposit.php";

/// A store that only notes what it is asked to sell.
struct RecordingStore final : IThirdPartyStore {
    // The callback runs before this returns, so a test sees the end of a purchase without letting
    // time pass.
    void purchaseOffer(const std::string& offer, Callback callback) override {
        offers.push_back(offer);
        callIfSet(callback);
    }
    void initStore() override {}
    void getBoughtStoreItems() override {}
    void consumeBoughtItems() override {}
    void consumeItem(const Purchase&) override {}
    void purchaseComplete(const StoreReport&) override {}
    void purchaseRestored(const StoreReport&) override {}
    void purchaseFailed(const StoreReport&) override {}

    std::vector<std::string> offers;
};

/// A reply with one offer for each of the prices, whose package id is its price.
std::string offersAt(std::initializer_list<int> prices, const std::string& theme = "") {
    // Each # becomes the price: 5 gives COST 5, ID 5, the package id chips5 and a QUANTITY of
    // 5000.
    std::vector<std::string> offers;
    for (const int price : prices)
        offers.push_back(
            Str::replace(R"({"COST": #, "ID": #, "EX_PACKAGE_ID": "chips#", "QUANTITY": #000})", "#", Str::of(price)));
    return R"({"mobile_theme_url": ")" + theme + R"(", "offers": [)" + Str::separated(offers, ",") + "]}";
}

struct CashierTest : testing::Test, LobbyClient {
    CashierTest() { enterLobby(); }

    // Call this only while no offers are kept. Otherwise the tap sends nothing and there is no
    // request to answer.
    void openWith(const std::string& reply) {
        tap("buyChips_btn");
        network.pending(ENDPOINT).respond(reply);
    }

    bool isOpen() const { return shows("CashierWindow_mc"); }
    bool showsPicture() const {
        return std::dynamic_pointer_cast<Picture>(get<Clip>("CashierWindow_mc.bg_mc")->getChildAt(0)) != nullptr;
    }

    std::vector<std::string> prices() const {
        std::vector<std::string> shown;
        // The window has six rows. A row without an offer cannot be touched and is left out, so
        // the result may be shorter or empty.
        for (int row = 0; row < 6; ++row)
            if (const std::string name = "row_" + Str::of(row); canTouch(name + ".buy_btn"))
                shown.push_back(text(name + ".price_txt"));
        return shown;
    }
};

TEST_F(CashierTest, AsksOnceForTheOffersOfThisUser) {
    // The values differ so that a mix-up shows in the query below: 4 is vip_id, 20000, 20010 and
    // 20020 are reg_date_of, fd_date_of and ld_date_of, and 50, 5, 10, 65 and 21 are the maximum,
    // last, first, total and average deposit.
    lobby.send("AI]]0[[[[[[[[4[FR[20000[20010[20020[50[5[10[65[21");
    tap("buyChips_btn");
    // The second tap comes while the first request is still open. It plays the sound again but
    // must not ask again, which the count at the end confirms.
    tap("buyChips_btn");
    EXPECT_THAT(audio.takePlayed(), ElementsAre("BuyChips", "BuyChips"));
    FakeRequest& asked = network.pending(ENDPOINT);
    EXPECT_EQ(asked.request.method, HttpRequest::Method::get);
    EXPECT_EQ(Url::encodeVariables(asked.request.variables),
              "cmd=getPackages&country=FR&fd_date_of=20010&ld_date_of=20020&max_deposit=50&rank_id=2&reg_date_of=20000"
              "&status=2&vip_id=4&skin_id=20&lang=en&login_token=token&lastDepositAmount=5&firstDepositAmount=10"
              "&totalDepositAmount=65&averageDepositAmount=21");

    asked.respond(offersAt({5, 20, 10}));
    tap("close_btn");
    EXPECT_FALSE(isOpen());
    tap("buyChips_btn");
    // The reply had 5, 20, 10, so the window sorts the dearest first. This opening uses the kept
    // offers.
    EXPECT_THAT(prices(), ElementsAre("$20", "$10", "$5"));
    EXPECT_EQ(network.requestsTo(ENDPOINT).size(), 1);
}

TEST_F(CashierTest, ShowsTheSixDearestAndBuysTheOneTapped) {
    auto store = std::make_unique<RecordingStore>();
    // The reference is taken before the store is moved. Moving a unique_ptr leaves the object
    // where it is, so the reference holds as long as the controller keeps this store.
    const std::vector<std::string>& bought = store->offers;
    Manager::C().thirdPartyStoreController = std::move(store);
    bool popupTold = false;
    Manager::C().promotionManager->buyItemCallback = [&] { popupTold = true; };

    // Seven offers meet six rows, so the one for $1 falls out. Rows count from 0, which makes
    // row_2 the offer for $5.
    openWith(offersAt({1, 7, 2, 6, 3, 5, 4}));
    EXPECT_THAT(prices(), ElementsAre("$7", "$6", "$5", "$4", "$3", "$2"));
    tap("row_2.buy_btn");
    EXPECT_THAT(bought, ElementsAre("chips5,5"));
    EXPECT_TRUE(popupTold);
    EXPECT_FALSE(isOpen());
}

TEST_F(CashierTest, WritesTheFiguresOfAnOffer) {
    // A row is base, bonus, total and price. The base is 300 chips for each whole dollar: 4.99
    // counts as 4 and gives 1,200. The bonus compares the total with the base to one decimal, so
    // 1600 over 1500 is 6.7%, and 5997 over 6000 is written 0% with no minus sign. A base of 0 has
    // no bonus, as there is nothing to divide by. Values that are no numbers count as 0.
    const struct {
        std::string lang;
        std::string offer;
        std::string row;
    } cases[] = {
        {"en", R"("COST": 10, "QUANTITY": 3300)", "3,000|10%|3,300|$10"},
        {"en", R"("COST": 5, "QUANTITY": "1600")", "1,500|6.7%|1,600|$5"},
        {"en", R"("COST": 4.99, "QUANTITY": 1200)", "1,200|0%|1,200|$4.99"},
        {"en", R"("COST": "2.1", "QUANTITY": 300)", "600|-50%|300|$2.10"},
        {"en", R"("COST": 20, "QUANTITY": 5997)", "6,000|0%|5,997|$20"},
        {"en", R"("COST": 0.05, "QUANTITY": 100)", "0||100|$0.05"},
        {"en", R"("COST": [], "QUANTITY": "many")", "0||0|$0"},
        {"de", R"("COST": 10, "QUANTITY": 3300)", "3.000|10%|3.300|$10"},
    };
    for (const auto& [lang, offer, row] : cases) {
        changeLanguage(lang);
        Manager::M().lobbyModel->cashierOffers.clear();
        openWith(R"({"offers": [{)" + offer + "}]}");
        EXPECT_EQ(text("row_0.baseAmount_txt") + '|' + text("row_0.bonus_txt") + '|' + text("row_0.totalAmout_txt") +
                      '|' + text("row_0.price_txt"),
                  row);
        tap("close_btn");
    }
}

TEST_F(CashierTest, AsksAgainUntilAReplyHasOffers) {
    tap("buyChips_btn");
    network.pending(ENDPOINT).fail();
    // openWith needs a fresh request in each round, so the loop also shows that neither the
    // failure above nor a reply without offers stops the cashier from asking again.
    for (const char* const reply : {"", "<html>", "[]", R"({"offers": 5})", R"({"mobile_theme_url": "/a.png"})"}) {
        openWith(reply);
        EXPECT_FALSE(isOpen()) << reply;
    }
    // Entries that are no objects fill no row and are not kept, since the next openWith finds a
    // new request to answer.
    openWith(R"({"offers": [null, 3]})");
    EXPECT_THAT(prices(), testing::IsEmpty());
    tap("close_btn");
    // These figures are far outside the range of an integer, and the offer must still take exactly
    // one row.
    openWith(R"({"offers": [{"COST": 1e300, "QUANTITY": -1e300, "ID": 1e99}]})");
    EXPECT_EQ(prices().size(), 1);
}

TEST_F(CashierTest, WaitsForItsBackgroundAndKeepsItsOwnWhenNoPictureComes) {
    constexpr char theme[] = "materials.test/themes/gold.png";
    openWith(offersAt({5}, "/themes/gold.png"));
    EXPECT_FALSE(isOpen());
    network.pending(theme).respond(pngFile(40, 10));
    EXPECT_TRUE(showsPicture());

    const std::function<void(FakeRequest&)> failures[] = {
        [](FakeRequest& request) { request.fail(); },
        [](FakeRequest& request) { request.respond("no picture"); },
        [](FakeRequest& request) {
            // This is a well-formed clip but no picture, so it has to be turned down like the
            // plain text above.
            request.respond(R"({"format": "kestrova-clips/1", "root": "A", "templates": {"A": {}}})");
        },
    };
    // The offers are kept but the theme is requested anew at each opening, so each failure meets a
    // request of its own. The width tells the window's own background from a picture.
    for (const auto& fail : failures) {
        tap("close_btn");
        tap("buyChips_btn");
        fail(network.pending(theme));
        EXPECT_TRUE(get<Clip>("CashierWindow_mc.bg_mc")->getChildAt(0)->width() > 1000 && !showsPicture());
    }
}

TEST_F(CashierTest, ATapWhileTheBackgroundLoadsOpensNoSecondWindow) {
    openWith(offersAt({5}, "/gold.png"));
    tap("buyChips_btn");
    // Whether the second tap has started another load is left open. All loads that still run are
    // ended, and then a single tap on the cross must leave no window behind.
    for (const Ref<FakeRequest>& request : network.requestsTo("gold.png"))
        if (request->active())
            request->fail();
    tap("close_btn");
    EXPECT_FALSE(isOpen());
}

TEST_F(CashierTest, LoadsNoBackgroundFromAnotherHost) {
    // The theme is joined directly to the host name. With @evil.test the text before the @ would
    // become a user name, with .evil.test the name would grow into another host, and :8080 would
    // change the port.
    for (const char* const theme : {"@evil.test/a.png", ".evil.test/a.png", ":8080/a.png", ":80@evil.test/a.png"}) {
        Manager::M().lobbyModel->cashierOffers.clear();
        openWith(offersAt({5}, theme));
        EXPECT_THAT(network.requestsTo("a.png"), testing::IsEmpty()) << theme;
        tap("close_btn");
    }
}

TEST_F(CashierTest, TooFewChipsLeadFromTheTableToTheCashier) {
    // The offers are fetched beforehand so that the window at the end can open without waiting for
    // a reply.
    openWith(offersAt({5}));
    tap("close_btn");
    sitDown();
    Manager::C().lobbyController->handleInsufficientFunds();
    EXPECT_TRUE(Manager::V().showsScreen("lobby"));
    EXPECT_TRUE(isOpen());
}

} // namespace
} // namespace kestrova
