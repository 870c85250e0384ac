/*
 * Drives the lobby screen by touch and by server messages, and checks its texts, positions and the
 * requests it sends. Most tests enter the lobby first, which loads six rooms and empties the
 * record of requests, so that what is received later stems from the test's own taps. Pointer
 * positions are in pixels, while display positions are in design units measured from the middle of
 * the screen, two to a pixel. Time moves only through advance, which makes glides and timeouts
 * exact to the frame.
 */
#include "lobby/LobbyClient.h"
#include "models/TableModel.h"
#include "platform/display/OffscreenSurface.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A place on the first cover.
constexpr Point ON_A_COVER{200, 200};

struct Lobby : testing::Test, LobbyClient {
    double stripX() const { return get("roomsLayer")->x(); }

    // Moves the pointer relative to where it is and lets exactly one frame pass, so each call is
    // one step of the strip. A press has to come first.
    void slideOneFrame(double pixels) {
        stage().pointer().move(stage().pointer().position() + Point{pixels, 0});
        advance(Clock::FRAME_PERIOD);
    }
};

TEST_F(Lobby, AsksForRoomsAndTablesAsItOpens) {
    logIn();
    EXPECT_THAT(lobby.received(), testing::IsSupersetOf({"AQ]token]", "A1]token]P[*[M[-1[0"}));
}

// A request names the table type, the game type, the stake, the game id and the tree of the room.
// Picking item 0 makes the id 1, which the freeroll overrides with its own game 3. The level of 27
// and the meter of 3000 are what unlock the freeroll button.
TEST_F(Lobby, EachWayToATableSendsItsOwnRequest) {
    const std::pair<Callback, std::string> ways[] = {
        {[&] { tap("room_1000"); }, "P[S[1000[1[D"},
        {[&] {
             drag({900, 200}, {100, 200});
             // The strip takes no tap while it glides, so room J can be tapped only after it has
             // come to rest.
             advance(2s);
             tap("room_J");
         },
         "P[P[7500[1[J"},
        {[&] {
             tap("quickPlay_btn");
             tap("play_btn");
         },
         "P[R[250[1[D"},
        {[] { Manager::V().lobbyView->sendFindSeatFromTutorial(true); }, "T[R[200[1[D"},
        {[] { Manager::V().lobbyView->sendFindSeatFromTutorial(false); }, "P[R[250[1[D"},
        {[&] { tap("freerollPlay_btn"); }, "P[P[0[3[J"},
    };
    for (const auto& [take, request] : ways) {
        SCOPED_TRACE(request);
        enterLobby({.level = 27, .freerollMeter = 3000});
        pickGame(0);
        take();
        EXPECT_THAT(lobby.takeReceived(), ElementsAre("AO]token]" + request));
        EXPECT_EQ(message(), "searchingForTable_txt");
        EXPECT_EQ(Manager::M().tableModel->tableType, request.substr(0, 1));
        EXPECT_EQ(Manager::M().tableModel->gameId, Manager::M().lobbyModel->findSeatGameId);
    }
}

TEST_F(Lobby, ASearchFailsAfterFiveSecondsAndALateReplyStillCounts) {
    enterLobby();
    tap("room_500");
    advance(4999ms);
    EXPECT_EQ(message(), "searchingForTable_txt");
    advance(1ms);
    EXPECT_EQ(message(), "unAbleToFindTable_txt");

    lobby.send("AO]]0[111[7");
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(Manager::V().showsScreen("table"));
}

