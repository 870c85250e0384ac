#pragma once

#include "controllers/ComController.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/MeldAreaModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"
#include "support/TestTable.h"
#include "views/components/CardView.h"
#include "views/meldArea/MeldView.h"

#include <gmock/gmock.h>

namespace kestrova {

using namespace Consts;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A test that is itself the client at the table.
struct TableFixture : testing::Test, TestTable {
    static TableModel& tableModel() { return *Manager::M().tableModel; }
    static MidCardsModel& midCards() { return *Manager::M().midCardsModel; }
    static bool queueHeld() { return Manager::C().tableComController->COMMAND_IN_PROCESS(); }

    /// Leaves the table that is shown, for a test that visits one for each of its cases.
    void enterNext(const TableSnapshot& snapshot) {
        if (std::exchange(_entered, true))
            Manager::killTable();
        enter(snapshot);
    }

private:
    bool _entered = false;
};

} // namespace kestrova
