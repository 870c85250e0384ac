/*
 * Takes the lobby connection past its greeting: the channel handles the answer first, and only
 * then does the startup go on, both under one BusyMark.
 */
#include "commands/lobby/LobbyServerConnectCommand.h"

#include "controllers/BusyMark.h"
#include "controllers/StartupController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"

namespace kestrova {

void LobbyServerConnectCommand::execute(const Message& /*message*/) {
    ComController& channel = *Manager::C().lobbyComController;
    const BusyMark busy{channel};
    channel.handleLobbyServerConnected();
    Manager::C().startupController->onLobbyGreeted();
}

} // namespace kestrova
