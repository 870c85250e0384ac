#pragma once

#include "common/communication/Row.h"
#include "platform/Ref.h"

namespace kestrova {

class MidCardsModel;
class MidCardsView;
class Window;

/// The stock and the discard pile, and the one place where the user's moves leave the client. A command that closes
/// the staged moves is preceded by them.
class MidCardsController {
public:
    explicit MidCardsController(Ref<MidCardsModel> midCards) : model(std::move(midCards)) {}

    void addCardsToDiscard(std::string_view cards);
    /// In Oklahoma the first of the cards decides it.
    void setKnockThreshold(std::string_view cards);

    bool canDiscard() const;
    bool canDraw() const;
    bool canPickup() const;
    void drawCard();
    // Each is false when the move was refused, or could not be made yet.
    bool pickupOrDiscard();
    bool knock();

    void sendDiscardCommand();
    void sendDoneCommand();
    void sendBurracoGetSideStockCommand();
    void sendCanastaValidatePickupCommand();
    /// Sends "BA" with the table's id, the command and its arguments.
    static void sendMove(int command, std::initializer_list<Field> arguments = {});
    /// A draw, a pickup or Gin's pass: the one move that opens a turn. Sends nothing while one is out, since the
    /// server would take a second card for it. False when nothing was sent.
    bool sendOpening(int command, std::initializer_list<Field> arguments = {});

    /// From sending the turn's moves until the server has played them back, the hand and the melds belong to the
    /// server: a move staged or undone meanwhile would lose or double cards.
    bool turnHeld() const { return _turnHeld; }
    void holdTurn();
    /// Also when a move's echo has been played, a turn starts or the table goes: the opening move is no longer out.
    void releaseTurn() { _turnHeld = _openingSent = false; }
    /// Ends the drag, and closes the question or the options, with which the user was about to move.
    void abandonMove();

    Ref<MidCardsModel> model;
    std::weak_ptr<MidCardsView> view;

private:
    bool pickup();
    bool discard();
    void askBeforeDiscard(const char* question);
    bool discardButtonEnabled() const;
    void enableDiscardButton(bool enabled) const;

    void sendSwitches() const;
    void sendAdds() const;
    void sendMelds() const;
    void sendClosing(int command, std::initializer_list<Field> arguments = {});

    bool _turnHeld = false;
    bool _openingSent = false;
    std::weak_ptr<Window> _question;
};

} // namespace kestrova
