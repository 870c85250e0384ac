#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

/// The cipher of message bodies. Each operation gives none when it fails.
class IEncryptor {
public:
    virtual ~IEncryptor() = default;

    virtual std::optional<std::string> encrypt(std::string_view bytes) const = 0;
    virtual std::optional<std::string> decrypt(std::string_view bytes) const = 0;
};

} // namespace kestrova
