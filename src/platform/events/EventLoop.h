#pragma once

#include "platform/Ref.h"

#include <string>

/// The boundary between the event loop and the client. Whatever delivers a touch, a tick or network data does so
/// through `call`.
namespace kestrova::EventLoop {

using ErrorHandler = std::function<void(const std::string& what)>;

/// Runs `work`. An exception is handed to the error handler and goes no further. When the outermost call returns,
/// the objects given to `keepAlive` are let go.
void call(const Callback& work);

/// Holds `object` until control is back in the event loop, so that it may be dropped by code that it is running.
void keepAlive(Ref<void> object);

/// Lets go of the objects given to `keepAlive`, unless a `call` is under way.
void releaseKept();

/// Replaces the error handler; without one, errors go to the standard error stream.
void setErrorHandler(ErrorHandler handler);

} // namespace kestrova::EventLoop
