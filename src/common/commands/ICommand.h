#pragma once

#include "common/communication/Message.h"

namespace kestrova {

/// The handler of one message code. It lives as long as its channel and may keep state between messages.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void execute(const Message& message) = 0;
};

} // namespace kestrova
