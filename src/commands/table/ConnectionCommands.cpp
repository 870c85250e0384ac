/*
 * Once the table server has answered, passes this to the table's connection controller and then
 * asks to join the table.
 */
#include "commands/table/ConnectionCommands.h"

#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"

namespace kestrova {

void TableServerConnectCommand::apply(const Message& /*message*/, BusyMark& /*busy*/) {
    Manager::C().tableComController->handleTableServerConnected();
    table().sendConnectToTable();
}

} // namespace kestrova
