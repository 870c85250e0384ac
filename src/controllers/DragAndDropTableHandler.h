#pragma once

#include "views/components/dragAndDrop/DragAndDropDisplayHandler.h"

namespace kestrova {

class ActivePlayerHandView;
class Button;
class MeldAreaView;
class MidCardsView;

/// What a drag means at the table. The dragged cards turn green over a zone that takes them and red over one that
/// does not. A drop changes nothing itself: the cards go back, and the move is made as a tap would make it.
class DragAndDropTableHandler : public DragAndDropDisplayHandler {
public:
    enum class Type { discard, stock, singleCard, multiCard };

    static constexpr ColorTransform VALID_CAST{.redMultiplier = 0.4, .blueMultiplier = 0.4};
    static constexpr ColorTransform INVALID_CAST{.greenMultiplier = 0.4, .blueMultiplier = 0.4};

    static Ref<DragAndDropTableHandler> make(Type type, const Ref<ActivePlayerHandView>& playerHand);

    void dragStart(DragAndDrop& dnd) override;
    void dragMove(DragAndDrop& dnd) override;
    void enterZone(DragAndDrop& dnd) override;
    void exitZone(DragAndDrop& dnd) override;

    // The zones of the table that is shown.
    static MidCardsView& midCards();
    static Ref<Button> stockZone();
    static Ref<Button> discardZone();
    /// Null in a game without a knock.
    static Ref<Button> knockZone();
    static Ref<MeldAreaView> tableZone();
    /// The container of the meld views.
    static Ref<Container> meldsZone();
    /// The tile stand, which counts in every deck style.
    static Ref<DisplayObject> playerZone();
};

} // namespace kestrova
