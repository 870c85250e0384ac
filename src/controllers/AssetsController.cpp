/*
 * Loads the skin package and starts what depends on it. Download progress goes to the model; the
 * finished bytes become the skin, after which the sounds are prepared and the views initialised.
 * The caller's callback runs next and the global event comes last. A failed download and a
 * ClipError both end in onFailure.
 */
#include "controllers/AssetsController.h"

#include "common/Consts.h"
#include "common/utils/KSTrace.h"
#include "controllers/SoundController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/AssetsModel.h"
#include "models/LobbyModel.h"
#include "platform/display/package/ClipPackage.h"
#include "platform/storage/AppFiles.h"

namespace kestrova {

void AssetsController::load(Callback callback, Callback onError) {
    _callback = std::move(callback);
    _onError = std::move(onError);
    const auto onProgress = [this](std::size_t loaded, std::size_t total) {
        _model->bytesTotal = static_cast<double>(total);
        _model->setBytesLoaded(static_cast<double>(loaded));
    };
    // The cache id is part of the address, so a new id requests a different URL.
    _loading = AppFiles::current().load(_model->getUrl() + "?ver=" + Manager::M().lobbyModel->cacheId,
                                        {.onComplete = [this](const std::string& bytes) { onComplete(bytes); },
                                         .onError = [this](const std::string& reason) { onFailure(reason); },
                                         .onProgress = onProgress});
    _model->loading = true;
}

void AssetsController::onComplete(const std::string& bytes) {
    try {
        // If building the package throws, setSkin is not reached and the previous skin stays in
        // place.
        AssetsModel::setSkin(make<ClipPackage>(bytes, ClipPackage::Origin::application));
        _model->loading = false;
        Manager::C().soundController->prepareSounds();
        Manager::V().initComponents();
    } catch (const ClipError& error) {
        return onFailure(error.what());
    }
    // The callback is taken out of the member before it runs, so it is released afterwards and can
    // itself start another load with a new callback.
    if (const Callback callback = std::exchange(_callback, {}))
        callback();
    Manager::dispatcher().dispatchEvent(Event{Consts::GRAPHICS_LOADED_EVENT});
}

void AssetsController::onFailure(const std::string& reason) {
    KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "cannot load", _model->getUrl(), reason);
    if (_onError)
        _onError();
}

} // namespace kestrova
