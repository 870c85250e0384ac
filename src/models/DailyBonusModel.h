#pragma once

#include "common/Consts.h"
#include "common/models/ModelBase.h"

namespace kestrova {

/// The daily bonus that the login reply announced.
class DailyBonusModel : public ModelBase {
public:
    // The three parts of `bonusAmount`, as reals, which no figure from the server can overflow.
    double friendsPart() const { return static_cast<double>(friendsCount) * friendValue; }
    double daysPart() const { return static_cast<double>(daysCount) * dayValue; }
    double basePrize() const { return bonusAmount - friendsPart() - daysPart(); }

    /// 0 when no bonus is due.
    int bonusAmount = 0;
    int friendsCount = 0;
    int friendValue = 0;
    /// Consecutive days of play.
    int daysCount = 0;
    int dayValue = 0;
    /// The user has collected it in this run.
    bool bonusAwarded = false;
    /// The balance shown already holds the bonus: the server has told the balance again since the login.
    bool inBalance = false;
    /// Picks the wheel's prizes.
    int type = Consts::DAILY_BONUS_ID;
};

} // namespace kestrova
