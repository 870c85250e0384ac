#pragma once

#include "common/commands/ICommand.h"

#include <map>
#include <memory>

namespace kestrova {

/// The handlers of one channel, by message code.
class CommandsHandler {
public:
    /// Replaces any earlier handler of the code.
    void registerCommand(const std::string& code, std::unique_ptr<ICommand> handler);
    /// Runs the handler of the message's code, if there is one.
    void executeCommand(const Message& message);

private:
    std::map<std::string, std::unique_ptr<ICommand>> _commandsMap;
};

} // namespace kestrova
