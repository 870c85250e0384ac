#pragma once

#include "views/components/CardView.h"
#include "views/table/HandView.h"
#include "views/table/TileGrid.h"

namespace kestrova {

class HandModel;
struct PointerEvent;

/// The user's hand: a spread of cards or a stand of tiles, which the user selects by a tap and arranges by dragging.
/// Its children are the card views; those of a spread lie in the order from left to right.
class ActivePlayerHandView : public HandView {
public:
    /// Change events whose new value is the `Ref<CardView>`.
    static constexpr char CARD_VIEW_ADDED[] = "cardViewAdded";
    static constexpr char CARD_VIEW_REMOVED[] = "cardViewRemoved";

    explicit ActivePlayerHandView(Ref<HandModel> hand);
    void onCreated() override;

    /// Centres the hand on its parent's origin.
    void setCenterPoint() { setPosition({}); }
    void showHand() override;
    /// The mode is one of `Consts::REARRANGE_HAND_*`.
    void reArrangeCards(int mode);

    CardViews cardViews() const { return cardViewsIn(*this); }
    /// The view that goes when a card of this code leaves the hand, or null. Of several: a selected one, else the
    /// second.
    Ref<CardView> findCardView(std::string_view code) const;

    /// New cards of the selected codes.
    Cards getSelectedCards() const;
    CardViews getSelectedCardsViews() const;
    static bool isCardSelected(const DisplayObject& card);
    static void toggleCardSelected(DisplayObject& card);

    /// Lets go of the pressed card and leaves it where it is, for a drag to the table to take over.
    void cancelDrag();

    /// The first free cell of the tile stand; (0, 0) when all are taken.
    Point findEmptyTileLocation() const;

    void showHandGlow(DisplayObject& target);
    void drawRedThreeReplacment() override;

protected:
    void onRemoved() override;

private:
    void addCard(const ChangeEvent& event);
    void removeCard(const ChangeEvent& event);
    /// Calls back the cards that a drag has lifted out of the hand.
    static void gatherCards();
    void attachCard(const Ref<CardModel>& card);
    void detachCard(const Ref<CardView>& view);
    void onDeckSettingsChange(const ChangeEvent& event);

    void spreadCards(int mode);
    void arrangeTiles(int mode);
    void fitGrid(int tileCount);
    TileGrid::Cells tileCells() const;
    void placeTile(CardView& tile, TileGrid::Cell cell) const;

    void onPress(const PointerEvent& event);
    void onMove();
    void onRelease();
    Rect dragArea() const;
    void toggleIfStill(double tolerance);
    void endDrag();

    void stopGlow();
    void replaceRedThree(const std::string& redThree, const std::string& replacement);

    Ref<HandModel> _hand;
    TileGrid _grid;
    /// The card under the finger, and where it lay when it was pressed.
    Ref<CardView> _dragged;
    Point _dragStart;
    ListenerGroup _dragListeners;
    std::weak_ptr<DisplayObject> _glowing;
    Handle _glow;
};

} // namespace kestrova
