/*
 * Checks what the seats around the table show: plates, card backs, glow, clock, buttons, red
 * threes, pictures and gifts. State reaches them by snapshots, by status messages and moves, or by
 * a direct change of a model. The helpers turn the visible parts into one line of names, so a
 * single comparison also fails for a part that shows and shouldn't. Glows and clocks are animated,
 * so those tests advance the time first.
 */
#include "platform/storage/Files.h"
#include "table/TableFixture.h"
#include "views/table/ActivePlayerHandView.h"
#include "views/table/SeatBottomView.h"
#include "views/table/TableView.h"

namespace kestrova {
namespace {

// The helpers look views and models up anew at each call, because a test may replace the whole
// table with enterNext.
struct Seats : TableFixture {
    // The dir has to be a key of seatsMap, such as DIR_TOP, since the found entry is used
    // directly.
    static SeatView& seat(std::string_view dir) { return *Manager::V().tableView->seatsMap.find(dir)->second; }
    // Relies on the row of backs being the first child of the seat view; a child put in front of
    // it would be measured instead.
    static Container& backs(std::string_view dir) { return *seat(dir).getChildAt(0)->ref<Container>(); }
    // The seat has to be taken, because the player is dereferenced without a look.
    static PlayerModel& player(int seatId) { return *Manager::C().tableController->playerAt(seatId); }
    int clockFrame() const { return get<Clip>("timer_mc")->currentFrame(); }

    /// Those of the names that are shown, each between the prefix and the suffix.
    std::string shownOf(std::initializer_list<std::string> names, const std::string& prefix,
                        const std::string& suffix) {
        // The result keeps the order of the names given, not that of the screen, so expectations
        // have to follow the lists in seatsWith and buttons.
        std::vector<std::string> shown;
        std::ranges::copy_if(names, std::back_inserter(shown),
                             [&](const std::string& name) { return shows(prefix + name + suffix); });
        return Str::separated(shown, " ");
    }
    // For "timer_mc" this looks at "seat_bottom.timer_mc" and its three counterparts, and gives
    // "bottom" when that is the one shown.
    std::string seatsWith(const std::string& part) {
        return shownOf({"bottom", "left", "top", "right"}, "seat_", "." + part);
    }
    std::string buttons() {
        return shownOf({"takeSeat", "joinNextRound", "imBack", "pass", "done", "undo", "undo_pickup"}, "", "_btn");
    }

    static std::vector<double> redThreePlaces(std::string_view dir) {
        // The x of each card within its own seat's holder, in the order in which the cards were
        // added.
        std::vector<double> places;
        for (const Ref<DisplayObject>& card : seat(dir).canastaRedThree->children())
            places.push_back(card->x());
        return places;
    }

