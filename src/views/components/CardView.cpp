/*
 * Builds the picture of one card from its model as a tile, a big face or a small face, then scales
 * it by size class and colours it by suit. The view listens to the table model's deck setting. A
 * change to or from tiles needs a new face, because tiles are different clips, while other changes
 * only repaint the face that is there. cardViewsIn() picks such views out of a holder again.
 */
#include "views/components/CardView.h"

#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "models/AssetsModel.h"
#include "models/TableModel.h"
#include "platform/display/TextField.h"

namespace kestrova {
namespace {

constexpr std::string_view SUITS = "CDHS";
constexpr int TEN = 10;
/// A big ten's index is narrowed so that, like the others, it stays within the strip that a 25-card hand leaves of
/// each card.
constexpr double TEN_INDEX_NARROWING = 0.66;

/// By size class, from 1.
constexpr double CARD_SCALES[] = {1.6, 0.82, 0.78, 0.65};
constexpr double TILE_SCALES[] = {1.4, 1, 0.65, 0.55};

/// The parts of a face that take the suit's colour. A face has only some of them, and a court figure has none.
constexpr std::string_view PAINTED_PARTS[] = {"CardGraphic", "card.sign_placeholder.sign.CardGraphic", "tile_lbl"};

/// A code that names no card of the deck is drawn face down.
bool isFaceDown(const CardModel& card) {
    return card.rankOrder(false) == 0 || SUITS.find(card.suit) == std::string_view::npos;
}

Ref<Clip> makeTile(const CardModel& card) {
    // Tested first, so that a joker is drawn as one even if its rank or suit would count as face
    // down.
    if (card.isJoker())
        return AssetsModel::Joker_Tile_mc.create();
    if (isFaceDown(card))
        return AssetsModel::Back_Tile_mc.create();
    Ref<Clip> tile = AssetsModel::Tile_mc.create();
    tile->label("tile_lbl")->setText(std::to_string(card.getCardValue(false)));
    return tile;
}

Ref<Clip> makeCardFace(const CardModel& card, bool big) {
    if (card.isJoker())
        return (big ? AssetsModel::Joker_Card_mc : AssetsModel::Small_Joker_Card_mc).create();
    if (isFaceDown(card))
        return AssetsModel::Back_Card_mc.create();
    const std::string suit{card.suit};
    const std::string rank{card.rank};
    Ref<Clip> face = AssetsModel::getCardMC(suit, big).create();
    const int value = card.getCardValue(true);
    const Ref<TextField> index = face->label("card_lbl");
    // A value of 7 is written as a number, while one above ten shows the card's own rank text.
    index->setText(value > TEN ? rank : std::to_string(value));
    // Multiplied, not set, so that the scale the skin gave the index is kept.
    if (big && value == TEN)
        index->setScaleX(index->scaleX() * TEN_INDEX_NARROWING);
    if (big) {
        const Ref<Clip> sign = AssetsModel::getCardSign(suit, rank).create();
        // The painted path through `sign_placeholder` looks the sign up by this name; without it
        // the sign would keep its own colour.
        sign->name = "sign";
        face->clip("card.sign_placeholder")->addChild(sign);
    }
    return face;
}

/// None leaves the skin's own colour.
std::optional<ColorTransform> suitColor(char suit, int deckStyle) {
    using namespace Consts;
    const bool tiles = deckStyle == TILES_DECK;
    const bool fourColors = deckStyle == FOUR_COLORS_DECK;
    switch (suit) {
    // Clubs and diamonds have a colour in every style, so a repaint between the two card styles
    // overwrites the last one. Hearts and spades have one only on tiles, and need no undoing
    // because leaving tiles builds a new face.
    case 'C': return tiles ? COLOR_TRANSFORM_TILE_BLUE : fourColors ? COLOR_TRANSFORM_GREEN : COLOR_TRANSFORM_BLACK;
    case 'D': return tiles ? COLOR_TRANSFORM_TILE_YELLOW : fourColors ? COLOR_TRANSFORM_BLUE : COLOR_TRANSFORM_RED;
    case 'H': return tiles ? std::optional{COLOR_TRANSFORM_RED} : std::nullopt;
    case 'S': return tiles ? std::optional{COLOR_TRANSFORM_BLACK} : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

// The base and `cardStr` are initialised before `_card`, so the card is still there to be read
// when they use it. Keep that order if members are moved.
CardView::CardView(Ref<CardModel> card, int sizeClass)
    : ViewBase(card), cardStr(card->cardStr), _card(std::move(card)), _sizeClass(sizeClass) {
    // The parts of the face take no pointer events of their own, so the card is hit as a whole.
    mouseChildren = false;
    TableModel& table = *Manager::M().tableModel;
    showFace(table.userCradsTypeSelection());
    listeners.add({this, &CardView::onDeckSettingsChange}, table, Consts::DECK_SETTINGS_UPDATE);
}

void CardView::paintCard(int deckStyle) {
    const std::optional<ColorTransform> color = suitColor(_card->suit, deckStyle);
    if (!color)
        return;
    // Parts that this face lacks are passed over.
    for (const std::string_view path : PAINTED_PARTS)
        if (const Ref<DisplayObject> part = _face->find(path))
            part->setColorTransform(*color);
}

void CardView::showFace(int deckStyle) {
    const bool tiles = deckStyle == Consts::TILES_DECK;
    // Size classes up to MID_CARD_TYPE get the big face, the later ones the small.
    _face = tiles ? makeTile(*_card) : makeCardFace(*_card, _sizeClass <= Consts::MID_CARD_TYPE);
    // Classes count from 1 and the tables from 0: class 2 gives a tile scale of 1 and a card scale
    // of 0.82. A class outside 1 to 4 would read beyond the tables.
    _face->setScale((tiles ? TILE_SCALES : CARD_SCALES)[_sizeClass - 1]);
    _face->name = _card->cardStr;
    _face->setCacheAsBitmap(true);
    paintCard(deckStyle);
    // This clears the whole view, so a child that somebody else has added is lost with the old
    // face.
    removeChildren();
    addChild(_face);
}

void CardView::onDeckSettingsChange(const ChangeEvent& event) {
    const int style = event.newAs<int>();
    if (style == Consts::TILES_DECK || event.oldAs<int>() == Consts::TILES_DECK)
        showFace(style);
    else
        paintCard(style);
}

CardViews cardViewsIn(const Container& holder) {
    CardViews views;
    for (const Ref<DisplayObject>& held : holder.children())
        if (Ref<CardView> view = held->ref<CardView>())
            views.push_back(std::move(view));
    return views;
}

} // namespace kestrova
