/*
 * Keeps the table's melds and raises each event after the list has changed.
 */
#include "models/MeldAreaModel.h"

#include <algorithm>

namespace kestrova {

void MeldAreaModel::addMeld(Ref<MeldModel> meld) {
    melds.push_back(meld);
    update(Consts::ADD_MELD, std::move(meld));
}

void MeldAreaModel::removeMeld(Ref<MeldModel> meld) {
    // The match is by id, so a copy of a meld removes the one that lies here.
    const auto place = std::ranges::find(melds, meld->meldID, &MeldModel::meldID);
    if (place == melds.end())
        return;
    melds.erase(place);
    update(Consts::REMOVE_MELD, std::move(meld));
}

void MeldAreaModel::clearMelds() {
    melds.clear();
    update(Consts::CLEAR_MELDS);
}

void MeldAreaModel::clearTempMelds() {
    // Walks a copy of the list, because removeMeld erases from the original and would invalidate
    // its iterators.
    for (const auto& meld : Melds{melds})
        if (meld->isStaged())
            removeMeld(meld);
}

} // namespace kestrova
