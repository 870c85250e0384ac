/*
 * Drags cards at a test table and checks the tint they had while lifted, the messages sent and
 * where the cards end up. The lifted cards are the children of the drag engine's layer, so they
 * have to be looked at before the release. Further tests try one take after another from points
 * recorded on entry, while the first take still waits for its echo to be played. The last ones
 * drive the engine without a table, on a bare stage, and compare the events that it reports as one
 * line of text.
 */
#include "table/TableFixture.h"

#include "controllers/DragAndDropTableController.h"
#include "controllers/DragAndDropTableHandler.h"
#include "platform/display/Shape.h"
#include "views/table/ActivePlayerHandView.h"

namespace kestrova {
namespace {

using Zones = DragAndDropTableHandler;

struct Dragging : TableFixture {
    static const Container& layer() { return Manager::C().dragAndDropTableController->engine().container(); }
    static Point middleOf(const Ref<DisplayObject>& zone) { return zone->stageBounds().center(); }

    static std::string cast() {
        const ColorTransform& colours = layer().colorTransform();
        return colours == Zones::VALID_CAST ? "green" : colours == Zones::INVALID_CAST ? "red" : "none";
    }

    /// Drags after a long press, and tells the cast that the cards had before they were dropped.
    std::string drop(Point from, Point to) {
        carry(from, to);
        // Layer and tint have to be read before the release, which ends the drag. An empty layer
        // means that the press lifted nothing, and then the tint says nothing.
        std::string seen = layer().children().empty() ? "not lifted" : cast();
        release();
        // A refused card needs this time to travel back to its place.
        advance(300ms);
        return seen;
    }
    std::string drop(std::string_view code, Point to) { return drop(pointOf(card(code)), to); }
};

TEST_F(Dragging, AWholeTurnInEachDeckStyle) {
    for (const int deck : {TWO_COLORS_DECK, TILES_DECK}) {
        enterNext({.hand = "3H 4H 5H 8S KD", .melds = {{.cards = "5S 6S 7S"}}});
        tableModel().setUserCradsTypeSelection(deck);
        EXPECT_EQ(drop(pointOf("stoke_btn"), freeMeldArea()), "red");
        EXPECT_EQ(drop(pointOf("stoke_btn"), middleOf(Zones::playerZone())), "green");
        EXPECT_THAT(sent(), ElementsAre("BA 2"));
        // With QC drawn the pile can no longer be lifted, while melding and discarding open up.
        play({.command = CMD_DRAW, .cards = "QC"});
        EXPECT_EQ(drop(pointOf("discard_btn"), middleOf(Zones::playerZone())), "not lifted");

        EXPECT_EQ(drop("8S", pointOf("meld_1")), "green");
        // 3H is selected, so dragging 4H takes both along, and two cards are no meld. After the
        // refusal 4H is unselected again while 3H stays selected; that is why only 4H is selected
        // next, and dragging 5H then carries all three.
        select("3H");
        EXPECT_EQ(drop("4H", freeMeldArea()), "red");
        select("4H");
        EXPECT_EQ(drop("5H", pointOf("meld_1")), "red");
        EXPECT_EQ(drop("5H", freeMeldArea()), "green");
        EXPECT_EQ(drop("KD", pointOf("discard_btn")), "green");
        EXPECT_THAT(sent(), ElementsAre("BA 5 8S 1 H", "BA 4 3H4H5H R", "BA 3 KD"));
        // The melded cards have left the hand at once, but KD is still there although its discard
        // was sent: it goes only with the server's echo, which this test does not send.
        EXPECT_EQ(hand(), "KD QC");
    }
}

TEST_F(Dragging, GinPicksUpAndKnocksAlsoAfterADeckSwitch) {
    enter({.gameId = GAME_ID_GIN, .hand = "AH KD", .pile = "9C 2C"});
    tableModel().setUserCradsTypeSelection(TILES_DECK);
    // Nothing has been taken yet, so neither knocking nor discarding is open.
    EXPECT_EQ(drop("KD", middleOf(Zones::knockZone())), "red");
    EXPECT_EQ(drop("KD", pointOf("discard_btn")), "red");
    carry(pointOf("discard_btn"), middleOf(Zones::playerZone()));
    // The pile is 9C 2C with the top card last, so 2C hangs on the finger.
    EXPECT_EQ(cardViewsIn(layer()).at(0)->cardStr, "2C");
    release();
    play({.command = CMD_PICKUP, .cards = "2C"});
    // Twelve points would be left.
    EXPECT_EQ(drop("AH", middleOf(Zones::knockZone())), "green");
    // The green tint does not take the points into account: KD and 2C count 10 + 2, and the
    // refusal comes as a message after the drop.
    EXPECT_EQ(message(), "validationError_11_txt");
    tap("btn_mc.btn");
    EXPECT_FALSE(ActivePlayerHandView::isCardSelected(card("AH")));
    // Without KD only AH and 2C are left, 1 + 2 = 3 points, so this knock goes out.
    EXPECT_EQ(drop("KD", middleOf(Zones::knockZone())), "green");
    EXPECT_THAT(sent(), ElementsAre("BA 1 2C", "BA 6 KD"));
}

TEST_F(Dragging, ADeckSwitchPutsTheLiftedCardBackAndTheNextOneIsOfTheNewStyle) {
    enter({.hand = "AH KD"});
    const auto faceOfLifted = [] { return cardViewsIn(layer()).at(0)->getChildAt(0)->ref<Clip>()->templateName; };
    carry(pointOf("stoke_btn"), middleOf(Zones::playerZone()));
    EXPECT_EQ(faceOfLifted(), "Back_Card_mc");
    // The switch itself ends the drag, so the later release has nothing to drop and sends nothing.
    tableModel().setUserCradsTypeSelection(TILES_DECK);
    EXPECT_THAT(layer().children(), IsEmpty());
    release();
    EXPECT_THAT(sent(), IsEmpty());

    carry(pointOf("stoke_btn"), middleOf(Zones::playerZone()));
    EXPECT_EQ(faceOfLifted(), "Back_Tile_mc");
    release();
    EXPECT_THAT(sent(), ElementsAre("BA 2"));
}

TEST_F(Dragging, TheOpponentsBurracoMeldTakesNoCard) {
    enter({.gameId = GAME_ID_BURRACO, .hand = "8S KD", .taken = "KD", .melds = {{.cards = "5S 6S 7S"}}});
    // 8S would continue 5S 6S 7S, so the refusal comes from whose meld it is and not from the
    // cards.
    EXPECT_EQ(drop("8S", middleOf(get("meld_1"))), "red");
    EXPECT_EQ(hand(), "8S KD");
}

TEST_F(Dragging, ACardThatIsNotPlayedLiesExactlyWhereItLay) {
    enter({.hand = "3H 8D KD QC", .taken = "QC", .melds = {{.cards = "5S 6S 7S"}}});
    CardView& dragged = card("8D");
    // The whole matrix is compared, so a leftover scale or rotation would show as well as a wrong
    // position.
    const Matrix place = dragged.stageMatrix();
    const Point finger = pointOf(dragged);
    const Callback endings[] = {
        [&] {
            moveTo({1, 1});
            EXPECT_EQ(cast(), "none");
            release();
        },
        // Pressed again on its way back.
        [&] {
            moveTo(finger);
            release();
            advance(30ms);
            carry(finger, {1, 1});
            release();
        },
        [&] {
            // A drop on the pile would otherwise discard; after takeSnapShot() the card has to go
            // back unsent.
            Manager::C().tableController->takeSnapShot();
            moveTo(pointOf("discard_btn"));
            release();
        },
        [&] {
            // 8D does not fit the run of spades. The message has to be tapped away before the next
            // round can go on.
            release();
            EXPECT_EQ(message(), "validationError_7_txt");
            tap("btn_mc.btn");
        },
    };
    // Selected only by the drag, the card is left unselected, so that the next drag does not take it along; selected
    // before, it stays so.
    for (const bool selectedBefore : {false, true}) {
        for (const Callback& ending : endings) {
            if (selectedBefore)
                select("8D");
            carry(finger, pointOf("meld_1"));
            ending();
            advance(300ms);
            EXPECT_EQ(dragged.stageMatrix(), place);
            EXPECT_EQ(dragged.alpha(), 1);
            // 8D is the second of 3H 8D KD QC, so index 1 shows that it is also back in its layer
            // order.
            EXPECT_EQ(dragged.parent()->getChildIndex(dragged), 1);
            EXPECT_EQ(ActivePlayerHandView::isCardSelected(dragged), selectedBefore);
            // A second tap on the selected card unselects it, so that the next ending starts
            // afresh.
            if (selectedBefore)
                select("8D");
        }
    }
    EXPECT_THAT(sent(), IsEmpty());

    carry(pointOf(card("3H")), pointOf("meld_1"));
    // Only 3H may be lifted; a second card here would be an 8D that stayed selected.
    EXPECT_EQ(cardViewsIn(layer()).size(), 1);
    release();
}

TEST_F(Dragging, TheServersDiscardTakesTheCardFromUnderTheFinger) {
    enter({.hand = "3H KD QC", .taken = "QC"});
    carry(pointOf(card("QC")), pointOf("discard_btn"));
    play({.command = CMD_DISCARD, .cards = "QC", .next = 3, .byServer = true});
    // The server has already discarded QC, so this release must not send a discard of its own.
    release();
    EXPECT_THAT(layer().children(), IsEmpty());
    EXPECT_EQ(hand(), "3H KD");
    EXPECT_THAT(sent(), IsEmpty());
}

/// Where the stock, the pile and the hand lie: a finger taps there also when a button is off.
struct Taking : Dragging {
    void enterAt(const TableSnapshot& snapshot) {
        enterNext(snapshot);
        stock = pointOf("stoke_btn");
        pile = pointOf("discard_btn");
        hand = middleOf(Zones::playerZone());
    }

