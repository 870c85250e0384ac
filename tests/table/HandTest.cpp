/*
 * Checks how the user's hand is laid out and rearranged, both as a spread of cards and as tiles on
 * a stand with two shelves. Cards come and go through the model's hand and the view follows, while
 * taps and slides go through the stage like a finger's. The deck style is set on the table model,
 * and views made earlier have to adopt it. Positions are in the view's own units: cards lie 160
 * apart until the spread is full, tiles 154 apart with ten to a shelf, and the shelves 220 apart.
 */
#include "table/TableFixture.h"
#include "views/table/ActivePlayerHandView.h"

#include <random>

namespace kestrova {
namespace {

constexpr char TWENTY[] = "AS 2S 3S 4S 5S 6S 7S 8S 9S 0S AH 2H 3H 4H 5H 6H 7H 8H 9H 0H";

struct Hand : TableFixture {
    static ActivePlayerHandView& view() { return *Manager::C().tableController->handView(); }
    // In the hand's order from left to right, not in the order of the taps.
    static std::string selected() { return spaced(codesOf(view().getSelectedCards())); }

    /// Moves a card within the hand, by design units.
    void slide(std::string_view code, Point by) {
        // The offset is added in the view's coordinates and the sum turned back into stage ones,
        // so a slide means the same at whatever scale the view is shown.
        const Point from = pointOf(card(code));
        drag(from, view().localToGlobal(view().globalToLocal(from) + by));
    }

