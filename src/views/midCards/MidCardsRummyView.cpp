/*
 * Chooses between the tile and the card picture of the piles; MidCardsView does the rest.
 */
#include "views/midCards/MidCardsRummyView.h"

#include "models/AssetsModel.h"
#include "views/table/TableFacts.h"

namespace kestrova {

Ref<Clip> MidCardsRummyView::addAsset() const {
    return (TableFacts::tilesInUse() ? AssetsModel::TilesMidCards51_mc : AssetsModel::MidCards51_mc).create();
}

} // namespace kestrova
