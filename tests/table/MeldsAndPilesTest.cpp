/*
 * Checks what a player sees of the melds, the piles and the plaque of a rummy table. A test enters
 * a table from a snapshot, changes it through server messages or directly in the models, and then
 * reads positions, labels, frames and cards from the views. The fixture's helpers turn buttons and
 * cards into strings, so that one comparison covers a whole state. The tests move the clock
 * themselves, as highlights and opened piles depend on how long something lasts. A test that
 * visits several tables goes through them with enterNext; the others call enter once.
 */
#include "table/TableFixture.h"
#include "views/meldArea/MeldAreaView.h"
#include "views/midCards/MidCardsView.h"
#include "views/table/TableView.h"
#include "views/windows/MeldOptionsWindow.h"

namespace kestrova {
namespace {

struct MeldsAndPiles : TableFixture {
    /// The cards of a holder from the left to the right, or else from the bottom to the top; a dark one has a star.
    static std::string cardsOf(const Container& holder) {
        CardViews views = cardViewsIn(holder);
        // The sort has to be stable: the cards of a column share one x, and so they keep the order
        // in which cardViewsIn lists them.
        std::ranges::stable_sort(views, {}, &CardView::x);
        std::vector<std::string> codes;
        for (const Ref<CardView>& view : views)
            codes.push_back(view->cardStr + (view->colorTransform() == COLOR_TRANSFORM_DARKEN ? "*" : ""));
        return Str::separated(codes, " ");
    }
    static Container& pileView() { return *Manager::V().tableView->midCardsView->discardCardPlaceHolder; }

    /// Melds of the same cards, numbered from 1, one for each of the owners.
    static std::vector<SnapshotMeld> meldsOf(const std::vector<int>& owners, const std::string& cards) {
        std::vector<SnapshotMeld> laid;
        // The number lives across the whole loop, so the owners {1, 3, 3, 1} get the melds 1 to 4,
        // and seat 1 owns 1 and 4.
        for (int id = 1; const int owner : owners)
            laid.push_back({owner, id++, cards});
        return laid;
    }

    // Names the enabled buttons in a fixed order, so that a test can compare plain strings. A
    // pile's button is looked up only when it is shown; the button of the meld area is read from
    // its view and comes last, as "melds".
    std::string liveButtons() const {
        std::vector<std::string> live;
        for (const std::string name : {"stoke", "discard", "knock"})
            if (shows(name + "_btn") && get<Button>(name + "_btn")->enabled())
                live.push_back(name);
        if (Manager::V().tableView->meldAreaView->btn->enabled())
            live.emplace_back("melds");
        return Str::separated(live, " ");
    }

    /// The buttons of the piles that a finger reaches.
    std::string touchableButtons() const {
        // Being enabled is not asked here, so a button that is off but still takes a touch is
        // listed too.
        std::vector<std::string> touchable;
        for (const std::string name : {"stoke", "discard", "knock"})
            if (shows(name + "_btn") && canTouch(name + "_btn"))
                touchable.push_back(name);
        return Str::separated(touchable, " ");
    }

