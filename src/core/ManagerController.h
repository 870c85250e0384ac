#pragma once

#include "platform/Ref.h"

namespace kestrova {

class AssetsController;
class AttributionController;
class ComController;
class DragAndDropTableController;
class GameLogic;
class IThirdPartyCommands;
class IThirdPartyStore;
class LangController;
class LobbyController;
class ManagerModel;
class MeldAreaController;
class MidCardsController;
class PromotionManager;
class SharedObjectController;
class SoundController;
class StartupController;
class TableController;

/// The controllers that live as long as the client, in the order in which they are made.
class ManagerController {
public:
    explicit ManagerController(ManagerModel& models);
    ~ManagerController();

    /// Makes new rules for the table's game; a game that the client does not know leaves those that it has.
    void setGameValidator();

    std::unique_ptr<SharedObjectController> sharedObjectController;
    std::unique_ptr<LobbyController> lobbyController;
    std::unique_ptr<TableController> tableController;
    std::unique_ptr<DragAndDropTableController> dragAndDropTableController;
    std::unique_ptr<AssetsController> assetsController;
    std::unique_ptr<ComController> lobbyComController;
    std::unique_ptr<ComController> tableComController;
    std::unique_ptr<LangController> langController;
    std::unique_ptr<PromotionManager> promotionManager;
    std::unique_ptr<StartupController> startupController;
    std::unique_ptr<SoundController> soundController;
    std::unique_ptr<MeldAreaController> meldAreaController;
    std::unique_ptr<MidCardsController> midCardsController;
    /// Null until the first table.
    Ref<GameLogic> gameValidator;

    // Set by start-up; the store only once the first login reply is in.
    std::unique_ptr<IThirdPartyCommands> thirdPartyCommansController;
    std::unique_ptr<AttributionController> attributionController;
    std::unique_ptr<IThirdPartyStore> thirdPartyStoreController;

private:
    ManagerModel& _models;
};

} // namespace kestrova