TEST_F(Lobby, CoversStandInOrderWithoutGapsAndTheLockedOnesTakeNoTap) {
    enterLobby({.rank = 2});
    std::vector<std::pair<std::string, double>> covers;
    for (const auto& cover : get<Container>("roomsLayer")->children())
        covers.emplace_back(cover->name, std::static_pointer_cast<Container>(cover)->getChildAt(0)->x());
    using testing::Pair;
    // The covers are sorted by stake, not by name or arrival: J costs 7500 and so stands between
    // 5000 and 25000, though it was sent first. Each takes 630 units.
    EXPECT_THAT(covers, ElementsAre(Pair("room_500", 0), Pair("room_1000", 630), Pair("room_2500", 1260),
                                    Pair("room_5000", 1890), Pair("room_J", 2520), Pair("room_25000", 3150)));

    EXPECT_FALSE(shows("room_1000.lock_mc"));
    EXPECT_EQ(text("room_1000.buyIn_lbl"), "Buy In: $1000");
    EXPECT_EQ(text("room_1000.unlockLevel_lbl"), textOf("tournament_lbl"));
    EXPECT_TRUE(shows("room_2500.lock_mc"));
    EXPECT_EQ(text("room_2500.unlockLevel_lbl"), "Unlock At Level 8");
    EXPECT_EQ(text("room_25000.unlockLevel_lbl"), "Unlock At Level 10000") << "a rank beyond the last";

    tap("room_2500");
    EXPECT_THAT(lobby.received(), IsEmpty());
}

// The covers are rebuilt while one of them is being pressed. The count stays at six instead of
// doubling, and rank 3 now opens the room that rank 2 could not enter.
TEST_F(Lobby, ALaterRoomsReplyReplacesTheCoversEvenUnderTheFinger) {
    enterLobby({.rank = 2});
    press(ON_A_COVER);
    lobby.send("T0]]3");
    lobby.send(ROOMS);
    release();
    advance(1s);
    EXPECT_EQ(get<Container>("roomsLayer")->numChildren(), 6);
    EXPECT_FALSE(shows("room_2500.lock_mc"));
    EXPECT_FALSE(clock.animating()) << "the swipe has seen the finger lift";
}

// The strip follows the finger in both cases, by 24 or 26 units, but only the move of 13 pixels
// costs the cover its tap.
TEST_F(Lobby, ASmallMoveIsStillATapAndALargerOneIsASwipe) {
    for (const int pixels : {12, 13}) {
        enterLobby();
        const double start = stripX();
        press(ON_A_COVER);
        slideOneFrame(-pixels);
        EXPECT_EQ(stripX(), start - 2 * pixels);
        release();
        EXPECT_EQ(lobby.received("AO").size(), pixels == 12 ? 1 : 0);
    }
}

TEST_F(Lobby, TheStripGlidesOnAndTakesNoTapUntilItStops) {
    enterLobby();
    const double start = stripX();
    press({900, 600});
    slideOneFrame(-25);
    release();
    // One frame into the glide, taps on the quick play buttons must not lead to a request either.
    advance(Clock::FRAME_PERIOD);
    tap("quickPlay_btn");
    tap("play_btn");
    EXPECT_THAT(lobby.received(), IsEmpty());

    advance(1s);
    // The finger moves the strip by 25 pixels, or 50 units. The glide begins with the same step
    // and loses 15 a frame, giving 50, 35, 20 and 5, and ends when nothing is left.
    EXPECT_EQ(stripX(), start - (50 + 50 + 35 + 20 + 5));
    EXPECT_FALSE(clock.animating());
    tap("room_1000");
    EXPECT_EQ(lobby.received("AO").size(), 1);
}

TEST_F(Lobby, ASwipeOnlyMovesAPicture) {
    enterLobby();
    // Painting once beforehand leaves in the count only what the swipe itself would draw anew.
    surface().paint();
    const std::size_t drawnBefore = surface().rasterCount();
    press({900, 200});
    for (int frame = 0; frame < 10; ++frame) {
        slideOneFrame(-51);
        EXPECT_FALSE(surface().paint(true).empty());
    }
    EXPECT_EQ(surface().rasterCount(), drawnBefore);
}

