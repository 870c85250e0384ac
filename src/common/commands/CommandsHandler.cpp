/*
 * Looks up a handler by the message's code and runs it; a message whose code has none is traced
 * and dropped, so handlers have to be registered before their messages arrive.
 */
#include "common/commands/CommandsHandler.h"

#include "common/utils/KSTrace.h"

namespace kestrova {

void CommandsHandler::registerCommand(const std::string& code, std::unique_ptr<ICommand> handler) {
    _commandsMap[code] = std::move(handler);
}

void CommandsHandler::executeCommand(const Message& message) {
    if (const auto found = _commandsMap.find(message.code()); found != _commandsMap.end())
        found->second->execute(message);
    else
        KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "no handler", message.code());
}

} // namespace kestrova
