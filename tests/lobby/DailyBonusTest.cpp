/*
 * Plays the daily bonus from the login reply to the closed wheel. openWheel logs in with the
 * figures and answers the request for promotions, spin taps the hub and waits until the wheel
 * rests, and prizeAtPointer reads the result. The balance of 10000 in the login reply already
 * holds the bonus, so with a total of 1600 the header shows 8,400 until the collected chip lands.
 */
#include "lobby/LobbyClient.h"

namespace kestrova {
namespace {

struct DailyBonus : testing::Test, LobbyClient {
    /// `figures` are the total, the friends, the chips per friend, the days and the chips per day.
    void openWheel(const std::string& figures = "1600^2^100^3^50", const std::string& promotions = "{}") {
        enterLobby({.bonuses = "0^1^" + figures + "~", .balance = 10000});
        lobby.send("AI]]0");
        network.pending("bosSets.php").respond(promotions);
    }

    void spin() {
        tap("spin_btn");
        advance(5100ms);
    }

    /// The pointer is at three o'clock.
    std::string prizeAtPointer() const {
        // The slices turn with the wheel, so the one whose centre lies farthest right on the stage
        // is at the pointer.
        const auto right = [](const auto& slice) { return slice->stageBounds().center().x; };
        std::vector<Ref<TextField>> slices;
        for (int slice = 0; slice < 16; ++slice)
            slices.push_back(get<TextField>("slice" + std::to_string(slice)));
        return std::ranges::max(slices, {}, right)->shownText();
    }
};

TEST_F(DailyBonus, TheWheelStopsOnTheBasePrize) {
    // The base prize is the total less friends and days: 1600 - 2 * 100 - 3 * 50 = 1250. A base of
    // 777 ends on $200, and so does the last row, whose product of 4 * 10^18 does not fit in 32
    // bits.
    const std::pair<std::string, std::string> cases[] = {
        {"10000^0^100^0^50", "$10000"},
        {"1600^2^100^3^50", "$1250"},
        {"650^0^0^1^50", "$600"},
        {"777^0^0^0^0", "$200"},
        {"5^2000000000^2000000000^-1^7", "$200"},
    };
    for (const auto& [figures, prize] : cases) {
        openWheel(figures);
        spin();
        EXPECT_EQ(prizeAtPointer(), prize) << figures;
    }
}

TEST_F(DailyBonus, OneChipFliesToTheHeaderAndTheBalanceRisesOnce) {
    openWheel();
    EXPECT_FALSE(shows("bonusMessage_mc"));
    spin();
    EXPECT_EQ(text("dailyBonus_txt"), "1250");
    EXPECT_EQ(text("friendsBonus_txt"), "200");
    EXPECT_EQ(text("returnBonus_txt"), "150");
    EXPECT_EQ(text("totalBonus_txt"), "1600");
    EXPECT_EQ(text("friendsBonusAmount_lbl"), "$100 per friend");
    EXPECT_EQ(text("returnBonusAmount_lbl"), "$50 per day in a row");

    tap("collect_btn");
    // The second tap must not send another chip. A second one would show as another BalanceUpdate
    // sound or a wrong balance.
    tap("collect_btn");
    advance(500ms);
    const Ref<DisplayObject> chip = get("chipAnimationView.chip");
    EXPECT_TRUE(shows("dailyBonusView"));
    EXPECT_EQ(text("balance_txt"), "$8,400");

    advance(1s);
    EXPECT_TRUE(get("balance_txt")->getBounds(*Manager::V().frontLayer).contains(chip->position()));
    EXPECT_EQ(text("balance_txt"), "$10,000");
    EXPECT_THAT(audio.takePlayed(), testing::ElementsAre("BalanceUpdate"));
    EXPECT_EQ(Manager::V().frontLayer->numChildren(), 0);
}

TEST_F(DailyBonus, ABalanceThatTheServerTellsHoldsTheBonusAndTheChipAddsNothingToIt) {
    struct Told {
        const char* update;
        /// After the collect; none for a balance told before it.
        std::optional<Millis> after;
    };
    // The 12000 from the server already holds the bonus, so adding the 1600 on landing would
    // wrongly give 13600. The cases cover a balance told before the spin, during the flight and
    // after the landing.
    const Told cases[] = {
        {.update = "A4]]0[[[[12000"},
        {.update = "T0]][[[12000"},
        {.update = "A4]]0[[[[12000", .after = 500ms}, // the chip is in the air
        {.update = "T0]][[[12000", .after = 500ms},
        {.update = "A4]]0[[[[12000", .after = 1000ms}, // it has landed, and its burst plays
    };
    for (const Told& told : cases) {
        openWheel();
        if (!told.after)
            lobby.send(told.update);
        spin();
        tap("collect_btn");
        if (told.after) {
            advance(*told.after);
            lobby.send(told.update);
            EXPECT_EQ(text("balance_txt"), "$12,000") << told.update;
        }
        advance(2s);
        EXPECT_EQ(user().balance(), 12000) << told.update << " after " << told.after.value_or(0ms).count() << " ms";
        EXPECT_EQ(text("balance_txt"), "$12,000");
    }
}

TEST_F(DailyBonus, TheCrossSpinsThenCollectsThenClosesAndTheChipStillLands) {
    openWheel();
    // Both positions are read in advance, because the later taps must hit these places whatever
    // the buttons there have become.
    const Point cross = pointOf("dailyBonusView.close_btn");
    const Point hub = pointOf("spin_btn");
    tapAt(cross);
    advance(3s);
    EXPECT_FALSE(shows("arrow_mc"));
    // These taps fall into the running spin and must do nothing. The 3 s before and the 2.1 s
    // after make the same 5.1 s that spin waits, so the message comes on time only if the wheel
    // was not started again.
    tapAt(cross);
    tapAt(hub);
    advance(2100ms);
    EXPECT_TRUE(shows("bonusMessage_mc"));
    EXPECT_EQ(user().balance(), 8400);

    // The first tap collects and leaves the view open, the second closes it while the chip is
    // still flying.
    tapAt(cross);
    EXPECT_TRUE(shows("dailyBonusView"));
    tapAt(cross);
    EXPECT_FALSE(shows("dailyBonusView"));
    advance(2s);
    EXPECT_EQ(user().balance(), 10000);
}

TEST_F(DailyBonus, TheLoginPromotionsRunOnceWhenTheWheelCloses) {
    // With these rules a promotion opens the cashier, so the requests to deposit.php count how
    // often the promotions have run.
    const std::string openCashier =
        R"({"1": [{"invoke_decisions": -1, "decisions": [{"id": 7, "weight": 100, "value": []}]}]})";
    for (const bool closedEarly : {false, true}) {
        network.requests.clear();
        openWheel("1600^2^100^3^50", openCashier);
        spin();
        tap("collect_btn");
        EXPECT_THAT(network.requestsTo("deposit.php"), testing::IsEmpty());
        // The wheel is closed by the cross or left to close by itself. After an early close the
        // chip lands later, and the last check makes sure that this does not run the promotions
        // again.
        closedEarly ? tap("dailyBonusView.close_btn") : advance(1s);
        network.pending("deposit.php").fail();
        advance(2s);
        EXPECT_EQ(network.requestsTo("deposit.php").size(), 1U);
    }
}

} // namespace
} // namespace kestrova
