#pragma once

#include "controllers/CashierController.h"

#include <string>

namespace kestrova {

class LobbyView;
class Window;

/// What a way to a table asks for. The game is the one chosen in the lobby.
struct SeatChoice {
    /// The category of every table outside the promotion rooms.
    static constexpr char DEFAULT_CATEGORY[] = "D";

    std::string type;
    std::string gameType;
    int stake = 0;
    std::string category = DEFAULT_CATEGORY;
};

/// Sends the lobby's requests, runs the search for a seat and opens the cashier.
class LobbyController {
public:
    explicit LobbyController(Ref<LobbyModel> model) : _model(std::move(model)) {}

    void sendGetRooms();
    void sendGetTables();
    /// Shows the model's rooms.
    void addRooms();

    /// Writes the choice into the model and sends it.
    void findSeat(const SeatChoice& choice);
    /// Asks for the seat that the model describes, unless the rooms are being swiped.
    void sendFindTable();
    /// Closes the searching window, or the alert that has taken its place.
    void closeSearchingWindow();

    void onBuyChipsButtonClicked() { _cashier.open(); }
    /// Leaves the table for the cashier.
    void handleInsufficientFunds();

    std::weak_ptr<LobbyView> view;
    /// The strip of rooms is moving under a swipe, so a release over a cover is no tap.
    bool swipeFlag = false;
    /// The next "AA" answers the user's own request.
    bool userInitiatedBackToTableMessage = false;

private:
    void openFindSeatErrorMessage();

    const Ref<LobbyModel> _model;
    std::weak_ptr<Window> _searchingWindow;
    CashierController _cashier{_model};
};

} // namespace kestrova
