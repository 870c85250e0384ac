#pragma once

#include "platform/Ref.h"

namespace kestrova {

class MeldAreaModel;
class MidCardsModel;
class TableModel;

/// Where the rules read the table. They keep no copy of it.
struct RulesContext {
    Ref<const TableModel> table;
    Ref<MeldAreaModel> meldArea;
    Ref<const MidCardsModel> midCards;
    /// The server's number of the user's seat.
    std::function<int()> userSeat;
};

} // namespace kestrova
