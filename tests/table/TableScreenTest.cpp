/*
 * Checks the table screen as a whole: the waiting banner, the countdown, the result board, what
 * remains after a visit, and whether the parts overlap. TableScreen reads the labels and the board
 * as text and measures boxes. TableLayout builds on it and repeats the measurements for each
 * screen size and deck style. Size and snapshot have to be set before the measuring, because the
 * boxes are taken from the laid out screen.
 */
#include "table/TableFixture.h"
#include "views/meldArea/MeldAreaView.h"
#include "views/midCards/MidCardsView.h"
#include "views/table/ActivePlayerHandView.h"
#include "views/table/ResultTableView.h"
#include "views/table/SeatView.h"
#include "views/table/TableView.h"

namespace kestrova {
namespace {

// Ends in a space so that more cards can be appended; with the four added below it makes thirty.
constexpr char TWENTY_SIX[] = "AS 2S 3S 4S 5S 6S 7S 8S 9S 0S JS QS KS AH 2H 3H 4H 5H 6H 7H 8H 9H 0H JH QH AD ";

struct TableScreen : TableFixture {
    // A hidden label counts as empty whatever text it still holds, so the tests can't mistake an
    // old text for a shown one.
    std::string textOrNothing(std::string_view path) const { return shows(path) ? text(path) : ""; }
    std::string banner() const { return textOrNothing("waitForPlayers_lbl"); }
    std::string countdown() const { return textOrNothing("newRoundTimer_lbl"); }

    /// Each row is a name, the cards left, the points and the total.
    void finishRound(const std::vector<std::array<const char*, 4>>& results) {
        // The id is made from the name, so the picture of "Ada" is requested under "idAda", which
        // the tests look for.
        std::vector<Row> rows;
        for (const auto& [name, cards, points, total] : results)
            rows.push_back({name, "", joined(cards), points, total, 0, "id" + std::string{name}});
        table.send(Message{"BB", "", {TEST_TABLE_ID, rows, 1, "", 2}}.body());
    }

    /// A row of the result board, shown or not.
    static std::string resultRow(int index) {
        // Goes through the board's own children and not through shows, so rows can be read after
        // the board has closed. An unused row gives "|||".
        const auto board = Manager::V().tableView->resultTableView->getChildAt(0)->ref<Clip>();
        const Ref<Clip> row = board->clip("player_" + Str::of(index));
        std::string cards;
        for (const Ref<CardView>& view : cardViewsIn(*row->clip("cell_1")))
            cards += view->cardStr;
        return row->label("cell_0")->text() + "|" + spaced(cards) + "|" + row->label("cell_2")->text() + "|" +
               row->label("cell_3")->text();
    }

