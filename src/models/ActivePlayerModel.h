#pragma once

#include "models/HandModel.h"
#include "models/PlayerModel.h"

#include <limits>

namespace kestrova {

/// The user: one object is the account in the lobby and the player at the table.
class ActivePlayerModel : public PlayerModel {
public:
    /// Not a number until the login reply tells it.
    double balance() const { return _balance; }
    /// A balance as the server tells it. Raises `PLAYER_DATA_UPDATE` with the `double`.
    void setBalance(double balance);
    /// Adds to the balance without replacing it, so that what was worked out from the balance before still holds.
    /// Raises `PLAYER_DATA_UPDATE` with the `double`.
    void addToBalance(double amount);
    /// Goes up with every `setBalance`: a sum worked out from one balance must not be added to its successor.
    unsigned balanceVersion() const { return _balanceVersion; }

    int freerollMeterBalance() const { return _freerollMeterBalance; }
    /// Raises `PLAYER_DATA_UPDATE` without a value.
    void setFreerollMeterBalance(int balance);

    /// The codes of what the user took from the discard pile in this turn, the top card last.
    const std::string& pickedUpCard() const { return _pickedUpCard; }
    /// Raises `PICKUP_CARD_UPDATE` with the `std::string`.
    void setPickedUpCard(std::string codes);

    /// The user has taken this turn's card, and may now meld and discard.
    bool drawOrPickupInitiated() const { return _drawOrPickupInitiated; }
    /// Raises `DRAW_PICKUP_INITIATED` with the `bool`.
    void setDrawOrPickupInitiated(bool initiated);

    /// `PASS_PICKUP_ALLOWED`, `DRAW_ALLOWED` or `DRAW_PICKUP_ALLOWED`.
    int passStatus() const { return _passStatus; }
    /// Raises `PLAYER_PASS_STATUS_CHANGED` with the `int`; blockable.
    void setPassStatus(int status);

    // Who logs in.
    std::string firstName;
    std::string lastName;
    std::string email;
    std::string birthday;
    std::string accessToken;
    std::string pData;
    std::string bonusCode;
    std::string queryString;
    int friendsNum = 0;

    // The session.
    std::string loginToken;
    int ukey = 0;
    bool loginReceived = false;
    bool newUser = false;
    bool hadFirstRun = false;
    int numSessions = 0;

    // Progress.
    int level = 0;
    int xp = 0;
    int levelXp = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int activeGiftID = 0;

    // The extended account. A first-deposit date of -1 means never.
    int firstDepositDate = 0;
    int lastDepositDate = 0;
    int registrationDate = 0;
    int firstDepositAmount = 0;
    int lastDepositAmount = 0;
    int maxDepositAmount = 0;
    int totalDepositAmount = 0;
    int averageDepositAmount = 0;
    int vip_id = 0;
    std::string country;
    /// 1 has never deposited, 2 has.
    int userStatus = 0;

    // Games since start-up.
    int numGames = 0;
    int numWin = 0;
    int numLose = 0;
    int numWinInRow = 0;
    int numLoseInRow = 0;

    // The round.
    Ref<HandModel> hand = make<HandModel>();
    bool pickupInitiated = false;
    bool sideStockTaken = false;
    /// The codes of the cards that replace the red threes of a Canasta deal.
    std::string redThreeReplacments;

private:
    double _balance = std::numeric_limits<double>::quiet_NaN();
    unsigned _balanceVersion = 0;
    int _freerollMeterBalance = 0;
    std::string _pickedUpCard;
    bool _drawOrPickupInitiated = false;
    int _passStatus = Consts::DRAW_PICKUP_ALLOWED;
};

} // namespace kestrova
