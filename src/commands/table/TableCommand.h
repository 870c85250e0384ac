#pragma once

#include "common/commands/ICommand.h"
#include "controllers/BusyMark.h"

namespace kestrova {

class ActivePlayerModel;
class TableController;
class TableModel;

/// Base of the table channel's handlers. It holds the channel's queue while a message is applied, and skips a message
/// that arrives while no table is shown.
class TableCommand : public ICommand {
public:
    void execute(const Message& message) final;

protected:
    /// The queue goes on when `busy` is released: on return, unless the handler has taken it for an animation.
    virtual void apply(const Message& message, BusyMark& busy) = 0;

    static TableController& table();
    static TableModel& tableModel();
    /// The user's account, which is also the user's player whenever there is one.
    static ActivePlayerModel& user();
};

} // namespace kestrova
