#pragma once

#include "models/EventBlock.h"
#include "platform/Ref.h"

namespace kestrova {

class ActivePlayerModel;
class AssetsModel;
class DailyBonusModel;
class LobbyModel;
class MeldAreaModel;
class MidCardsModel;
class ResultTableModel;
class TableModel;
class TextMap;

/// The models that live as long as the client.
class ManagerModel {
public:
    ManagerModel();

    const Ref<AssetsModel> assetsModel;
    const Ref<LobbyModel> lobbyModel;
    const Ref<TableModel> tableModel;
    const Ref<MidCardsModel> midCardsModel;
    const Ref<MeldAreaModel> meldAraeModel;
    const Ref<ResultTableModel> resultTableModel;
    const Ref<ActivePlayerModel> activePlayerModel;
    const Ref<DailyBonusModel> dailyBonusModel;
    const Ref<TextMap> textMap;

    /// Whether a language file has been read.
    bool textMapLoaded = false;
    /// Set through an `EventBlock`, which cannot leave it set by mistake.
    static inline bool& BLOCK_EVENTS = EventBlock::BLOCK_EVENTS;
};

} // namespace kestrova