    /// Fails unless each part is on the screen, below the header and clear of all the others.
    void expectClearOfEachOther(const std::vector<std::string>& paths) {
        // The boxes are measured in the coordinates of the table's clip, where they can be
        // compared whatever their parents are.
        const TableView& view = *Manager::V().tableView;
        std::map<std::string, Rect> boxes{{"melds", view.meldAreaView->getBounds(*view.mc)},
                                          {"piles", view.midCardsView->getBounds(*view.mc)}};
        for (const std::string& path : paths)
            boxes[path] = get(path)->getBounds(*view.mc);
        const Rect held = Manager::C().tableController->handView()->getBounds(*view.mc);
        // The hand gives up one unit at each side and its lowest fifth, so parts may touch it
        // there. At a height of 200 the upper 160 count.
        boxes["hand"] = {held.x + 1, held.y, held.width - 2, held.height * 0.8};

        for (const auto& [name, box] : boxes) {
            // The screen's edges are checked on the stage, while the 130 of the header belongs to
            // the clip's own coordinates.
            const Rect onStage = view.mc->stageMatrix().map(box);
            EXPECT_TRUE(box.y >= 130 && onStage.x >= 0 && onStage.right() <= width && onStage.bottom() <= height)
                << name;
            // A box would always meet itself, so it is skipped by its name.
            for (const auto& [otherName, other] : boxes)
                EXPECT_TRUE(name == otherName || !box.intersects(other)) << name << " and " << otherName;
        }
    }
};

TEST_F(TableScreen, TheWaitingBannerSaysWhatIsAwaitedUntilTheFirstCountdown) {
    // A watcher gets no banner, a user who is out is asked to join, and a user who is ready learns
    // who is missing, with a number in MODE_SINGLE.
    const std::pair<TableSnapshot, const char*> cases[] = {
        {{.state = STATE_WAITING, .userSeat = 0}, ""},
        {{.state = STATE_WAITING, .status = "O"}, "Tap JOIN GAME to play"},
        {{.mode = MODE_SINGLE, .state = STATE_WAITING, .status = "N", .othersStatus = "O"},
         "Waiting for players: 3 more to go"},
        {{.state = STATE_WAITING, .status = "N"}, "Waiting for other players…"},
    };
    for (const auto& [snapshot, shown] : cases) {
        enterNext(snapshot);
        EXPECT_EQ(banner(), shown);
    }
    // The order matters: the countdown takes the banner away, and the return to waiting must not
    // bring it back.
    for (const char* state : {STATE_COUNTDOWN, STATE_WAITING}) {
        table.send(TableSnapshot{.state = state, .status = "N"}.statusBody());
        EXPECT_EQ(banner(), "");
    }
}

TEST_F(TableScreen, TheCountdownRunsOnlyWhileTheTableCountsDown) {
    // The snapshot enters with 7 of 15 seconds left. A status message has no such remainder, so a
    // countdown that it starts begins at 15.
    const TableSnapshot counting{.state = STATE_COUNTDOWN, .turn = 0, .countdown = 15, .countdownLeft = 7};
    enter(counting);
    EXPECT_EQ(countdown(), "Next round in 7");
    advance(2500ms);
    // Arrives in the middle of the countdown and must not start it again. After 2.5 s and 3.5 s
    // one second of the seven is left.
    table.send(counting.statusBody());
    advance(3500ms);
    EXPECT_EQ(countdown(), "Next round in 1");
    advance(1s);
    EXPECT_EQ(countdown(), "");

    // The countdown has run out by now, so the same message starts a new one: 15 less 4 is 11.
    table.send(counting.statusBody());
    advance(4s);
    EXPECT_EQ(countdown(), "Next round in 11");
    // Leaving the countdown state stops it at once, and the next one starts from 15 again, not
    // from where this one was.
    table.send(TableSnapshot{.state = STATE_WAITING}.statusBody());
    EXPECT_EQ(countdown(), "");
    advance(2s);
    table.send(counting.statusBody());
    EXPECT_EQ(countdown(), "Next round in 15");

    reconnect({.state = STATE_COUNTDOWN, .countdownLeft = 3});
    EXPECT_EQ(countdown(), "Next round in 3");
    // A duration of 0 means that there is nothing to count, so no label is shown.
    reconnect({.state = STATE_COUNTDOWN, .countdown = 0});
    EXPECT_EQ(countdown(), "");
}

TEST_F(TableScreen, TheResultBoardShowsForFiveSecondsAndAgainOnRequest) {
    enter({});
    EXPECT_FALSE(shows("resultTable_btn"));
    finishRound({{"Ada", "", "0", "4"}, {"Guest_7", "KH $J AS 2C 0D", "47", "60"}});
    // The cards are sorted for the board, from the joker over 2, ten and king up to the ace, and
    // not shown in the order of the message.
    EXPECT_EQ(resultRow(1), "Guest_7|$J 2C 0D KH AS|47|60");
    const Container& cardsLeft = *get<Container>("player_1.cell_1");
    EXPECT_EQ(cardsLeft.scaleX(), 1);
    // The fifth card starts at 4 * 60 = 240, so five cards still have room at full size.
    EXPECT_EQ(cardsLeft.getChildAt(4)->position(), (Point{240, 0}));
    EXPECT_EQ(network.requestsTo("idAda/picture").size(), 1);
    // Guests have no picture of their own, so none may be requested for them.
    EXPECT_THAT(network.requestsTo("idGuest"), IsEmpty());
    // The board is still there at 4.9 s and gone at 5 s.
    advance(4900ms);
    EXPECT_TRUE(shows("player_1"));
    advance(100ms);
    EXPECT_FALSE(shows("player_1"));

    // Thirty cards shrink to the height of two lines, which is what a row holds.
    const std::string thirty = std::string{TWENTY_SIX} + "KH KS KD $J";
    finishRound({{"Ada", "", "0", "4"}, {"Bea", thirty.c_str(), "9", "9"}, {"Cy", "5H", "5", "5"}});
    // Measured on the stage, since the shrunken cards must stay clear of the rows above and below.
    const Rect cards = get("player_1.cell_1")->stageBounds();
    EXPECT_NEAR(get("player_1.cell_1")->scaleX(), 2.0 / 3, 0.001);
    EXPECT_FALSE(cards.intersects(get("player_0")->stageBounds()) || cards.intersects(get("player_2")->stageBounds()));

    // The board is closed by hand and opened again by its button. Now it has no time limit: it is
    // still there after 10 s and goes at a tap.
    finishRound({{"Ada", "", "0", "4"}});
    tap("close_btn");
    tap("resultTable_btn");
    advance(10s);
    tap("player_0");
    EXPECT_FALSE(shows("player_0"));
}

TEST_F(TableScreen, EveryGameAndModeGetsAFreshBoardUnderTheRightHeaders) {
    const std::pair<TableSnapshot, const char*> cases[] = {
        {{.gameId = GAME_ID_BURRACO}, "Points|Total"},
        {{.gameId = GAME_ID_CANASTA, .mode = MODE_SINGLE}, "Round Points|Total Points"},
        {{.mode = MODE_MULTI}, "Points|Total"},
    };
    for (const auto& [snapshot, headers] : cases) {
        enterNext(snapshot);
        const std::array guest{"Guest_7", "2C", "2", "2"};
        // The longer result comes first, so that the shorter one has to clear the rows it doesn't
        // use.
        finishRound({guest, guest, guest, guest, guest});
        finishRound({{"Guest_1", "", "0", "0"}, {"Guest_2", "5H", "5", "7"}});
        EXPECT_EQ(text("header_2") + "|" + text("header_3"), headers);
        // The extra parentheses keep the commas between the braces from splitting the macro's
        // argument.
        EXPECT_THAT((std::array{resultRow(0), resultRow(1), resultRow(2), resultRow(3)}),
                    ElementsAre("Guest_1||0|0", "Guest_2|5H|5|7", "|||", "|||"));
        // Two results were shown, but the holder has one picture besides its own child; the second
        // one must not pile up on the first.
        EXPECT_EQ(get<Clip>("player_1.playerImage")->numChildren(), 2);
    }
}

TEST_F(TableScreen, NothingOfAVisitOutlivesIt) {
    // Leaves as much open as it can: a pressed card, the result board and its timer. The release
    // comes after the table is gone and must not reach a card that no longer exists.
    const auto visit = [this] {
        enter({.gameId = GAME_ID_CANASTA, .hand = "2C 5H", .melds = {{3, 1, "4H 4S 4C"}}, .redThrees = {{1, "3H"}}});
        press(pointOf(card("5H")));
        finishRound({{"Ada", "2C", "0", "0"}});
        Manager::killTable();
        release();
        advance(100ms);
        return std::pair{DisplayObject::liveCount(), Task::liveCount()};
    };
    // Counts are compared between two visits and not with zero, because the first one may leave
    // objects that are made once and kept.
    const std::pair afterFirst = visit();
    EXPECT_EQ(visit(), afterFirst);
    EXPECT_FALSE(shows("player_0"));
}

struct TableLayout : TableScreen, testing::WithParamInterface<std::pair<int, int>> {
    // Runs before the test's body, so the size is known when enter builds the table.
    void SetUp() override { std::tie(width, height) = GetParam(); }

