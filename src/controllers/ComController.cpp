/*
 * Keeps one connection to a server going and feeds what arrives through a queue. A new connection
 * is greeted with C1; a failed one is retried after a delay, and one that the server closes is
 * retried at once. Received messages, and each change of the busy mark, lead to fifo, which starts
 * the oldest waiting message if the mark is clear. The server list has to be filled before
 * connecting, since connectToServer does nothing without an entry at the current index.
 */
#include "controllers/ComController.h"

#include "common/communication/security/BlowfishEncryptor.h"
#include "common/utils/KSTrace.h"
#include "controllers/StartupController.h"
#include "core/CommandList.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/LobbyModel.h"
#include "models/TableModel.h"
#include "platform/events/EventLoop.h"
#include "views/windows/MessageWindow.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr Millis CONNECT_TIMEOUT = 10s;
constexpr std::size_t RETRIES_PER_SERVER = 36;
constexpr std::size_t RETRIES_PER_DELAY_STEP = 4;
constexpr Millis DELAY_STEP = 250ms;
constexpr Millis PING_PERIOD = 5min;
constexpr Millis SESSION_LENGTH = 1h;
/// How many handlers may run inside each other. A longer chain unwinds and goes on from its start.
constexpr int MAX_NESTING = 64;

} // namespace

ComController::ComController(ChannelType type, std::string_view cipherKey)
    : _type(type), _communicationManager(*this, std::make_unique<BlowfishEncryptor>(cipherKey)),
      _lastPlayTime(Clock::current().now()) {
    _communicationManager.socket().connectTimeout = CONNECT_TIMEOUT;
    CommandList::registerAllCommands(cmdHandler, type);
}

ComController::~ComController() {
    // A handler may still hold a mark, whose release must not start another handler now.
    _markAnchor.reset();
}

void ComController::setServerMap(const std::vector<ServerEntry>& servers) {
    _serversList.insert(_serversList.end(), servers.begin(), servers.end());
}

void ComController::connectToServer() {
    if (currentServerIndex < _serversList.size())
        _communicationManager.connect(_serversList[currentServerIndex].host, _serversList[currentServerIndex].port);
}

// An unknown id falls back to the first server. Closing first also cancels a waiting retry, which
// would otherwise connect once more later.
void ComController::redirectToAnotherServer(int serverId) {
    closeConnection();
    const auto server = std::ranges::find(_serversList, serverId, &ServerEntry::id);
    currentServerIndex = server == _serversList.end() ? 0 : static_cast<std::size_t>(server - _serversList.begin());
    connectToServer();
}

void ComController::closeConnection() {
    _pingInterval.cancel();
    _delay.cancel();
    _communicationManager.disconnect();
}

void ComController::send(std::string code, Row params) {
    send(Message{std::move(code), Manager::M().activePlayerModel->loginToken, std::move(params)});
}

void ComController::handleConnected() {
    closeReconnectWindow();
    const LobbyModel& lobby = *Manager::M().lobbyModel;
    if (_type == ChannelType::lobby)
        send("C1", {lobby.langId, lobby.lobbyVersion, "", "", lobby.skinId});
    else
        send("C1", {lobby.langId, lobby.lobbyVersion});
}

void ComController::markGreeted() {
    _isConnected = true;
    // The count starts afresh here and not in handleConnected, so a server that accepts
    // connections but leaves the greeting unanswered still uses up the retries.
    _numberOfTotalRetries = 0;
}

void ComController::handleError(const std::string& reason) {
    KSTrace::trace(this, KSTrace::COMMUNICATION_LOG_GORUP_ID, "connection error", reason);
    _isConnected = false;
    // With two servers the limit is 72: that many failures are retried, and the next one ends in
    // the final message. An empty list gives a limit of 0 and returns here, before the remainder
    // by its size is taken below.
    if (_numberOfTotalRetries >= RETRIES_PER_SERVER * _serversList.size()) {
        closeReconnectWindow();
        MessageWindow::openFinal(Consts::MESSAGE_WINDOW_TYPE_ERROR,
                                 _disconnect ? "disconnectFromServer_txt" : "cantConnectToServer_txt");
        return;
    }

    // Integer division makes the wait grow in steps: retries 1 to 3 wait for nothing, 4 to 7 for
    // 250 ms, 8 to 11 for 500 ms.
    const std::size_t delaySteps = ++_numberOfTotalRetries / RETRIES_PER_DELAY_STEP;
    if (_type == ChannelType::lobby)
        currentServerIndex = (currentServerIndex + 1) % _serversList.size();
    // An error during the wait still counts and may move the index on, but does not start a second
    // timer.
    if (!_delay.active())
        _delay = after(delaySteps * DELAY_STEP, [this] { reConnect(); });
}

