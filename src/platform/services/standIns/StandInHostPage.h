#pragma once

#include "platform/events/Handle.h"
#include "platform/services/HostPage.h"

namespace kestrova {

/// A page whose dialogs close at once: it answers each call that ends with the name of a callback.
class StandInHostPage final : public HostPage {
public:
    struct Call {
        std::string function;
        std::vector<PageValue> arguments;

        bool operator==(const Call&) const = default;
    };

    void call(const std::string& function, const std::vector<PageValue>& arguments) override;
    void addCallback(const std::string& name, PageCallback callback) override;
    /// Calls the client by that name, and tells whether there is such a callback.
    bool answer(const std::string& name, const Json& result = {});

    /// When false, only `answer` calls back.
    bool answering = true;
    std::vector<Call> calls;

private:
    std::map<std::string, PageCallback> _callbacks;
    HandleGroup _pending;
};

} // namespace kestrova