    Point stock;
    // Hides the fixture's function of the same name, so the tests of this struct call
    // TestTable::pile() for the cards.
    Point pile;
    Point hand;
};

TEST_F(Taking, OneTakeGoesOutUntilItsEchoHasBeenPlayed) {
    struct Take {
        const char* name;
        std::function<void(Taking&)> act;
        int command;
    };
    const Take takes[] = {
        {"tap on the stock", [](Taking& t) { t.tapAt(t.stock); }, CMD_DRAW},
        {"drag from the stock", [](Taking& t) { t.drop(t.stock, t.hand); }, CMD_DRAW},
        {"tap on the pile", [](Taking& t) { t.tapAt(t.pile); }, CMD_PICKUP},
        {"drag from the pile", [](Taking& t) { t.drop(t.pile, t.hand); }, CMD_PICKUP},
    };
    // Tells what a take sends from the table as it stands now. A pickup names the top card, the
    // last code in the text: a pile "9C KD 5S" gives "BA 1 5S".
    const auto sends = [](const Take& take) {
        const std::string shown = TestTable::pile();
        return take.command == CMD_DRAW ? "BA 2" : "BA 1 " + shown.substr(shown.size() - CardCode::LENGTH);
    };
    for (const Take& first : takes) {
        for (const Take& second : takes) {
            SCOPED_TRACE(std::string{first.name} + ", then a " + second.name);
            enterAt({.hand = "KD QC"});
            const std::string firstSent = sends(first);
            first.act(*this);
            // No echo has arrived yet, so the second take must be swallowed, whether it is of the
            // same kind or not.
            second.act(*this);
            EXPECT_THAT(sent(), ElementsAre(firstSent));

            // Still none while the echo's card flies.
            table.send(Echo{.command = first.command, .cards = first.command == CMD_DRAW ? "6H" : "9C"}.body());
            advance(50ms);
            second.act(*this);
            settle();
            EXPECT_THAT(sent(), IsEmpty());

            // Plays on to the user's next turn, where a take has to be possible again.
            discard("KD");
            play({.command = CMD_DISCARD, .cards = "KD", .next = 3});
            startTurn(3);
            play({.seat = 3, .command = CMD_DRAW});
            play({.seat = 3, .command = CMD_DISCARD, .cards = "5S", .next = 1});
            startTurn(1);
            // Throws away what the discard and the new turn have sent, so that only the last take
            // is compared.
            sent();
            // By now 5S lies on top, whichever take came first, so the expected text is made anew.
            const std::string secondSent = sends(second);
            second.act(*this);
            EXPECT_THAT(sent(), ElementsAre(secondSent));
        }
    }
}

TEST_F(Taking, TheManyCardGamesTakeOnceToo) {
    for (const int gameId : {GAME_ID_BURRACO, GAME_ID_CANASTA}) {
        for (const bool stockFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "game " << gameId << (stockFirst ? ", the stock first" : ", the pile first"));
            // The two nines match the 9C on the pile: a natural pair, as Canasta asks for before
            // the pile may be taken.
            enterAt({.gameId = gameId, .hand = "9H 9S KD"});
            tapAt(stockFirst ? stock : pile);
            drop(stockFirst ? pile : stock, hand);
            tapAt(stockFirst ? pile : stock);
            EXPECT_THAT(sent(), ElementsAre(stockFirst ? "BA 2" : "BA 1 9C"));
        }
    }
}

TEST_F(Taking, ATakeThatIsNeverEchoedIsForgottenWithTheTable) {
    enterAt({.hand = "KD QC"});
    tapAt(stock);
    // The table comes anew without an echo, and the pending draw must not block the pile
    // afterwards.
    table.send(TableSnapshot{.hand = "KD QC"}.body());
    settle();
    tapAt(pile);
    EXPECT_THAT(sent(), ElementsAre("BA 2", "BA 1 9C"));

    // The pickup just sent is still pending too, and entering a table has to drop it.
    enterAt({.hand = "KD QC"});
    tapAt(stock);
    EXPECT_THAT(sent(), ElementsAre("BA 2"));
}

TEST_F(Taking, GinsFirstTurnPassesOrTakesTheUpcardNotBoth) {
    for (const bool passFirst : {true, false}) {
        SCOPED_TRACE(passFirst ? "pass, then the pile" : "the pile, then pass");
        enterAt({.gameId = GAME_ID_GIN, .hand = "3H 4H KD", .passStatus = PASS_PICKUP_ALLOWED});
        // Read before the first move, so that the tap hits the same place even if the button goes.
        const Point pass = pointOf("pass_btn.btn");
        const Callback moves[] = {[&] { tapAt(pass); }, [this] { tapAt(pile); }};
        // Whichever move comes first, the other one, the drag and the tap on the stock must not
        // send a second message.
        moves[passFirst ? 0 : 1]();
        moves[passFirst ? 1 : 0]();
        drop(pile, hand);
        tapAt(stock);
        EXPECT_THAT(sent(), ElementsAre(passFirst ? "BA 10" : "BA 1 9C"));
    }
}

/// The engine alone: a target at the top left, and two zones that overlap.
struct DragEngine : testing::Test {
    struct Handler final : IDragAndDropHandler {
        // Refusing is a call back to the engine from inside its request; a handler that does
        // nothing accepts.
        void dragRequest(DragAndDrop& dnd) override {
            if (refusesDrag)
                dnd.rejectDragRequest();
        }
        void dropRequest(DragAndDrop& dnd) override {
            if (refusesDrop)
                dnd.rejectDropRequest();
        }
        bool refusesDrag = false;
        bool refusesDrop = false;
    };

