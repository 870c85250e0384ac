#pragma once

#include "platform/Current.h"
#include "platform/Ref.h"

#include <string>

namespace kestrova {

class Device;
class EventDispatcher;
class Main;
class ManagerController;
class ManagerModel;
class ManagerView;
class Stage;
struct DeviceServices;
struct Settings;

/// Where views, controllers and commands meet: the three registries of the running client, and what all of them share.
class Manager : public Current<Manager> {
public:
    explicit Manager(Main& main);
    ~Manager();

    /// Makes the models, the controllers and the root view, in this order, and starts the client.
    void init();

    /// A registry that is still being made is an error: a controller's constructor may use only the models.
    static ManagerModel& M();
    static ManagerController& C();
    static ManagerView& V();
    /// The global event bus.
    static EventDispatcher& dispatcher();

    static Main& MAIN();
    static Stage& stage();
    static Device& device();
    static const DeviceServices& services();
    static const Settings& settings();
    static const std::string& ENV();
    /// True on a desktop.
    static bool DEBUG() { return !isMobileDevice(); }
    static bool isIosDevice();
    static bool isMobileDevice();
    /// The id of this installation, which is also a guest's user id.
    static const std::string& deviceId();

    /// The prefix of the application's own files.
    static std::string getBasePath() { return {}; }
    static std::string getMaterialBasePath();

    /// The one way from a table back to the lobby. After a forced `disconnect` the table server is not told.
    static void killTable(bool disconnect = false);

private:
    Main& _main;
    const std::string _manufacturer;
    std::string _deviceId;
    std::unique_ptr<EventDispatcher> _dispatcher;
    std::unique_ptr<ManagerModel> _models;
    std::unique_ptr<ManagerController> _controllers;
    Ref<ManagerView> _views;
};

} // namespace kestrova
