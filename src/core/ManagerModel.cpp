/*
 * Creates the client's models once, as constant references that are never replaced.
 */
#include "core/ManagerModel.h"

#include "common/utils/TextMap.h"
#include "models/ActivePlayerModel.h"
#include "models/AssetsModel.h"
#include "models/DailyBonusModel.h"
#include "models/LobbyModel.h"
#include "models/MeldAreaModel.h"
#include "models/MidCardsModel.h"
#include "models/ResultTableModel.h"
#include "models/TableModel.h"

namespace kestrova {

// Members are initialised in the header's order, whatever the order here: `tableModel` must stay
// declared above `midCardsModel`, which is built from it.
ManagerModel::ManagerModel()
    : assetsModel(make<AssetsModel>()), lobbyModel(make<LobbyModel>()), tableModel(make<TableModel>()),
      midCardsModel(make<MidCardsModel>(tableModel)), meldAraeModel(make<MeldAreaModel>()),
      resultTableModel(make<ResultTableModel>()), activePlayerModel(make<ActivePlayerModel>()),
      dailyBonusModel(make<DailyBonusModel>()), textMap(make<TextMap>()) {}

} // namespace kestrova
