#pragma once

#include "common/utils/events/ChangeEvent.h"
#include "common/views/ViewBase.h"

namespace kestrova {

class CardModel;
class MidCardsController;
class MidCardsModel;

/// The stock and the discard pile with their buttons. A change of deck style replaces the clip and all its children.
class MidCardsView : public ViewBase {
public:
    MidCardsView(Ref<MidCardsModel> midCards, MidCardsController& controller);
    void onCreated() override;

    /// Switches on the buttons that the user may press now, and the others off.
    void enableButtons();
    /// Makes the buttons deaf to taps; they keep their look.
    void disableButtons();

    Ref<Clip> mc;
    Ref<Button> stoke_btn;
    Ref<Button> discard_btn;
    Ref<Container> stockPlaceHolder;
    /// Holds the card views of the pile, the top card last.
    Ref<Container> discardCardPlaceHolder;

protected:
    /// The clip for the current deck style.
    virtual Ref<Clip> addAsset() const = 0;
    virtual void linkAssets();
    /// Makes the clip show what the models hold.
    virtual void redraw();
    virtual void writeViewText() {}
    virtual void addCardToDiscard(const Ref<CardModel>& card);
    /// Sets each button for the turn, which may be another player's.
    virtual void setButtons(bool usersTurn);
    void onRemoved() override;

    /// A button that is on can be touched and hears taps again; one that is off takes no touch.
    void switchButton(Button& button, bool on);

    const Ref<MidCardsModel> _model;
    MidCardsController& _ctrl;
    /// The subscriptions on the children of the current clip.
    ListenerGroup _clipListeners;

private:
    void buildClip();
    void onStokeButtonClick();
    void onDiscardButtonClick();
    void switchMidCardsAsset();
    void handleSetupMessage();
    void showPile();
    void onCardAddedToDiscard(const ChangeEvent& event);
    void removeCardFromDiscard();
};

} // namespace kestrova
