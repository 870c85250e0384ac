#include "core/ManagerController.h"

#include "Main.h"
#include "controllers/AssetsController.h"
#include "controllers/ComController.h"
#include "controllers/LangController.h"
#include "controllers/LobbyController.h"
#include "controllers/SharedObjectController.h"
#include "controllers/SoundController.h"
#include "controllers/StartupController.h"
#include "commands/thirdParty/IThirdPartyCommands.h"
#include "commands/thirdParty/IThirdPartyStore.h"
#include "controllers/AttributionController.h"
#include "controllers/promotion/PromotionManager.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/LobbyModel.h"

namespace kestrova {

ManagerController::ManagerController(ManagerModel& models) : _models(models) {
    const Platform& platform = Manager::MAIN().platform();
    sharedObjectController = std::make_unique<SharedObjectController>(platform.dataFolder, _models.activePlayerModel);
    lobbyController = std::make_unique<LobbyController>(_models.lobbyModel);
    assetsController = std::make_unique<AssetsController>(_models.assetsModel);
    lobbyComController = std::make_unique<ComController>(ChannelType::lobby, Manager::settings().cipherKey);
    tableComController = std::make_unique<ComController>(ChannelType::table, Manager::settings().cipherKey);
    langController = std::make_unique<LangController>();
    promotionManager = std::make_unique<PromotionManager>();
    startupController = std::make_unique<StartupController>();
    soundController = std::make_unique<SoundController>(platform.audio, _models.lobbyModel);
}

ManagerController::~ManagerController() = default;

} // namespace kestrova
