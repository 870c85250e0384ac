#pragma once

#include "platform/net/Http.h"

namespace kestrova {

/// Base of a load under way: it reports to its callbacks through the event loop's boundary, and ends only once.
class Load : public Task, public std::enable_shared_from_this<Load> {
public:
    explicit Load(LoadCallbacks callbacks) : _callbacks(std::move(callbacks)) {}

    void progress(std::size_t loaded, std::size_t total);
    void complete(const std::string& bytes);
    void fail(const std::string& reason);

protected:
    void failAfter(Millis delay, std::string reason);
    void onEnd() override { _failure.cancel(); }

private:
    void finish(const std::function<void(const std::string&)>& callback, const std::string& outcome);

    const LoadCallbacks _callbacks;
    Handle _failure;
};

} // namespace kestrova