    // Tries two points near opposite corners of each tile. The tile itself has to be hit there, so
    // that no neighbour covers it, and the point has to lie on the stand.
    void expectEveryTileOnItsOwn() {
        const CardViews tiles = view().cardViews();
        const Rect stand = get("kubStand")->stageBounds();
        for (const Ref<CardView>& tile : tiles) {
            const Rect box = tile->stageBounds();
            for (const double share : {0.05, 0.95}) {
                const Point inside{box.x + box.width * share, box.y + box.height * share};
                ASSERT_EQ(stage().objectAt(inside), tile) << tile->cardStr;
                ASSERT_TRUE(stand.contains(inside)) << tile->cardStr;
            }
        }
    }
};

TEST_F(Hand, ACardIsDrawnInTheDeckStyleAndKeepsItsTint) {
    enter({});
    const struct {
        const char* code;
        int size;
        int style;
        const char* face;
        const char* index;
        ColorTransform color;
        double width;
    } cases[] = {
        {"KC", HAND_CARD_TYPE, FOUR_COLORS_DECK, "C_Card_mc", "K", COLOR_TRANSFORM_GREEN, CARD_WIDTH},
        {"0D", MELD_CARD_TYPE, FOUR_COLORS_DECK, "Small_D_Card_mc", "10", COLOR_TRANSFORM_BLUE, CARD_WIDTH_SMALL},
        {"0D", MELD_CARD_TYPE, TWO_COLORS_DECK, "Small_D_Card_mc", "10", COLOR_TRANSFORM_RED, CARD_WIDTH_SMALL},
        {"AH", RESULT_CARD_TYPE, TWO_COLORS_DECK, "Small_H_Card_mc", "A", {}, CARD_WIDTH_RESULT},
        {"AH", HAND_CARD_TYPE, TILES_DECK, "Tile_mc", "1", COLOR_TRANSFORM_RED, TILE_WIDTH},
        {"QC", MELD_CARD_TYPE, TILES_DECK, "Tile_mc", "12", COLOR_TRANSFORM_TILE_BLUE, CARD_WIDTH_SMALL},
        {"$J", MELD_CARD_TYPE, TWO_COLORS_DECK, "Small_Joker_Card_mc", nullptr, {}, CARD_WIDTH_SMALL},
        {"$J", HAND_CARD_TYPE, TILES_DECK, "Joker_Tile_mc", nullptr, {}, TILE_WIDTH},
        {"BG", HAND_CARD_TYPE, TILES_DECK, "Back_Tile_mc", nullptr, {}, TILE_WIDTH},
        {"5x", HAND_CARD_TYPE, TWO_COLORS_DECK, "Back_Card_mc", nullptr, {}, CARD_WIDTH},
    };
    for (const auto& expected : cases) {
        // The view is made in one style and then switched, so it has to exchange its face and not
        // merely start with the right one.
        for (const int madeIn : {TWO_COLORS_DECK, FOUR_COLORS_DECK, TILES_DECK}) {
            SCOPED_TRACE(std::string{expected.code} + " made in style " + std::to_string(madeIn));
            tableModel().setUserCradsTypeSelection(madeIn);
            const auto shown = make<CardView>(expected.code, expected.size);
            shown->setColorTransform(COLOR_TRANSFORM_DARKEN);
            tableModel().setUserCradsTypeSelection(expected.style);

            const Ref<Clip> face = shown->clip(expected.code);
            // The old face must be gone, not hidden below the new one.
            EXPECT_EQ(shown->numChildren(), 1);
            EXPECT_EQ(face->templateName, expected.face);
            EXPECT_NEAR(shown->width(), expected.width, 1);
            EXPECT_EQ(shown->colorTransform(), COLOR_TRANSFORM_DARKEN);
            // Jokers and backs have no index.
            if (!expected.index)
                continue;
            // A card's index keeps the face's own colour; only its suit signs are painted.
            const bool tiles = expected.style == TILES_DECK;
            const Ref<TextField> index = face->label(tiles ? "tile_lbl" : "card_lbl");
            EXPECT_EQ(index->text(), expected.index);
            EXPECT_EQ(index->colorTransform(), tiles ? expected.color : ColorTransform{});
            if (!tiles) {
                EXPECT_EQ(face->child("CardGraphic")->colorTransform(), expected.color);
            }
        }
    }
}

TEST_F(Hand, TheSpreadIsCentredAndNeverWiderThanTheDesign) {
    enter({.hand = "AS"});
    // Half of one card's 288, so a single card is centred.
    EXPECT_EQ(view().x(), -144);
    for (const std::string& code : CardCode::split(joined(TWENTY))) {
        user().hand->addCard(code);
        // Two cards take 288 + 160 = 448. Twelve reach 288 + 11 * 160 = 2048, and from the
        // thirteenth on the cards move closer together.
        const double expected = std::min(288.0 + 160 * (view().numChildren() - 1), 2048.0);
        EXPECT_NEAR(view().width(), expected, 0.01);
        EXPECT_NEAR(view().stageBounds().center().x, width / 2.0, 0.01);
    }
}

TEST_F(Hand, ATapSelectsAndASlideArranges) {
    enter({.hand = "2C 5H 9S KD"});
    // Twenty units still count as a tap, so 5H is selected and not moved.
    slide("5H", {20, 0});
    select("KD 2C");
    EXPECT_EQ(selected(), "2C 5H KD");
    // A second tap on the same cards unselects them.
    select("5H KD 2C");

    // 9S starts at 320 and is let go at 120, between 2C at 0 and 5H at 160, so it becomes the
    // second card.
    slide("9S", {-200, -30});
    EXPECT_EQ(hand(), "2C 9S 5H KD");
    EXPECT_EQ(card("9S").position(), (Point{160, 0}));
    // Beyond the last card means the end of the hand: the fourth place, at 3 * 160 = 480.
    slide("2C", {900, 0});
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(hand(), "9S 5H KD 2C");
    EXPECT_EQ(card("2C").position(), (Point{480, 45}));
}

TEST_F(Hand, OfEqualCardsTheSelectedOneLeaves) {
    const std::pair<int, const char*> cases[] = {
        {0, "2C $J 3C $J"}, {2, "$J 2C 3C $J"}, {4, "$J 2C $J 3C"}, {-1, "$J 2C 3C $J"}};
    // -1 means that no joker is tapped, and then the middle one of the three goes. Otherwise the
    // tapped one goes, and the selection with it.
    for (const auto& [tapped, left] : cases) {
        enterNext({.hand = "$J 2C $J 3C $J"});
        if (tapped >= 0)
            tap(*view().getChildAt(tapped));
        user().hand->removeCard("$J");
        EXPECT_EQ(hand(), left);
        EXPECT_EQ(selected(), "");
    }
}

TEST_F(Hand, CardsMayComeAndGoUnderTheFinger) {
    for (const int style : {TWO_COLORS_DECK, TILES_DECK}) {
        enterNext({.hand = "2C 5H 9S"});
        tableModel().setUserCradsTypeSelection(style);
        // The finger holds 5H while the model takes it away, so the release has no card to put
        // down.
        press(pointOf(card("5H")));
        user().hand->addCard("KD");
        user().hand->removeCard("5H");
        moveTo(pointOf(card("2C")));
        release();
        EXPECT_EQ(hand(), "2C 9S KD");
        // The interrupted gesture must leave nothing behind that would disturb the next tap.
        select("KD");
        EXPECT_EQ(selected(), "KD");
    }
}

TEST_F(Hand, ASwitchOfDeckStyleKeepsOrderAndSelection) {
    enter({.hand = "2C 5H 9S"});
    select("5H");
    EXPECT_FALSE(shows("kubStand"));
    tableModel().setUserCradsTypeSelection(TILES_DECK);
    EXPECT_EQ(view().x(), 0);
    // The third place on the first shelf: -785 + 2 * 154 = -477.
    EXPECT_EQ(card("9S").position(), (Point{-477, 0}));
    expectEveryTileOnItsOwn();

    tableModel().setUserCradsTypeSelection(FOUR_COLORS_DECK);
    user().hand->addCard("KD");
    EXPECT_EQ(card("9S").position(), (Point{320, 0}));
    EXPECT_EQ(card("KD").position(), (Point{480, 45}));
    EXPECT_EQ(selected(), "5H");
}

TEST_F(Hand, ADroppedTilePushesOthersAside) {
    const struct {
        const char* hand;
        const char* moved;
        Point by;
        const char* arranged;
    } cases[] = {
        {"AS 2S 3S", "AS", {308, 0}, "2S 3S AS"},
        {"AS 2S 3S", "3S", {-308, 90}, "AS 3S 2S"}, // the first tile cannot give way, so the push turns
        {"AS 2S 3S", "AS", {0, 110}, "2S 3S AS"},   // onto the second shelf
        {"AS 2S 3S 4S 5S 6S 7S 8S 9S 0S KH", "KH", {0, -220}, "AS KH 2S 3S 4S 5S 6S 7S 8S 9S 0S"},
    };
    // A slide of 308 is two places and one of 220 a shelf. In the last case KH, the eleventh tile,
    // starts at the left of the second shelf and is dropped onto AS.
    for (const auto& drop : cases) {
        enterNext({.hand = drop.hand});
        tableModel().setUserCradsTypeSelection(TILES_DECK);
        slide(drop.moved, drop.by);
        EXPECT_EQ(hand(), drop.arranged);
        expectEveryTileOnItsOwn();
    }
    // With KH in second place the first shelf is full up to 9S, so 0S is pushed to the right end
    // of the second shelf, at -785 + 9 * 154 = 601. The next tile takes the free place at the left
    // of that shelf.
    EXPECT_EQ(card("0S").position(), (Point{601, 220}));
    user().hand->addCard("QD");
    EXPECT_EQ(card("QD").position(), (Point{-785, 220}));
}

TEST_F(Hand, EveryTileOfALargeHandCanBePickedAndEveryDropEnds) {
    enter({.gameId = GAME_ID_CANASTA, .hand = TWENTY});
    tableModel().setUserCradsTypeSelection(TILES_DECK);
    // Twenty tiles fill two shelves of ten, and the default point says that no place is empty.
    EXPECT_EQ(view().findEmptyTileLocation(), Point{});
    for (const char* code : {"JD", "QD", "KD"})
        user().hand->addCard(code);
    EXPECT_EQ(hand(), std::string{TWENTY} + " JD QD KD");

    // The fixed seed gives the same random numbers on every run, so a failure can be repeated.
    std::mt19937 random{7};
    const auto anyTile = [&] { return view().cardViews()[random() % view().cardViews().size()]; };
    for (int step = 0; step < 60; ++step) {
        // The first 22 steps raise the 23 tiles to 45, and the other 38 bring them down to 7.
        if (step < 22)
            user().hand->addCard("4C");
        else
            user().hand->removeCard(anyTile()->cardStr);
        drag(pointOf(*anyTile()), pointOf(*anyTile()));
        // A failed assertion leaves only the helper; without this wrapper the loop would go on.
        ASSERT_NO_FATAL_FAILURE(expectEveryTileOnItsOwn()) << "with " << view().numChildren() << " tiles";
    }
    // With seven tiles left, a tile has to have its full width again.
    EXPECT_NEAR(anyTile()->width(), TILE_WIDTH, 0.01);
}

} // namespace
} // namespace kestrova