void ComController::handleDisconnect() {
    KSTrace::trace(this, KSTrace::COMMUNICATION_LOG_GORUP_ID, "closed by the server");
    _isConnected = false;
    _disconnect = true;
    _reconnectWindow = MessageWindow::openEnding(Consts::MESSAGE_WINDOW_TYPE_RECONNECT, "disconnectFromServer_txt");
    reConnect();
}

void ComController::reConnect() {
    // A table channel prefers the address in the table model to its own server list.
    const TableModel& table = *Manager::M().tableModel;
    if (_type == ChannelType::table && !table.host.empty())
        _communicationManager.connect(table.host, table.port);
    else
        connectToServer();
}

void ComController::closeReconnectWindow() {
    // The member is emptied before the window closes, so a further call finds nothing to close.
    if (const Ref<Window> window = std::exchange(_reconnectWindow, nullptr))
        window->closeWindow();
}

void ComController::startPingInterval() {
    if (!_pingInterval.active())
        _pingInterval = every(PING_PERIOD, [this] { ping(); });
}

void ComController::ping() {
    // The start time is taken once, in the constructor. A ping exactly an hour after it still goes
    // out; the first one later than that ends the session.
    if (Clock::current().now() - _lastPlayTime <= SESSION_LENGTH)
        return send(Message{"XX"});
    closeConnection();
    MessageWindow::openFinal(Consts::MESSAGE_WINDOW_TYPE_ALERT, "invalidLoginToken_txt");
}

void ComController::handleMessage(const Message& message) {
    KSTrace::trace(this, KSTrace::COMMUNICATION_LOG_GORUP_ID, "received", message.describe());
    _commandArray.push_back(message);
    fifo();
}

void ComController::setCOMMAND_IN_PROCESS(bool inProcess) {
    _commandInProcess = inProcess;
    fifo();
}

void ComController::resetQueue() {
    // The old anchor dies here, so a mark made earlier can no longer clear the mark of a later
    // handler. The nesting depth is left alone, because a running handler may be the caller and
    // runNext still has to count it down.
    _markAnchor = std::make_shared<ComController*>(this);
    _commandArray.clear();
    _commandInProcess = false;
    _postponedSteps = 0;
}

/// One step of the queue: at most one message, and whatever its handler's release of the mark starts.
void ComController::fifo() {
    runNext();
    // Only the outermost call makes up for postponed steps. If 100 messages wait and each handler
    // takes and releases the mark, 64 run inside each other, the next step is postponed, the calls
    // unwind, and message 65 starts from here.
    for (; _nesting == 0 && _postponedSteps > 0; runNext())
        --_postponedSteps;
}

void ComController::runNext() {
    if (_commandInProcess || _commandArray.empty())
        return;
    if (_nesting == MAX_NESTING) {
        ++_postponedSteps;
        return;
    }
    // Taken out of the queue before it runs, since the handler may start the next message or empty
    // the queue.
    const Message message = std::move(_commandArray.front());
    _commandArray.pop_front();

    ++_nesting;
    execute(message);
    // Raised after a failed handler too. A message started inside the handler has already raised
    // its own event by now.
    EventLoop::call([&] { Manager::dispatcher().dispatchEvent(Event{message.code()}); });
    --_nesting;
}

/// A handler that fails costs its own message and leaves nothing locked.
void ComController::execute(const Message& message) {
    // If message 5 has released the mark and so started message 6 before failing, the numbers
    // differ and the mark stays as it is.
    const std::size_t number = ++_messagesStarted;
    const bool wasBlocked = ManagerModel::BLOCK_EVENTS;
    bool returned = false;
    EventLoop::call([&] {
        cmdHandler.executeCommand(message);
        returned = true;
    });
    if (returned)
        return;
    ManagerModel::BLOCK_EVENTS = wasBlocked;
    // Once a later message has started, the mark is that one's.
    if (number == _messagesStarted)
        setCOMMAND_IN_PROCESS(false);
}

} // namespace kestrova
