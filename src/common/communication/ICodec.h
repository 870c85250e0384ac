#pragma once

#include "common/communication/Message.h"
#include "common/communication/security/IEncryptor.h"

#include <memory>

namespace kestrova {

/// Turns a message into the body of a frame and back. Each operation gives none when it fails.
class ICodec {
public:
    virtual ~ICodec() = default;

    virtual std::optional<std::string> encode(const Message& message) const = 0;
    virtual std::optional<Message> decode(std::string_view body) const = 0;

    virtual const IEncryptor& encryptor() const = 0;
    /// Null stands for the `NullEncryptor`.
    virtual void setEncryptor(std::unique_ptr<IEncryptor> encryptor) = 0;
};

} // namespace kestrova