    DragEngine() {
        dnd.addTarget(target, handler);
        for (const char* type : {"dragRequest", "dragStart", "dragStop", "dragCancel", "dropRelease", "dropRequest",
                                 "dropAccepted", "dropRejected", "enterZone", "exitZone"})
            listeners.add([this](const Event& event) { events.push_back(event.type); }, dnd, type);
    }

    Ref<DisplayObject> box(Rect bounds) {
        auto made = stage->add<Button>();
        made->add<Shape>(bounds);
        return made;
    }

    /// Holds the target, and then passes the points.
    void hold(std::initializer_list<Point> points, Millis time = 150ms) {
        stage->pointer().press({10, 10});
        clock.advance(time);
        for (const Point point : points)
            stage->pointer().move(point);
    }
    void lift() { stage->pointer().release(stage->pointer().position()); }
    // Empties the record as it reads, so the next comparison starts from nothing.
    std::string heard() { return Str::separated(std::exchange(events, {}), " "); }

    ManualClock clock;
    // Members are built in the order of declaration: box() needs the stage, and the engine needs
    // the stage and both zones.
    Ref<Stage> stage = make<Stage>(400, 400);
    Ref<DisplayObject> target = box({0, 0, 50, 50});
    Ref<DisplayObject> first = box({100, 0, 100, 50});
    Ref<DisplayObject> second = box({150, 0, 100, 50});
    DragAndDrop dnd{*stage, {first, second}};
    Ref<Handler> handler = make<Handler>();
    ListenerGroup listeners;
    std::vector<std::string> events;
};

TEST_F(DragEngine, ReportsEachStepOfADrag) {
    // 140 ms is too short to start a drag, while the default of 150 ms is enough.
    hold({{110, 10}}, 140ms);
    lift();
    EXPECT_EQ(heard(), "");

    // A hidden zone still counts. x = 220 and 230 lie in second only, so one enterZone covers
    // both; at 170 both zones match, and first, the earlier in the list, takes over. The release
    // reports enterZone once more before the drop is requested.
    first->setVisible(false);
    hold({{220, 10}, {230, 10}, {170, 10}});
    lift();
    EXPECT_EQ(heard(),
              "dragRequest dragStart enterZone exitZone enterZone dragStop enterZone dropRequest dropAccepted");
    EXPECT_EQ(dnd.dropZone(), first);

    // This point lies outside both zones, so the release is reported as dropRelease and the
    // handler is not asked about a drop.
    hold({{300, 300}});
    lift();
    EXPECT_EQ(heard(), "dragRequest dragStart dropRelease exitZone dragStop dropRejected");

    handler->refusesDrop = true;
    hold({{110, 10}});
    lift();
    EXPECT_EQ(heard(), "dragRequest dragStart enterZone dragStop enterZone dropRequest dropRejected");

    handler->refusesDrag = true;
    hold({{110, 10}});
    lift();
    EXPECT_EQ(heard(), "dragRequest");
}

TEST_F(DragEngine, FollowsWhatChangesDuringADrag) {
    hold({{110, 10}});
    heard();
    // The pointer at x = 110 is over first, which is no longer a zone, and second starts at 150,
    // so the zone is left before the cancel. The lift afterwards adds no event.
    dnd.setDropZones({second});
    dnd.cancelDrag();
    lift();
    EXPECT_EQ(heard(), "exitZone dragCancel");

    dnd.bounds = Rect{20, 30, 100, 100};
    hold({{170, 10}});
    EXPECT_EQ(target->position(), (Point{20, 30}));
    heard();
    // Removing the target does not stop the drag under way. The target is held at (20, 30), clear
    // of second, yet the drop is accepted, because the pointer at x = 170 decides.
    dnd.removeTarget(target);
    lift();
    EXPECT_EQ(heard(), "dragStop enterZone dropRequest dropAccepted");
}

} // namespace
} // namespace kestrova