    std::string anyPicture() {
        // A picture of the screen serves as valid image data for a faked download, which spares
        // the tests an image file of their own.
        screenshot(dataFolder + "/picture.png");
        return Files::read(dataFolder + "/picture.png").value();
    }
};

TEST_F(Seats, APlateFollowsItsPlayer) {
    enter({.hand = "2C 5H", .othersCards = 7, .points = {{3, 45}}});
    EXPECT_EQ(seatsWith("playerDataPanel"), "bottom top");
    EXPECT_EQ(seatsWith("avatarBox"), "bottom top");
    EXPECT_EQ(text("seat_top.txtName"), "Carla");
    EXPECT_EQ(text("seat_top.txtBuyin"), "45 Pt.");
    EXPECT_EQ(get<Clip>("seat_top.rank_icon_mc")->currentFrame(), 4);

    play({.seat = 3, .command = CMD_PASS});
    // The pass covers the name for 1.5 s: at 1.4 s the name is still hidden, and 100 ms later it
    // is back.
    advance(1400ms);
    EXPECT_EQ(seatsWith("txtName"), "bottom");
    advance(100ms);
    EXPECT_EQ(seatsWith("txtName"), "bottom top");

    // The mode is written straight into the model. After the change of the count the plate follows
    // it and shows the points without "Pt.".
    tableModel().tableMode = MODE_MULTI;
    player(3).setNumberOfCards(8);
    EXPECT_EQ(text("seat_top.cards_number_txt"), "8");
    EXPECT_EQ(text("seat_top.txtBuyin"), "45");
}

TEST_F(Seats, AnOpponentHoldsOneBackPerCard) {
    enter({.seats = {1, 2, 3}, .othersCards = 7});
    const double anchor = tableModel().handsPositions.at(DIR_TOP).x;
    // Backs lie 40 apart, so the seventh starts at 6 * 40 = 240. Half of 7 * 40 is 140, which
    // centres the row on the anchor.
    EXPECT_EQ(backs(DIR_TOP).getChildAt(6)->x(), 240);
    EXPECT_EQ(backs(DIR_TOP).x(), anchor - 140);
    EXPECT_EQ(backs(DIR_TOP).scaleX(), 1);
    // A long row closes up between the plate and the plaque, still centred.
    for (const auto& [count, step] : {std::pair{3, 40.0}, {14, (400 - 147.6) / 13}}) {
        player(3).setNumberOfCards(count);
        EXPECT_NEAR(backs(DIR_TOP).getChildAt(count - 1)->x(), (count - 1) * step, 0.01);
        EXPECT_NEAR(backs(DIR_TOP).x(), anchor - count * step / 2, 0.01);
    }

    // The count comes from outside and is limited before backs are made for it: -1 gives none and
    // two billion give 108.
    for (const auto& [count, shown] : {std::pair{3, 3}, {-1, 0}, {2'000'000'000, 108}, {12, 12}}) {
        player(3).setNumberOfCards(count);
        EXPECT_EQ(backs(DIR_TOP).numChildren(), shown);
    }
    // The tiles deck shows no backs at the seat. The count stays in the model, so changing back
    // brings up the same 12.
    tableModel().setUserCradsTypeSelection(TILES_DECK);
    EXPECT_EQ(backs(DIR_TOP).numChildren(), 0);
    tableModel().setUserCradsTypeSelection(TWO_COLORS_DECK);
    EXPECT_EQ(backs(DIR_TOP).numChildren(), 12);
}

TEST_F(Seats, TheBacksLieOnTheScreenAndUnderNothing) {
    for (const int cards : {1, 14, 40}) {
        enterNext({.seats = {1, 2, 3, 4}, .othersCards = cards});
        // Here seat is the name of the clip and hides the helper of that name; backs(dir) still
        // goes through the helper.
        for (const auto& [dir, seat] :
             {std::pair{DIR_LEFT, "seat_left"}, {DIR_TOP, "seat_top"}, {DIR_RIGHT, "seat_right"}}) {
            SCOPED_TRACE(testing::Message{} << cards << " at " << dir);
            // Taken on the stage, because the row and the parts it must not cover have different
            // parents.
            const Rect row = backs(dir).stageBounds();
            EXPECT_TRUE(row.x >= 0 && row.right() <= width);
            for (const std::string& other : {seat + std::string{".profile_mc"}, {"topBar_mc"}, {"gameName_lbl"}})
                EXPECT_FALSE(row.intersects(get(other)->stageBounds())) << other;
        }
    }
}

TEST_F(Seats, OnlyTheSeatThatHasTheTurnIsLit) {
    TableSnapshot game{.seats = {1, 2, 3}, .turn = 2, .hand = "2C 5H"};
    enter(game);
    // A change of the others' status must not move the light, which follows the turn alone.
    game.othersStatus = PLAYER_STATUS_AUTO;
    table.send(game.statusBody());
    EXPECT_EQ(seatsWith("playerGlow_mc"), "left");

    // Drops the sounds of entering, so that the comparison below holds the turn's own sound and
    // nothing else.
    audio.takePlayed();
    startTurn(1);
    advance(300ms);
    EXPECT_EQ(seatsWith("playerGlow_mc"), "bottom");
    EXPECT_EQ(seatsWith("timer_mc"), "bottom");
    EXPECT_TRUE(shows("turnLight"));
    EXPECT_THAT(audio.takePlayed(), ElementsAre("PlayerTurn"));
    EXPECT_GT(Manager::C().tableController->handView()->glow().alpha, 0.9);

    // Between the discard and the next turn's start it is nobody's turn.
    play({.command = CMD_DRAW, .cards = "KD"});
    // The move names seat 2 as next, but the light waits for the message that starts the turn.
    play({.command = CMD_DISCARD, .cards = "KD", .next = 2});
    EXPECT_EQ(seatsWith("playerGlow_mc"), "");
    EXPECT_FALSE(shows("turnLight"));
    EXPECT_FALSE(get<Button>("stoke_btn")->enabled());
    advance(2s);
    // The glows have to come to rest; one that kept running behind a hidden light would keep the
    // clock animating.
    EXPECT_FALSE(clock.animating());
}

TEST_F(Seats, AReadyPlayerIsLitAndHeard) {
    TableSnapshot waiting{.state = STATE_WAITING, .status = "O", .othersStatus = "O", .turn = 0};
    enter(waiting);
    audio.takePlayed();
    // The other player alone changes from out to ready. The user stays out, so the bottom seat
    // isn't lit.
    waiting.othersStatus = PLAYER_STATUS_NEXT;
    table.send(waiting.statusBody());
    EXPECT_EQ(seatsWith("playerGlow_mc"), "top");
    EXPECT_THAT(audio.takePlayed(), ElementsAre("In"));
}

// The time left is a percentage of the turn and the clip has 120 frames. An opponent's clock runs
// up through them, the user's runs down.
TEST_F(Seats, TheClockRunsOverTheTurnFromWhereTheSnapshotFindsIt) {
    enter({.turn = 3, .turnTime = 30, .turnTimeLeft = 50});
    advance(300ms);
    // Half of the turn is over, which is frame 60, and 120 frames in 30 s add one within 300 ms.
    // The other 15 s end at frame 120, where the clip stays although 20 s pass.
    EXPECT_EQ(clockFrame(), 61);
    advance(20s);
    EXPECT_EQ(clockFrame(), 120);

    startTurn(1);
    advance(15s);
    // A turn of 30 s is half over after 15 s, so the user's clock has come down to frame 60 and
    // reaches 1 at the end.
    EXPECT_EQ(clockFrame(), 60);
    advance(15s);
    EXPECT_EQ(clockFrame(), 1);

    reconnect({.turn = 1, .turnTimeLeft = 25});
    // A quarter of 120 frames is left.
    EXPECT_EQ(clockFrame(), 30);
}

TEST_F(Seats, EachButtonShowsByItsRule) {
    // Passing needs a Gin or Oklahoma game and the user's own turn, and a user on auto is offered
    // the return instead. A taken card can be put back in Rummy 40, but in Canasta only while the
    // pickup is pending.
    const std::pair<TableSnapshot, const char*> cases[] = {
        {{}, ""},
        {{.status = "O"}, "joinNextRound"},
        {{.state = STATE_FINISH, .status = "O"}, ""},
        {{.gameId = GAME_ID_GIN, .status = "A", .hand = "2C 5H 9S KD", .passStatus = 0}, "imBack"},
        {{.gameId = GAME_ID_OKLAHOMA, .passStatus = 0}, "pass"},
        {{.gameId = GAME_ID_GIN, .turn = 3, .passStatus = 0}, ""},
        {{.gameId = GAME_ID_RUMMY, .passStatus = 0}, ""},
        {{.gameId = GAME_ID_GIN, .knockCard = "2D"}, "done"},
        {{.gameId = GAME_ID_RUMMY40, .hand = "2C 5H", .taken = "5H*"}, "undo_pickup"},
        {{.gameId = GAME_ID_CANASTA, .hand = "2C 5H", .taken = "5H*", .pickupPending = true}, "undo_pickup"},
        {{.gameId = GAME_ID_CANASTA, .hand = "2C 5H", .taken = "5H*"}, ""},
        {{.gameId = GAME_ID_GIN, .userSeat = 0, .othersStatus = "A", .passStatus = 0}, ""},
        {{.seats = {3}, .userSeat = 0}, ""},
    };
    for (int row = 0; const auto& [snapshot, shown] : cases) {
        SCOPED_TRACE(row++);
        enterNext(snapshot);
        EXPECT_EQ(buttons(), shown);
        // A row names one button at most, so its name also serves to check that nothing lies over
        // the button.
        EXPECT_TRUE(!*shown || canTouch(shown + std::string{"_btn"}));
    }
}

TEST_F(Seats, ALostSeatIsOfferedAgainWhileThereIsRoom) {
    const std::pair<TableSnapshot, const char*> cases[] = {
        {{.maxPlayers = 2}, "takeSeat"},
        {{.maxPlayers = 1}, ""},
        {{.mode = MODE_SINGLE, .state = STATE_WAITING}, "takeSeat"},
        {{.mode = MODE_SINGLE}, ""},
    };
    // Taken as a copy, because the snapshot is changed below and the cases are constant.
    for (auto [snapshot, shown] : cases) {
        enterNext(snapshot);
        // The user is missing from the status, which leaves one player. That is room at a table
        // for two, but not at a table for one.
        snapshot.seats = {3};
        table.send(snapshot.statusBody());
        EXPECT_EQ(buttons(), shown);
        EXPECT_FALSE(shows("waitForPlayers_lbl"));
    }
}

TEST_F(Seats, ATrainerTableIsJoinedOnceWithoutATap) {
    TableSnapshot game{.state = STATE_WAITING, .turn = 0};
    enter(game);
    // Set after entering, so that the status messages and not the entry lead to the join.
    tableModel().tableType = TYPE_TRAINER;
    for (const char* status : {"O", "I", "O"}) {
        game.status = status;
        table.send(game.statusBody());
    }
    // The user is out twice. The first time the client joins by itself, the second time it leaves
    // this to the button.
    EXPECT_THAT(sent(), ElementsAre("B5"));
    EXPECT_EQ(buttons(), "joinNextRound");
}

TEST_F(Seats, RedThreesLieInRowsUntilTheTableIsCleared) {
    enter({.gameId = GAME_ID_CANASTA, .redThrees = {{1, "3H 3D"}, {3, "3D 3H"}}});
    // Both rows have a step of 72, but the bottom one starts at 144 and the top one at 0.
    EXPECT_THAT(redThreePlaces(DIR_BOTTOM), ElementsAre(144, 216));
    EXPECT_THAT(redThreePlaces(DIR_TOP), ElementsAre(0, 72));
    Manager::C().tableController->clearTable(true);
    EXPECT_THAT(redThreePlaces(DIR_BOTTOM), IsEmpty());
    EXPECT_THAT(redThreePlaces(DIR_TOP), IsEmpty());
    EXPECT_EQ(seatsWith("timer_mc"), "");
}

TEST_F(Seats, APictureOrAGiftNeverOutstaysItsPlayer) {
    enter({});
    TableController& controller = *Manager::C().tableController;
    // Removing and adding gives the seat a new player while the seat's view stays, which is how
    // something of the old one could remain. The name serves as user id and as avatar id.
    const auto seatAnew = [&](const std::string& avatar) {
        controller.removePlayer(3);
        controller.addPlayer({.seat = 3, .extUserId = avatar, .extAvatarId = avatar, .skinId = "20"});
    };
    // The holder has one child without a picture and two with one, so the counts below tell
    // whether a picture is there.
    const Ref<Clip> holder = get<Clip>("seat_top.playerImage");

    seatAnew("early");
    // Left unanswered on purpose, so that the next player arrives while the picture of this one is
    // still loading.
    const Ref<FakeRequest> late = network.requestsTo("early/picture").at(0);
    player(3).setGiftId(56);
    advance();
    EXPECT_EQ(seat(DIR_TOP).avatarBox.gift->numChildren(), 1);

    seatAnew("later");
    // The request has to be cancelled, or its late answer would put the old face on the new
    // player.
    EXPECT_FALSE(late->active());
    EXPECT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(seat(DIR_TOP).avatarBox.gift->numChildren(), 0);
    network.pending("later/picture?width=142&height=142").respond(anyPicture());
    EXPECT_EQ(holder->numChildren(), 2);

    seatAnew("Guest");
    // Ends the test here on failure, since the next line reads the second child.
    ASSERT_EQ(holder->numChildren(), 2);
    EXPECT_EQ(holder->getChildAt(1)->ref<Clip>()->templateName, "DefaultImage_mc");
}

} // namespace
} // namespace kestrova