TEST_F(Lobby, TheStripStopsAtItsBorders) {
    width = 1536;
    enterLobby();
    constexpr double screenEdge = 1536;
    press({1400, 200});
    slideOneFrame(-1000);
    // The finger asks for 2000 units in one frame, but a step is held to 300. The strip starts at
    // its left border, 120 units inside the screen's edge.
    EXPECT_EQ(stripX(), -screenEdge + 120 - 300) << "the largest step";
    release();
    advance(2s);
    EXPECT_EQ(stripX() + get("roomsLayer")->width(), screenEdge - 100);

    drag({100, 200}, {1400, 200});
    advance(2s);
    EXPECT_EQ(stripX(), -screenEdge + 120);
}

// With a single room there is nothing to swipe to, so even a press held for 100 ms is a plain tap.
// The strip's right end rests 100 units inside the edge, just where a long strip ends.
TEST_F(Lobby, AStripNarrowerThanTheScreenStaysStillAndCanBeTapped) {
    logIn();
    lobby.send("AQ]]0[[D{500{1|0|0{3}}}");
    const double start = stripX();
    press(ON_A_COVER);
    advance(100ms);
    release();
    advance(100ms);
    EXPECT_EQ(stripX(), start);
    EXPECT_EQ(lobby.lastReceived(), "AO]token]P[S[500[3[D");

    const Ref<DisplayObject> strip = get("roomsLayer");
    Manager::V().switchMidLayerView("login");
    EXPECT_EQ(strip->x() + strip->width(), 1024 - 100);
}

TEST_F(Lobby, TheSideBarOffersFiveGamesAndKeepsTwoGrey) {
    enterLobby();
    EXPECT_EQ(text("gameType_txt"), textOf("rummy51_lbl"));
    pickGame(3);
    EXPECT_EQ(text("gameType_txt"), textOf("oklahoma_lbl"));
    EXPECT_FALSE(shows("games_mc"));

    pickGame(5);
    EXPECT_EQ(Manager::M().lobbyModel->findSeatGameId, 4);
    std::vector<Color> colors;
    for (int item = 0; item < 7; ++item)
        colors.push_back(get<TextField>("game_" + std::to_string(item) + ".game_lbl")->textColor());
    // Item 3 is black because it is the chosen one. Items 5 and 6 are grey, and the tap on item 5
    // left the choice as it was.
    EXPECT_THAT(colors, ElementsAre(0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0, 0xFFFFFF, 0x999999, 0x999999));
}

// The second tap falls at each frame from 0 to 16 after the first, so it also meets the bar
// halfway through its movement. Wherever it is caught, the bar must end up closed.
TEST_F(Lobby, TheSideBarEndsWhereTheLastTapSentIt) {
    enterLobby();
    constexpr Point besideTheBar{900, 500};
    for (int frames = 0; frames <= 16; ++frames) {
        SCOPED_TRACE(frames);
        tap("gameType_btn");
        advance(frames * Clock::FRAME_PERIOD);
        tapAt(besideTheBar);
        advance(1s);
        ASSERT_FALSE(shows("games_mc"));
    }
    tap("gameType_btn");
    advance(1s);
    tap("options_btn");
    advance(1s);
    EXPECT_FALSE(shows("games_mc"));
}

TEST_F(Lobby, TheSideBarShowsTheGameThatTheFreerollHasChosen) {
    enterLobby({.level = 27, .freerollMeter = 3000});
    pickGame(0);
    tap("freerollPlay_btn");
    EXPECT_EQ(text("gameType_txt"), textOf("rummy51_lbl"));
    const Ref<Clip> bar = get<Clip>("gamesSideBar_mc");
    // Frame 2 marks the chosen game and frame 1 the others, so the mark has moved from item 0 to
    // item 2.
    EXPECT_EQ(bar->clip("games_mc.game_0")->currentFrame(), 1);
    EXPECT_EQ(bar->clip("games_mc.game_2")->currentFrame(), 2);
}

