#pragma once

#include "common/commands/CommandsHandler.h"
#include "common/communication/CommunicationManager.h"
#include "controllers/ServerEntry.h"

#include <deque>

namespace kestrova {

class Window;

enum class ChannelType { lobby, table };

/// One server channel. It connects, greets, retries and keeps the session alive, and runs what it receives one
/// message at a time: while a handler holds the busy mark, later messages wait. After each handler an event named
/// by the message's code is raised on the global dispatcher.
class ComController final : private ICommunicationHandler {
public:
    ComController(ChannelType type, std::string_view cipherKey);
    ~ComController() override;

    /// Appends to the list of servers.
    void setServerMap(const std::vector<ServerEntry>& servers);
    const std::vector<ServerEntry>& serversList() const { return _serversList; }
    /// Connects to the server at `currentServerIndex`, if there is one.
    void connectToServer();
    void redirectToAnotherServer(int serverId);
    /// Closes the connection and gives up any retry; nothing reconnects.
    void closeConnection();

    /// Whether the server has answered the greeting.
    bool isConnected() const { return _isConnected; }
    void handleLobbyServerConnected() { markGreeted(); }
    void handleTableServerConnected() { markGreeted(); }
    void startPingInterval();

    /// Without a connection the message is lost.
    void send(const Message& message) { _communicationManager.send(message); }
    /// Sends with the user's login token.
    void send(std::string code, Row params = {});

    /// The busy mark, which `BusyMark` holds for a scope or an animation. Clearing it runs the next waiting message.
    bool COMMAND_IN_PROCESS() const { return _commandInProcess; }
    void setCOMMAND_IN_PROCESS(bool inProcess);
    /// Drops the waiting messages and clears the mark; the `BusyMark`s made so far no longer count.
    void resetQueue();

    CommandsHandler cmdHandler;
    std::size_t currentServerIndex = 0;

private:
    friend class BusyMark;

    void handleConnected() override;
    void handleMessage(const Message& message) override;
    void handleError(const std::string& reason) override;
    void handleDisconnect() override;

    void markGreeted();
    void reConnect();
    void ping();
    void closeReconnectWindow();

    void fifo();
    void runNext();
    void execute(const Message& message);

    const ChannelType _type;
    CommunicationManager _communicationManager;
    std::vector<ServerEntry> _serversList;
    bool _isConnected = false;
    /// The server has closed this channel at least once.
    bool _disconnect = false;
    std::size_t _numberOfTotalRetries = 0;
    Handle _delay;
    Ref<Window> _reconnectWindow;
    Handle _pingInterval;
    /// On the timers' clock, which a change of the device's date does not move.
    const Millis _lastPlayTime;

    std::deque<Message> _commandArray;
    bool _commandInProcess = false;
    /// What a `BusyMark` reaches the channel through; replacing it cuts off the marks made so far.
    Ref<ComController*> _markAnchor = std::make_shared<ComController*>(this);
    std::size_t _messagesStarted = 0;
    int _nesting = 0;
    int _postponedSteps = 0;
};

} // namespace kestrova
