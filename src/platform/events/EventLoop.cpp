/*
 * Runs work for the event loop, reports what it throws, and drops the kept objects once no call is
 * under way.
 */
#include "platform/events/EventLoop.h"

#include <cstdio>
#include <exception>
#include <vector>

namespace kestrova::EventLoop {
namespace {

int depth = 0;
std::vector<Ref<void>> kept;
ErrorHandler errorHandler;

void report(const std::string& what) {
    if (errorHandler)
        errorHandler(what);
    else
        std::fprintf(stderr, "uncaught error: %s\n", what.c_str());
}

} // namespace

void call(const Callback& work) {
    ++depth;
    try {
        work();
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("unknown exception");
    }
    // Calls nest: an inner one brings the depth from 2 to 1, so releaseKept does nothing; the
    // outermost reaches 0 and empties the list.
    --depth;
    releaseKept();
}

void keepAlive(Ref<void> object) {
    kept.push_back(std::move(object));
}

void releaseKept() {
    // A destructor may keep further objects.
    while (depth == 0 && !kept.empty())
        const auto released = std::exchange(kept, {});
}

void setErrorHandler(ErrorHandler handler) {
    errorHandler = std::move(handler);
}

} // namespace kestrova::EventLoop
