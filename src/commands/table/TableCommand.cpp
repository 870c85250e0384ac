/*
 * Wraps each table message in a hold on the queue and gives the handlers short ways to the shared
 * models and controller.
 */
#include "commands/table/TableCommand.h"

#include "commands/table/ServerInput.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"

namespace kestrova {

void TableCommand::execute(const Message& message) {
    // Made before the check, so a skipped message also releases the queue when this local goes.
    BusyMark busy{*Manager::C().tableComController};
    if (table().tableShown())
        apply(message, busy);
    else
        ServerInput::traceSkipped(message.code(), "no table is shown");
}

TableController& TableCommand::table() {
    return *Manager::C().tableController;
}

TableModel& TableCommand::tableModel() {
    return *Manager::M().tableModel;
}

ActivePlayerModel& TableCommand::user() {
    return *Manager::M().activePlayerModel;
}

} // namespace kestrova