// The meter is full at 3000, so 1500 fills half of it. A meter of 15 is half a percent and shows
// as 1%. Values below zero or above 3000 are held to an empty or a full bar. With a full meter but
// level 26, the label names the level needed instead of a percentage.
TEST_F(Lobby, TheFreerollNeedsTheLevelAndAFullMeter) {
    const struct {
        int level;
        int meter;
        double fill;
        std::string lockedText;
    } cases[] = {
        {27, 1500, 0.5, "50%"},
        {27, 15, 0.005, "1%"},
        {27, -7, 0, "0%"},
        {27, 3000, 1, ""},
        {26, 3000, 1, "Unlock At Level 27"},
        {40, 2000000000, 1, ""},
    };
    enterLobby();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.meter);
        user().level = row.level;
        user().setFreerollMeterBalance(row.meter);
        EXPECT_DOUBLE_EQ(get("freerollMask_mc")->scaleX(), row.fill);
        EXPECT_EQ(canTouch("freerollPlay_btn"), row.lockedText.empty());
        EXPECT_EQ(shows("lockedFreeroll_lbl") ? text("lockedFreeroll_lbl") : "", row.lockedText);
    }
}

// The time is the fourth word, and its hours and minutes are subtracted from 23:59 without regard
// to the seconds: 19:17 leaves 4:42:00, which shows 4:41:59 a second later. From 0:00:00 the
// countdown wraps to 23:59:59. Text that is no number counts as 0, and figures out of range are
// held to it, here hour 0 and minute 59. Without a fourth word there is no countdown.
TEST_F(Lobby, TheCountdownRunsToTheServersMidnight) {
    const std::pair<std::string, std::string> afterOneSecond[] = {
        {"Sat Dec 26 19:17:51 UTC 2026", " 4:41:59"},
        {"Sat Dec 26 19:52:00", " 4:06:59"},
        {"Sat Dec 26 23:59:10", " 23:59:59"},
        {"a b c noon", " 23:58:59"},
        {"a b c -2147483648:99999999999", " 22:59:59"},
        {"19:17:51", " -:--:--"},
        {"", " -:--:--"},
    };
    for (const auto& [serverTime, shown] : afterOneSecond) {
        enterLobby();
        lobby.send("A2]]0[0[0[" + serverTime);
        advance(1s);
        EXPECT_EQ(text("nextBonusTimer_txt"), shown) << serverTime;
    }
}

// The 10:00 sent second is ignored: 4:42:00 less 61 seconds is 4:40:59. Leaving the lobby and
// coming back makes the next time count as the first again.
TEST_F(Lobby, OnlyTheFirstServerTimeOfAVisitSetsTheCountdown) {
    enterLobby();
    lobby.send("A2]]0[0[0[a b c 19:17:51");
    lobby.send("A2]]0[0[0[a b c 10:00:00");
    advance(61s);
    EXPECT_EQ(text("nextBonusTimer_txt"), " 4:40:59");

    Manager::V().switchMidLayerView("login");
    Manager::V().switchMidLayerView("lobby");
    lobby.send("A2]]0[0[0[a b c 10:00:00");
    advance(1s);
    EXPECT_EQ(text("nextBonusTimer_txt"), " 13:58:59");
}

TEST_F(Lobby, ItsTextsAreRightWhenTheyWereThereBeforeTheSkin) {
    enterLobby();
    // This second view is created when texts and skin are both loaded, so it has to fill its
    // labels without any later event to prompt it.
    Manager::V().frontLayer->add<LobbyView>(Manager::M().lobbyModel, *Manager::C().lobbyController)->name = "late";
    EXPECT_EQ(text("late.quickPlay_lbl"), "Quick Play");
    EXPECT_EQ(text("late.gameType_txt"), "RUMMY 51");
    EXPECT_EQ(text("late.lockedFreeroll_lbl"), "Unlock At Level 27");
}