    // The pointer stays where it is afterwards, so a later advance goes on with the same rest, and
    // a second call moves the finger straight from one object to the next.
    void restOn(const DisplayObject& object, Millis time) {
        stage().pointer().move(object.stageBounds().center());
        advance(time);
    }
};

TEST_F(MeldsAndPiles, ThePlaqueNamesTheTablesTerms) {
    // In the first row the fee raises the price but not the pool: 100 + 10 gives $110, while three
    // seats at 100 give $300. The second and third rows differ only in the state: with status N
    // the pool is $100, but during the countdown it is $200.
    const std::pair<TableSnapshot, const char*> cases[] = {
        {{.seats = {1, 2, 3}, .stake = 100, .fee = 10}, "RUMMY  -  $110|$300|Round|1 of 3"},
        {{.status = "N", .stake = 100}, "RUMMY  -  $100|$100|Round|1 of 3"},
        {{.state = STATE_COUNTDOWN, .status = "N", .stake = 100}, "RUMMY  -  $100|$200|Round|1 of 3"},
        {{.state = STATE_WAITING, .stake = 0}, "RUMMY  -  $0|$0|Round|1 of 3"},
        {{.gameId = GAME_ID_GIN, .mode = MODE_SINGLE, .stake = 0}, "GIN  -  $0|$3000|Out At|100 points"},
        {{.gameId = GAME_ID_BURRACO, .mode = MODE_SINGLE, .stake = 50}, "BURRACO  -  $50|$200|Race To|100 points"},
    };
    for (const auto& [snapshot, terms] : cases) {
        enterNext(snapshot);
        EXPECT_EQ(text("gameName_lbl") + "|" + text("poolPrize_txt") + "|" + text("elimination_lbl") + "|" +
                      text("elimination_txt"),
                  terms);
    }
}

TEST_F(MeldsAndPiles, ThePoolStandsOnceAGameHasBeenScored) {
    TableSnapshot game{.seats = {1, 2, 3}, .stake = 100, .fee = 10};
    enter(game);
    tableModel().potConterbution = 20;
    table.send(game.statusBody());
    EXPECT_EQ(text("poolPrize_txt"), "$150");

    game.points = {{1, 12}};
    table.send(game.statusBody());
    Manager::C().tableController->clearTable(true);
    EXPECT_EQ(text("poolPrize_txt"), "$0");
    // Seat 2 is gone, yet the pool comes back as the $150 that three seats had: once there are
    // points, it does not shrink with the seats.
    game.seats = {1, 3};
    table.send(game.statusBody());
    EXPECT_EQ(text("poolPrize_txt"), "$150");
}

TEST_F(MeldsAndPiles, OnlyWhatTheUserMayPlayIsLiveInAnyDeckStyle) {
    // A pile's button that is off takes no touch either, except the pile that opens under a resting finger.
    const struct {
        TableSnapshot snapshot;
        // What liveButtons gives, which may include the meld area.
        const char* live;
        // What touchableButtons gives. It looks at the piles' buttons alone, so "melds" is missing
        // here even in rows where it is live.
        const char* touchable;
    } cases[] = {
        {{}, "stoke discard", "stoke discard"},
        {{.hand = "5H", .taken = "5H"}, "discard melds", "discard"},
        {{.turn = 3}, "", ""},
        {{.userSeat = 0}, "", ""},
        {{.status = "A"}, "", ""},
        {{.gameId = GAME_ID_GIN, .passStatus = PASS_PICKUP_ALLOWED}, "discard", "discard"},
        {{.gameId = GAME_ID_GIN, .passStatus = DRAW_ALLOWED}, "stoke", "stoke"},
        {{.gameId = GAME_ID_GIN}, "stoke discard", "stoke discard"},
        {{.gameId = GAME_ID_GIN, .hand = "5H", .taken = "5H", .passStatus = DRAW_ALLOWED},
         "discard knock melds",
         "discard knock"},
        {{.gameId = GAME_ID_GIN, .knockCard = "2D"}, "melds", ""},
        {{.gameId = GAME_ID_CANASTA, .turn = 3}, "", "discard"},
    };
    for (int row = 0; const auto& [snapshot, live, touchable] : cases) {
        // The trace shows the row counted from 0, but the counter has already moved on when the
        // deck is chosen below.
        SCOPED_TRACE(row++);
        enterNext(snapshot);
        EXPECT_EQ(liveButtons(), live);
        EXPECT_EQ(touchableButtons(), touchable);
        // Row 0 has become 1 by now and gets the tiles, the next row the two colours, and so on in
        // turn. The redrawn piles must take over the state of the buttons, hence the same checks
        // again.
        tableModel().setUserCradsTypeSelection(row % 2 == 1 ? TILES_DECK : TWO_COLORS_DECK);
        EXPECT_EQ(liveButtons(), live);
        EXPECT_EQ(touchableButtons(), touchable);
        EXPECT_EQ(cardsOf(pileView()), "9C");
    }
}

TEST_F(MeldsAndPiles, RowsWrapAndCloseUp) {
    // Three melds of five cards fill a row, 385 apart, so the third stands at 770 and the fourth
    // opens a second row at 127.
    enter({.melds = meldsOf({3, 3, 3, 3, 3}, "4H 5H 6H 7H 8H")});
    EXPECT_NEAR(meldView(3).x(), 770, 1);
    EXPECT_EQ(meldView(4).position(), (Point{0, 127}));
    MeldAreaModel& area = *Manager::M().meldAraeModel;
    // With meld 2 gone, meld 4 moves up into the first row and meld 5 becomes the first of the
    // second.
    area.removeMeld(area.getMeldById(2));
    EXPECT_EQ(meldView(4).y(), 0);
    EXPECT_EQ(meldView(5).position(), (Point{0, 127}));

    // Melds keep their size, until a fourth row would lie on the piles.
    const Container& holder = *Manager::V().tableView->meldAreaView->meldPlaceHolder;
    // Melds 1, 3 and 4 remain. The seven added below make ten, so meld 12 is alone in the fourth
    // row, at 3 * 127 = 381.
    area.removeMeld(area.getMeldById(5));
    EXPECT_EQ(holder.position(), (Point{20, 40}));
    EXPECT_EQ(holder.scaleX(), 1);
    for (int id = 6; id <= 12; ++id)
        area.addMeld(make<MeldModel>(makeCards("4S5S6S7S8S"), 3, id, "R", false));
    EXPECT_EQ(meldView(12).position(), (Point{0, 381}));
    // Three rows need 2 * 127 + 102 = 356 and still fit at full size. A fourth makes it 381 + 102
    // = 483, so the holder shrinks to 356 / 483, about 0.74.
    EXPECT_NEAR(holder.scaleX(), 356.0 / 483, 0.001);
}

TEST_F(MeldsAndPiles, WhatTheServerLaysIsHighlightedForThreeSeconds) {
    enter({.turn = 3});
    play({.seat = 3, .command = CMD_MELD, .cards = "5H 6H 7H", .meld = 1});
    advance(2900ms);
    EXPECT_EQ(cardsOf(meldView(1)), "5H* 6H* 7H*");
    // This completes the three seconds, so the first cards are bright again when the 4H arrives.
    // Its star must not darken the older cards of the meld once more.
    advance(100ms);
    play({.seat = 3, .command = CMD_ADD, .cards = "4H", .meld = 1, .end = "L"});
    EXPECT_EQ(cardsOf(meldView(1)), "4H* 5H 6H 7H");
    advance(3s);
    EXPECT_EQ(cardsOf(meldView(1)), "4H 5H 6H 7H");
}

TEST_F(MeldsAndPiles, ColumnsStandOnTheirOwnersSideAndOpenUnderARestingFinger) {
    std::vector<SnapshotMeld> laid = meldsOf({1, 3, 3, 1}, "4H 5H 6H");
    laid.push_back({3, 5, "4S 5S 6S 7S 8S 9S"});
    enter({.gameId = GAME_ID_BURRACO, .hand = "7H 2C", .taken = "7H", .melds = laid});
    EXPECT_EQ(Manager::V().tableView->meldAreaView->meldPlaceHolder->position(), (Point{20, 20}));
    EXPECT_EQ(Manager::V().tableView->meldAreaView->meldPlaceHolder->scaleX(), 1);
    // The user's melds 1 and 4 go from the left edge to the right; those of seat 3 go from 530 to
    // the left in the order of their numbers, also 97 apart.
    for (const auto& [id, x] : {std::pair{1, 0.0}, {4, 97.0}, {2, 530.0}, {3, 433.0}, {5, 336.0}})
        EXPECT_NEAR(meldView(id).x(), x, 0.5) << id;
    // Three cards lie 40 apart, so the last is at 80. Six would need 200 and are closed up to 22
    // each, which puts the last at 110.
    EXPECT_EQ(meldView(1).getChildAt(2)->y(), 80);
    EXPECT_EQ(meldView(5).getChildAt(5)->y(), 110);

    // Meld 2 belongs to seat 3, and in Burraco the user cannot add to it: the card stays in the
    // hand, and no message appears.
    add("7H", 2);
    EXPECT_EQ(hand(), "7H 2C");
    EXPECT_EQ(message(), "");

    restOn(meldView(1), 400ms);
    // The wait starts again on another meld. After 800 ms in all nothing is open, since meld 5 has
    // had only 400 of them; the next 100 make the 500 it takes.
    restOn(meldView(5), 400ms);
    EXPECT_FALSE(shows("fullMeld"));
    advance(100ms);
    // Opened, the six cards are back at the full step: 5 * 40 = 200.
    EXPECT_EQ(get<Container>("meld_5.fullMeld")->getChildAt(5)->y(), 200);
    stage().pointer().leave();
    EXPECT_FALSE(shows("fullMeld"));
}

TEST_F(MeldsAndPiles, HoweverManyMeldsThereAreEachStaysInTheAreaAndShowsItsRanks) {
    for (const int gameId : {GAME_ID_RUMMY51, GAME_ID_CANASTA}) {
        enterNext({.gameId = gameId});
        const MeldAreaView& area = *Manager::V().tableView->meldAreaView;
        // The button covers the area, so its bounds serve as the limits that no meld may cross.
        const Rect room = area.btn->stageBounds();
        for (int id = 1; id <= 24; ++id) {
            // Every fourth meld has twelve cards instead of four, and every third belongs to seat
            // 3, so long and short columns mix on both sides.
            const std::string cards = id % 4 ? "4H4S4C4D" : "5H5S5C5D5H5S5C5D5H5S5C5D";
            Manager::M().meldAraeModel->addMeld(make<MeldModel>(makeCards(cards), id % 3 ? 1 : 3, id, "S", false));
            // All melds are checked after each addition, not just the new one, because a new
            // column can move or squeeze those already there.
            for (const Ref<DisplayObject>& meld : area.meldPlaceHolder->children()) {
                const Rect box = meld->stageBounds();
                ASSERT_TRUE(room.contains(box.topLeft()) && room.contains({box.right(), box.bottom()})) << id;
                // Up to 19 columns stand side by side; the area is full then, and more would close up.
                const bool ranksShow = gameId == GAME_ID_RUMMY51 || id < 20;
                // From the twentieth column on, Canasta gets an empty list here: the ranks are no
                // longer checked, but staying inside the area still is.
                for (const Ref<CardView>& card : ranksShow ? cardViewsIn(*meld->ref<Container>()) : CardViews{}) {
                    // The rank in the card's corner is compared with the whole bounds of the other
                    // melds. Cards that cover each other within one meld are not looked at.
                    const Rect index = card->getChildAt(0)->ref<Clip>()->label("card_lbl")->stageBounds();
                    for (const Ref<DisplayObject>& other : area.meldPlaceHolder->children())
                        ASSERT_TRUE(other == meld || !other->stageBounds().intersects(index)) << id;
                }
            }
        }
    }
}

TEST_F(MeldsAndPiles, AColumnClosesUpOnlyAsFarAsItsRanksShow) {
    enter({.gameId = GAME_ID_CANASTA});
    // Each pair gives the cards of a column and the step between them. Three cards at 40 reach 80;
    // four would reach 120 and are held to 110. Below 22 a rank would be hidden, so six cards use
    // 22 and twelve reach 11 * 22 = 242. Fifteen would reach 308 and are pressed into 256,
    // whatever the step.
    const std::pair<const char*, double> steps[] = {
        {"7H", 40},
        {"7H7S7C", 40},
        {"7H7S7C7D", 110.0 / 3},
        {"7H7S7C7D7H7S", 22},
        {"7H7S7C7D7H7S7C7D7H7S7C7D", 22},
        {"7H7S7C7D7H7S7C7D7H7S7C7D7H7S7C", 256.0 / 14},
    };
    // Gives the place of the topmost card, which is the last child; the column must not be empty.
    const auto lastY = [this](int id) {
        const Container& column = meldView(id);
        return column.getChildAt(column.numChildren() - 1)->y();
    };
    for (int id = 1; const auto& [cards, step] : steps) {
        Manager::M().meldAraeModel->addMeld(make<MeldModel>(makeCards(cards), 1, id, "S", false));
        EXPECT_NEAR(lastY(id++), (CardCode::count(cards) - 1) * step, 0.01) << cards;
    }
    // A tile's number needs a longer step.
    tableModel().setUserCradsTypeSelection(TILES_DECK);
    // Meld 4 has six cards, which now reach 5 * 33 = 165 instead of 110. Meld 5 has twelve; 11 *
    // 33 = 363 is too long, so it ends at 256.
    EXPECT_NEAR(lastY(4), 5 * 33, 0.01);
    EXPECT_NEAR(lastY(5), 256, 0.01);
    EXPECT_EQ(cardViewsIn(meldView(5)).size(), 12);
}

TEST_F(MeldsAndPiles, MoreColumnsThanFitBesideEachOtherTakeMoreOfTheArea) {
    enter({.gameId = GAME_ID_BURRACO});
    // Lays that many melds on an empty area, the odd numbers for the user and the even ones for
    // seat 3. The places are read after the last one is laid, because each addition may shift the
    // others.
    const auto laid = [this](int melds) {
        std::vector<double> places;
        Manager::M().meldAraeModel->clearMelds();
        for (int id = 1; id <= melds; ++id)
            Manager::M().meldAraeModel->addMeld(make<MeldModel>(makeCards("4H5H6H"), id % 2 ? 1 : 3, id, "R", false));
        for (int id = 1; id <= melds; ++id)
            places.push_back(meldView(id).x());
        return places;
    };
    const std::vector<double> eight = laid(8);
    // Entries 0 and 2 are melds 1 and 3, neighbours on the user's side. Seven such steps make 520,
    // and 10 more between the two sides lead to 530, where meld 2 stands.
    EXPECT_NEAR(eight[2] - eight[0], 72 + 16.0 / 7, 0.5);
    EXPECT_NEAR(eight[1], 530, 0.01);
    // Beyond eight the columns would overlap; instead they stand side by side, the others from further right.
    const std::vector<double> twelve = laid(12);
    EXPECT_NEAR(twelve[2] - twelve[0], 72, 0.5);
    // The same sum with the narrowest step: eleven steps of 72 and the 10 between the sides give
    // 802.
    EXPECT_NEAR(twelve[1], 11 * 72 + 10, 0.01);
}

TEST_F(MeldsAndPiles, APileShowsThreeCardsAndInCanastaAll) {
    enterNext({.pile = "AS 2S 3S"});
    midCards().addCardToDiscard("4S");
    // The bottom card stays and the two newest lie on it; the 2S is the one that drops out of
    // sight.
    EXPECT_EQ(cardsOf(pileView()), "AS 3S 4S");
    midCards().clearDiscardPile();
    EXPECT_EQ(cardsOf(pileView()), "");

    enterNext({.gameId = GAME_ID_CANASTA, .turn = 3, .pile = "3S 2S 3H $J"});
    midCards().addCardToDiscard("KD");
    // It is seat 3's turn and the button is off, but the pile still opens for a look after half a
    // second.
    restOn(*get("discard_btn"), 500ms);
    std::vector<Point> places;
    for (const Ref<DisplayObject>& shown : pileView().children())
        places.push_back(shown->position());
    // The five cards share a width of 447, so they stand 447 / 4 = 111.75 apart, with those
    // between the two ends raised by 20.
    EXPECT_EQ(places, (std::vector<Point>{{0, 0}, {111.75, -20}, {223.5, -20}, {335.25, -20}, {447, 0}}));
    stage().pointer().leave();
    EXPECT_EQ(pileView().getChildAt(4)->x(), 0);
}

TEST_F(MeldsAndPiles, TheKnockPlaceNamesItsLimit) {
    // The limit matters in Oklahoma alone: Gin ignores an ace, while there it means that only gin
    // may knock. Without a card the label names no limit.
    const std::pair<TableSnapshot, const char*> cases[] = {
        {{.gameId = GAME_ID_GIN, .knockThreshold = "AS"}, "Knock"},
        {{.gameId = GAME_ID_OKLAHOMA}, "Knock"},
        {{.gameId = GAME_ID_OKLAHOMA, .knockThreshold = "AS"}, "Gin Only"},
        {{.gameId = GAME_ID_OKLAHOMA, .knockThreshold = "7C"}, "Knock<BR>up to 7"},
    };
    for (const auto& [snapshot, label] : cases) {
        enterNext(snapshot);
        EXPECT_EQ(get<TextField>("knock_lbl")->text(), label);
    }
}

TEST_F(MeldsAndPiles, ASwitchOfDeckStyleRedrawsEverythingAtOnce) {
    enterNext({.gameId = GAME_ID_OKLAHOMA, .knockThreshold = "AS"});
    // The switch builds the piles from another template, so whatever was shown before has to be
    // filled in again.
    tableModel().setUserCradsTypeSelection(TILES_DECK);
    EXPECT_EQ(Manager::V().tableView->midCardsView->mc->templateName, "TilesMidCardsGin_mc");
    EXPECT_EQ(text("knock_lbl"), "Gin Only");
    // Set while the tiles are shown, the knock card must also survive the way back to the cards.
    midCards().setKnockCard(make<CardModel>("2D"));
    tableModel().setUserCradsTypeSelection(TWO_COLORS_DECK);
    EXPECT_EQ(cardsOf(*get<Clip>("knockPlaceHolder")), "2D");

    enterNext({.gameId = GAME_ID_CANASTA, .stock = 41, .points = {{1, 1500}}});
    tableModel().setUserCradsTypeSelection(TILES_DECK);
    EXPECT_EQ(text("initialmeldPoints"), "90Pt.");
    EXPECT_EQ(text("txtTiles"), "41");
    EXPECT_FALSE(shows("sideStock"));

    enterNext({.gameId = GAME_ID_BURRACO, .sideStocks = 1});
    tableModel().setUserCradsTypeSelection(FOUR_COLORS_DECK);
    // The frame goes up as the side stocks go down: one left is frame 2, none is frame 3.
    EXPECT_EQ(get<Clip>("sideStock")->currentFrame(), 2);
    EXPECT_FALSE(shows("initialMelding"));
    // Changes made after the switch have to reach the new drawing, not the one it replaced.
    midCards().setBurracoSideStock(0);
    midCards().setStockSize(29);
    EXPECT_EQ(get<Clip>("sideStock")->currentFrame(), 3);
    EXPECT_EQ(text("txtTiles"), "29");
}

TEST_F(MeldsAndPiles, EachChoiceShowsWhatItsJokersStandFor) {
    enter({.gameId = GAME_ID_RUMMY51, .melds = {{3, 1, "4H 5H 6H"}}});
    // A joker is shown as the card it stands for, so an ace in front starts AH 2H 3H and an ace at
    // the end closes QH KH AH. The last two rows have a place instead of cards: there the joker
    // itself is shown at that end of meld 1.
    const std::pair<MeldOption, const char*> cases[] = {
        {{.cards = makeCards("$J$J5C"), .type = "R"}, "3C 4C 5C"},
        {{.cards = makeCards("QD$J$J"), .type = "R"}, "QD KD AD"},
        {{.cards = makeCards("AH$J$J"), .type = "R"}, "AH 2H 3H"},
        {{.cards = makeCards("$J$JAH"), .type = "R"}, "QH KH AH"},
        {{.cards = makeCards("0H$J$J"), .type = "S"}, "0H 0S 0D"},
        {{.id = 1, .pos = "L"}, "$J 4H 5H 6H"},
        {{.id = 1, .pos = "H"}, "4H 5H 6H $J"},
    };
    for (const auto& [option, shown] : cases) {
        // An option with a place is an addition to a meld and opens the window with "A", a new
        // meld with "M". As it is the sole option, its cards are in the clip numbered 0.
        const auto window = Window::open<MeldOptionsWindow>(std::vector{option}, option.pos.empty() ? "M" : "A");
        EXPECT_EQ(cardsOf(*get<Clip>("MeldOptionsWindow_mc.0")), shown);
        tap("close_btn");
        // The window has to be off the stage before the next case opens another of the same name.
        EXPECT_FALSE(window->stage());
    }
}

} // namespace
} // namespace kestrova
