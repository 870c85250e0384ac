/*
 * Makes the long-lived controllers, each with the model or platform part it works on, and chooses
 * the rules for the table's game. Construction runs while `Manager::C()` is still unusable, so it
 * takes the models from its argument and the platform and settings through `Manager::MAIN()`. The
 * rules come later, once the table model holds a game id, and are replaced as a whole at each
 * call.
 */
#include "core/ManagerController.h"

#include "Main.h"
#include "commands/thirdParty/IThirdPartyCommands.h"
#include "commands/thirdParty/IThirdPartyStore.h"
#include "controllers/AssetsController.h"
#include "controllers/AttributionController.h"
#include "controllers/ComController.h"
#include "controllers/DragAndDropTableController.h"
#include "controllers/LangController.h"
#include "controllers/LobbyController.h"
#include "controllers/MeldAreaController.h"
#include "controllers/MidCardsController.h"
#include "controllers/SharedObjectController.h"
#include "controllers/SoundController.h"
#include "controllers/StartupController.h"
#include "controllers/TableController.h"
#include "controllers/promotion/PromotionManager.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "gameEngine/GameLogicFactory.h"
#include "models/ActivePlayerModel.h"
#include "models/LobbyModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"

namespace kestrova {

ManagerController::ManagerController(ManagerModel& models) : _models(models) {
    const Platform& platform = Manager::MAIN().platform();
    sharedObjectController = std::make_unique<SharedObjectController>(platform.dataFolder, _models.activePlayerModel);
    lobbyController = std::make_unique<LobbyController>(_models.lobbyModel);
    tableController = std::make_unique<TableController>(_models.tableModel);
    dragAndDropTableController = std::make_unique<DragAndDropTableController>();
    assetsController = std::make_unique<AssetsController>(_models.assetsModel);
    // The two channels are of one class and share the key; only the type tells them apart.
    lobbyComController = std::make_unique<ComController>(ChannelType::lobby, Manager::settings().cipherKey);
    tableComController = std::make_unique<ComController>(ChannelType::table, Manager::settings().cipherKey);
    langController = std::make_unique<LangController>();
    promotionManager = std::make_unique<PromotionManager>();
    startupController = std::make_unique<StartupController>();
    soundController = std::make_unique<SoundController>(platform.audio, _models.lobbyModel);
    meldAreaController = std::make_unique<MeldAreaController>(_models.meldAraeModel);
    midCardsController = std::make_unique<MidCardsController>(_models.midCardsModel);
}

// Defaulted here because the header only declares the controller classes, and a `unique_ptr` needs
// the full class to delete its object. Members go in reverse order of declaration, so the store
// made first is the last to go.
ManagerController::~ManagerController() = default;

void ManagerController::setGameValidator() {
    // The seat is asked for at each use and not copied, so a later change of seat is seen. The
    // function holds `this`, so it must not be called once this object is gone.
    const RulesContext context{_models.tableModel, _models.meldAraeModel, _models.midCardsModel,
                               [this] { return tableController->userSeatId(); }};
    // Never the last table's rules: a game without its own has none.
    gameValidator = makeGameLogic(_models.tableModel->gameId, context);
}

} // namespace kestrova
