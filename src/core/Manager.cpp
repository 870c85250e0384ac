/*
 * Builds the client's models, controllers and views, gives static access to them and takes them
 * down again. The accessors go through the current `Manager` and throw when a registry is asked
 * for before it is stored, so the order in `init` decides what a constructor may use. The device
 * id is settled there too, before start-up runs. Leaving a table also goes through here, since it
 * touches the table's state, both channels and the views.
 */
#include "core/Manager.h"

#include "Main.h"
#include "common/utils/TextMap.h"
#include "controllers/ComController.h"
#include "controllers/SharedObjectController.h"
#include "controllers/StartupController.h"
#include "controllers/TableController.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "platform/Device.h"
#include "platform/data/SecureRandom.h"
#include "platform/display/Stage.h"
#include "platform/events/EventLoop.h"
#include "views/windows/MessageWindowsManager.h"

namespace kestrova {
namespace {

template <class Holder>
auto& registry(const Holder& holder) {
    // The holder is filled only after the constructor of the registry has returned, so a call to
    // `C()` from within a controller's constructor ends here.
    if (!holder)
        throw std::logic_error("a registry is used before it is made");
    return *holder;
}

std::string makeDeviceId() {
    if (!Manager::isMobileDevice())
        return "Windows";
    // A guest has no other credential, so the id must not be guessable.
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::size_t length = 16;
    // With 62 characters and 16 places there are 62^16, about 4.8e28, possible ids.
    std::string id;
    while (id.size() < length)
        id += alphabet[static_cast<std::size_t>(secureRandom(alphabet.size()))];
    return id;
}

std::string readOrMakeDeviceId(SharedObjectController& store) {
    constexpr char key[] = "DeviceId";
    std::string id = store.getParam<std::string>(key, StoreScope::device).value_or("");
    // An empty id and the text "undefined" both count as no id. A new one is saved at once, so
    // that the next start reads the same id and a guest keeps the account.
    if (id.empty() || id == "undefined") {
        id = makeDeviceId();
        store.saveParam(key, id, StoreScope::device);
    }
    return id;
}

} // namespace

Manager::Manager(Main& main)
    : _main(main), _manufacturer(main.settings().manufacturer.value_or(main.platform().device.manufacturer())),
      _dispatcher(std::make_unique<EventDispatcher>()) {}

// Views go first because they hold plain references to controllers. The models and the dispatcher
// are still there throughout: they are destroyed after this body, as members.
Manager::~Manager() {
    _views.reset();
    EventLoop::releaseKept();
    _controllers.reset();
    EventLoop::releaseKept();
}

void Manager::init() {
    _models = std::make_unique<ManagerModel>();
    _controllers = std::make_unique<ManagerController>(*_models);
    _views = make<ManagerView>(*_models, *_controllers);
    // Needs the controllers, whose store holds the id. Until this line `deviceId()` is empty, also
    // for the root view's constructor.
    _deviceId = readOrMakeDeviceId(*_controllers->sharedObjectController);
    // The text map is looked up at each translation, so texts that are loaded later are found.
    stage().setTranslator([](std::string_view key) { return M().textMap->getText(key); });
    stage().addChild(_views);
    _controllers->startupController->init();
}

ManagerModel& Manager::M() {
    return registry(current()._models);
}

ManagerController& Manager::C() {
    return registry(current()._controllers);
}

ManagerView& Manager::V() {
    return registry(current()._views);
}

EventDispatcher& Manager::dispatcher() {
    return *current()._dispatcher;
}

Main& Manager::MAIN() {
    return current()._main;
}

Stage& Manager::stage() {
    return MAIN().stage();
}

Device& Manager::device() {
    return MAIN().platform().device;
}

const DeviceServices& Manager::services() {
    return MAIN().services();
}

const Settings& Manager::settings() {
    return MAIN().settings();
}

const std::string& Manager::ENV() {
    return settings().env;
}

// The search is case-sensitive and finds the word anywhere in the text. A manufacturer given in
// the settings replaces the device's own, and so decides this too.
bool Manager::isIosDevice() {
    return current()._manufacturer.find("iOS") != std::string::npos;
}

bool Manager::isMobileDevice() {
    return isIosDevice() || current()._manufacturer.find("Android") != std::string::npos;
}

const std::string& Manager::deviceId() {
    return current()._deviceId;
}

std::string Manager::getMaterialBasePath() {
    return settings().materialsBasePath();
}

void Manager::killTable(bool disconnect) {
    TableController& table = *C().tableController;
    ComController& channel = *C().tableComController;
    // First, or stopping a flight would free the queue for the old table's messages.
    channel.resetQueue();
    // The leave message has to go out while the connection is still open, and the event is
    // dispatched before the table and its seats are cleared.
    if (!disconnect) {
        table.send("BD");
        dispatcher().dispatchEvent(Event{Consts::LEAVE_TABLE});
    }
    table.clearTable();
    table.clearSeats();
    if (!disconnect)
        channel.closeConnection();

    V().switchMidLayerView("lobby");
    V().messageWindowsManager->removeAllMessages();
    // The lobby list registers `GetBalanceCommand` for this code.
    C().lobbyComController->send("A4");
}

} // namespace kestrova
