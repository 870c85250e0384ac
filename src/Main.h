#pragma once

#include "common/Settings.h"
#include "common/utils/Loader_U.h"
#include "platform/Platform.h"
#include "platform/data/Random.h"
#include "platform/services/DeviceServices.h"
#include "platform/storage/AppFiles.h"

namespace kestrova {

class Manager;
class Stage;

/// One running client. It owns everything, starts when it is made, and frees everything when it is destroyed.
class Main {
public:
    Main(Settings settings, Platform platform);
    ~Main();

    const Settings& settings() const { return _settings; }
    const Platform& platform() const { return _platform; }
    const DeviceServices& services() const { return _services; }
    Stage& stage() const { return *_stage; }

private:
    void startTracing();

    const Settings _settings;
    const Platform _platform;
    const DeviceServices _services;
    Random _random;
    AppFiles _files;
    Loader_U _loader;
    Ref<Stage> _stage;
    std::unique_ptr<Manager> _manager;
};

} // namespace kestrova
