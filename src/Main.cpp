/*
 * Brings one client up and takes it down again in a set order. The constructor has tracing and the
 * error handler ready before it starts the manager; the destructor empties the stage, frees the
 * manager and then the stage, and last clears what was registered with EventLoop and KSTrace,
 * which are reached statically and would outlast the object.
 */
#include "Main.h"

#include "common/utils/KSTrace.h"
#include "core/Manager.h"
#include "platform/display/Stage.h"
#include "platform/events/EventLoop.h"

namespace kestrova {

// Members are initialised in the order of their declaration in Main.h. The later ones read
// _settings and _platform, not the parameters, which have been moved from by then.
Main::Main(Settings settings, Platform platform)
    : _settings(std::move(settings)), _platform(std::move(platform)),
      _services(_settings.standInServices ? DeviceServices::standIns(_platform.dataFolder)
                                          : DeviceServices::unavailable()),
      _files(_platform.applicationFolder), _loader(_settings.fbUrl, _settings.yahooUrl),
      _stage(make<Stage>(_platform.stageWidth, _platform.stageHeight)), _manager(std::make_unique<Manager>(*this)) {
    startTracing();
    EventLoop::call([this] { _manager->init(); });
}

Main::~Main() {
    // The screens leave the stage while all that they use is still there.
    EventLoop::call([this] { _stage->removeChildren(); });
    _manager.reset();
    _stage.reset();
    EventLoop::releaseKept();
    // The handler captures `this`, so it must be gone before the object is.
    EventLoop::setErrorHandler(nullptr);
    KSTrace::reset();
}

void Main::startTracing() {
    using namespace KSTrace;
    for (const char* group : {DEBUG_LOG_GORUP_ID, FLOW_LOG_GORUP_ID, COMMUNICATION_LOG_GORUP_ID})
        registerDebugGroup(group, LOG_AND_TRACE_LEVEL);
    registerUser("", true);
    hideSecret(_settings.cipherKey);
    EventLoop::setErrorHandler([this](const std::string& what) {
        trace(this, DEBUG_LOG_GORUP_ID, "uncaught error", what);
        if (_platform.onUncaughtError)
            _platform.onUncaughtError(what);
    });
}

} // namespace kestrova
