#pragma once

#include "platform/Ref.h"

namespace kestrova {

class AssetsController;
class AttributionController;
class ComController;
class IThirdPartyCommands;
class IThirdPartyStore;
class LangController;
class LobbyController;
class ManagerModel;
class PromotionManager;
class SharedObjectController;
class SoundController;
class StartupController;

/// The controllers that live as long as the client, in the order in which they are made.
class ManagerController {
public:
    explicit ManagerController(ManagerModel& models);
    ~ManagerController();

    std::unique_ptr<SharedObjectController> sharedObjectController;
    std::unique_ptr<LobbyController> lobbyController;
    std::unique_ptr<AssetsController> assetsController;
    std::unique_ptr<ComController> lobbyComController;
    std::unique_ptr<ComController> tableComController;
    std::unique_ptr<LangController> langController;
    std::unique_ptr<PromotionManager> promotionManager;
    std::unique_ptr<StartupController> startupController;
    std::unique_ptr<SoundController> soundController;

    // Set by start-up; the store only once the first login reply is in.
    std::unique_ptr<IThirdPartyCommands> thirdPartyCommansController;
    std::unique_ptr<AttributionController> attributionController;
    std::unique_ptr<IThirdPartyStore> thirdPartyStoreController;

private:
    ManagerModel& _models;
};

} // namespace kestrova
