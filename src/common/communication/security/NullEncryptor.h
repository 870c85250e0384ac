/*
 * Returns a copy of its input and never fails; `CommunicationManager` recognises this very type
 * and marks the frames as clear.
 */
#pragma once

#include "common/communication/security/IEncryptor.h"

namespace kestrova {

/// The cipher that changes nothing.
class NullEncryptor final : public IEncryptor {
public:
    std::optional<std::string> encrypt(std::string_view bytes) const override { return std::string{bytes}; }
    std::optional<std::string> decrypt(std::string_view bytes) const override { return std::string{bytes}; }
};

} // namespace kestrova