/// The skin arrives before the texts here, so the English ones are late as well.
TEST_F(Lobby, ItsTextsFollowTheLanguage) {
    enterLobby();
    tap("gameType_btn");
    advance(1s);
    for (const char* const lang : {"en", "he"}) {
        changeLanguage(lang);
        const auto textAt = [](const std::string& path, const std::string& key, const TextParams& params = {}) {
            return std::pair{path, Manager::M().textMap->getTokenizedText(key, params)};
        };
        for (const auto& [path, expected] :
             {textAt("quickPlay_lbl", "quickPlay_lbl"), textAt("gameType_txt", "rummy51_lbl"),
              textAt("game_6.game_lbl", "canasta_lbl"), textAt("lockedFreeroll_lbl", "unlock_lbl", {"27"}),
              textAt("room_500.buyIn_lbl", "buyIn_lbl", {"500"}), textAt("logOut_btn.btn_lbl", "logOut_lbl")}) {
            // A missing key could give an empty text on both sides, and the comparison below would
            // then pass for nothing.
            EXPECT_NE(expected, "");
            EXPECT_EQ(text(path), expected) << lang;
        }
    }
}

struct QuickPlay : testing::Test, LobbyClient {
    QuickPlay() {
        // The balance is one chip above 2500, just enough for playing at that stake.
        enterLobby({.balance = 2501});
        tap("quickPlay_btn");
    }
};

TEST_F(QuickPlay, StepsStopAtBothEndsAndTheStakeIsKept) {
    tap("minusBtn_mc");
    EXPECT_EQ(text("stake_lbl"), "$250");
    // The lowest stake is six steps from the highest, so the last two taps have nowhere to go. Two
    // steps back from $10000 lead to $2500, which must outlast closing the window.
    for (int taps = 0; taps < 8; ++taps)
        tap("plusBtn_mc");
    EXPECT_EQ(text("stake_lbl"), "$10000");
    EXPECT_EQ(get("scrollbarHandle_mc")->x(), 360);

    tap("minusBtn_mc");
    tap("minusBtn_mc");
    tap("close_btn");
    EXPECT_FALSE(shows("stake_lbl"));
    tap("quickPlay_btn");
    tap("play_btn");
    EXPECT_EQ(lobby.lastReceived(), "AO]token]P[R[2500[3[D");
    EXPECT_FALSE(shows("stake_lbl"));
}

// The track of 820 units has six gaps of about 136.7, so the border between the first two stakes
// lies at 68.3. A move of 34 pixels is 68 units and stays at $250, while 35 pixels is 70 and gives
// $500. The handle follows the finger even when it leaves the track's height, and snaps only on
// release.
TEST_F(QuickPlay, TheHandleChoosesTheNearestStakeAndSnapsToItWhereverItIsDropped) {
    const Point grip = pointOf("scrollbarHandle_mc");
    press(grip);
    moveTo(grip + Point{34, 0});
    EXPECT_EQ(text("stake_lbl"), "$250");
    moveTo({grip.x + 35, 20});
    EXPECT_EQ(text("stake_lbl"), "$500");
    EXPECT_DOUBLE_EQ(get("scrollbarHandle_mc")->x(), -460 + 70);

    release();
    stage().pointer().move({1000, 400});
    EXPECT_DOUBLE_EQ(get("scrollbarHandle_mc")->x(), -460 + 820.0 / 6);
}

// The stake is still the lowest, 250, so a balance of 250 is not enough and 251 is. The window is
// closed and opened again because the check is made as it is shown. Balance 0 comes last, which
// leaves the button for buying chips on screen for the tap below.
TEST_F(QuickPlay, PlayNeedsMoreThanTheStakeEachTimeItIsShown) {
    for (const int balance : {250, 251, 0}) {
        tap("close_btn");
        setBalance(balance);
        tap("quickPlay_btn");
        EXPECT_EQ(shows("play_btn"), balance == 251);
        EXPECT_EQ(shows("quickPlayView.buyChips_btn"), balance != 251);
    }
    tap("quickPlayView.buyChips_btn");
    EXPECT_EQ(network.requestsTo("deposit.php").size(), 1);
    EXPECT_FALSE(shows("stake_lbl"));
}

} // namespace
} // namespace kestrova
