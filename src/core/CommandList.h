#pragma once

namespace kestrova {

class CommandsHandler;
enum class ChannelType;

/// Which class handles which message code, on each of the two channels.
namespace CommandList {

void registerAllCommands(CommandsHandler& cmdHandler, ChannelType type);

} // namespace CommandList
} // namespace kestrova