    void expectInEachDeckStyle(std::vector<std::string> paths) {
        // Buttons that the snapshot wouldn't show are made visible, so that the fullest screen is
        // measured.
        Manager::V().tableView->setResultTableButtonVisibility(true);
        paths.insert(paths.end(), {"sortSets_btn", "sortRuns_btn", "resultTable_btn", "undo_btn", "gameName_lbl",
                                   "elimination_txt", "seat_bottom.profile_mc", "seat_top.profile_mc"});
        Manager::V().tableView->mc->child("seat_bottom.undo_btn")->setVisible(true);
        for (const int style : {TWO_COLORS_DECK, TILES_DECK}) {
            tableModel().setUserCradsTypeSelection(style);
            expectClearOfEachOther(paths);
            // The hand is a single box above, which says nothing about its cards covering each
            // other, so each card is tried by itself.
            for (const Ref<CardView>& held : Manager::C().tableController->handView()->cardViews())
                EXPECT_TRUE(reach(*held)) << held->cardStr;
        }
    }
};

TEST_P(TableLayout, FourPlayersWithFourteenCards) {
    enter({.gameId = GAME_ID_GIN,
           .seats = {1, 2, 3, 4},
           .hand = "AS 2C 3D 5H 6H 7H 9S 0D 0C JC QD KH KS KD",
           .passStatus = PASS_PICKUP_ALLOWED,
           .othersCards = 14});
    const TableView& view = *Manager::V().tableView;
    // The top row may lie on the field's edge, above the first row of melds.
    Rect melds = view.meldAreaView->btn->stageBounds();
    // The area for melds reaches higher than its first row, and the part above that row may be
    // shared with the seats.
    const double firstRow = view.meldAreaView->meldPlaceHolder->localToGlobal({}).y;
    // The height goes first, while melds.y still holds the old top. With a top of 100, a height of
    // 400 and a first row at 140 it becomes 360, and the bottom stays at 500.
    melds.height -= firstRow - melds.y;
    melds.y = firstRow;
    for (const char* dir : {DIR_LEFT, DIR_TOP, DIR_RIGHT})
        EXPECT_FALSE(view.seatsMap.at(dir)->stageBounds().intersects(melds)) << dir;
    expectInEachDeckStyle({"pass_btn", "seat_left.profile_mc", "seat_right.profile_mc", "seat_left.playerImage",
                           "seat_right.playerImage"});
}

// The longest hand of these tests, with four red threes on both sides and the button for the
// pickup, which take room beside the hand.
TEST_P(TableLayout, TwentyFiveCardsOfCanastaWithRedThrees) {
    enter({.gameId = GAME_ID_CANASTA,
           .hand = "AS AD 2C 3C 4D 4S 5H 6H 6D 7H 8C 8D 9S 9H 0D 0C 0H JC JD QD QS KH KS $J 5C",
           .taken = "5C*",
           .pickupPending = true,
           .redThrees = {{1, "3H 3D 3H 3D"}, {3, "3H 3D 3H 3D"}}});
    EXPECT_FALSE(shows("seat_left"));
    expectInEachDeckStyle({"undo_pickup_btn", "seat_bottom.redThreePlaceHolder", "seat_top.redThreePlaceHolder"});

    // The widest index, a ten's, still shows whole beside the next card.
    tableModel().setUserCradsTypeSelection(TWO_COLORS_DECK);
    const CardViews held = Manager::C().tableController->handView()->cardViews();
    // The last card has no neighbour and is left out. The 1 is added to the index and not taken
    // from the size, which would wrap around for an empty hand.
    for (std::size_t index = 0; index + 1 < held.size(); ++index) {
        if (held[index]->cardStr.starts_with('0')) {
            // The first child of a card is its face, whose label must end before the next card
            // begins; otherwise a ten would read as cut off.
            EXPECT_LT(held[index]->getChildAt(0)->ref<Clip>()->label("card_lbl")->stageBounds().right(),
                      held[index + 1]->stageBounds().x)
                << held[index]->cardStr;
        }
    }
}

// Runs both layout tests at both sizes, once nearly square and once long and low, where the height
// is scarce.
INSTANTIATE_TEST_SUITE_P(TabletAndPhone, TableLayout, testing::Values(std::pair{1024, 768}, std::pair{1560, 720}));

} // namespace
} // namespace kestrova
