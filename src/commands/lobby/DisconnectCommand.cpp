/*
 * Ends the lobby session at the server's word: open messages, the lobby connection and the table
 * all go before the final alert gives the reason, so the alert is not swept away with the older
 * messages.
 */
#include "commands/lobby/DisconnectCommand.h"

#include "controllers/ComController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerView.h"
#include "views/windows/MessageWindow.h"
#include "views/windows/MessageWindowsManager.h"

namespace kestrova {
namespace {

enum class Param { reason };
enum class Reason { duplicateLogin = 1, barred };

void showFinalAlert(const char* key) {
    MessageWindow::openFinal(Consts::MESSAGE_WINDOW_TYPE_ALERT, key);
}

} // namespace

void DisconnectCommand::execute(const Message& message) {
    Manager::V().messageWindowsManager->removeAllMessages();
    Manager::C().lobbyComController->closeConnection();
    Manager::killTable(true);
    // Reason 1 shows duplicateLogin_txt and 2 banLogin_txt; with another number the session ends
    // without an alert.
    switch (Reason{message.integer(Param::reason)}) {
    case Reason::duplicateLogin: return showFinalAlert("duplicateLogin_txt");
    case Reason::barred: return showFinalAlert("banLogin_txt");
    }
}

} // namespace kestrova
