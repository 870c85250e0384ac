#pragma once

#include "common/models/ModelBase.h"

#include <map>

namespace kestrova {

/// One player's line of the result board. The figures are shown as the server wrote them.
struct ResultRow {
    std::string name;
    /// Card codes.
    std::string cardsLeft;
    std::string points;
    std::string total;
    std::string extUserId;
};

/// The result of the last round.
class ResultTableModel : public ModelBase {
public:
    /// The winner is first.
    std::vector<ResultRow> playerInfo;
    /// How each Burraco or Canasta score is made up, as received.
    std::vector<std::vector<std::string>> BurracoInfo;
    /// As received.
    std::vector<std::vector<std::string>> melds;
    /// By external user id.
    std::map<std::string, double> tournamentPayoutMap;
};

} // namespace kestrova
