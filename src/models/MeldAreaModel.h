#pragma once

#include "models/AddRecord.h"
#include "models/MeldModel.h"

namespace kestrova {

/// The melds on the table, the moves that the user has staged in this turn, and the copies that an undo restores.
/// Its changes are never blocked.
class MeldAreaModel : public ModelBase {
public:
    /// Raises `ADD_MELD` with the `Ref<MeldModel>`.
    void addMeld(Ref<MeldModel> meld);

    /// Takes out the first meld with the given one's id, if there is one. Raises `REMOVE_MELD` with the given
    /// `Ref<MeldModel>`.
    void removeMeld(Ref<MeldModel> meld);

    /// Raises `CLEAR_MELDS`, without a value.
    void clearMelds();

    /// Removes the staged melds one by one.
    void clearTempMelds();

    Ref<MeldModel> getMeldById(int id) const { return findMeld(melds, id); }

    /// The server's melds and the staged ones, in the order in which they came.
    Melds melds;
    /// `melds` as an undo restores them.
    Melds tempMelds;
    /// The melds as they lay at a knock, with what has been laid off on them since.
    Melds orignalGinMelds;
    /// `orignalGinMelds` as an undo restores them.
    Melds tempOrignalGinMelds;
    /// This turn's adds to the server's melds.
    std::vector<AddRecord> tempAdds;
    std::vector<AddRecord> tempSwitches;
};

} // namespace kestrova
