/*
 * Puts the new language into the model first and loads its text file afterwards. A successful load
 * announces the texts, stores the choice on the device, updates the settings icon and closes the
 * progress window; a failed one puts the former language back and just closes the window. Both
 * outcomes share `_progeressWindow`.
 */
#include "controllers/LangController.h"

#include "controllers/SharedObjectController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/LobbyModel.h"
#include "platform/display/Stage.h"
#include "views/lobby/SettingsView.h"
#include "views/windows/MessageWindow.h"

namespace kestrova {

void LangController::chnageLang(const std::string& lang) {
    std::string& langId = Manager::M().lobbyModel->langId;
    if (lang == langId)
        return;
    // `langId` already holds the new language when the load starts. `std::exchange` hands the old
    // one to this callback, which needs it to restore the model.
    const auto giveUp = [this, former = std::exchange(langId, lang)] {
        Manager::M().lobbyModel->langId = former;
        closeProgressWindow();
    };
    closeProgressWindow();
    _progeressWindow = Window::open<MessageWindow>(Consts::MESSAGE_WINDOW_TYPE_CHANGE_LANG, "changeLang_txt");
    Manager::M().textMap->load(
        Manager::getBasePath() + TextMap::fileOf(lang), [this] { onXmlLoadComplete(); }, giveUp);
}

void LangController::announceTexts() {
    Manager::M().textMapLoaded = true;
    Manager::stage().retranslate();
    Manager::dispatcher().dispatchEvent(Event{Consts::TEXT_MAP_UPDATE});
}

void LangController::onXmlLoadComplete() {
    announceTexts();
    Manager::C().sharedObjectController->saveParam("userLang", Manager::M().lobbyModel->langId, StoreScope::device);
    Manager::V().settingsView->setLangIcon();
    closeProgressWindow();
}

void LangController::closeProgressWindow() {
    if (const Ref<Window> window = std::exchange(_progeressWindow, nullptr))
        window->closeWindow();
}

} // namespace kestrova
