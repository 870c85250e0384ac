#pragma once

#include "common/communication/security/IEncryptor.h"

#include <memory>

struct blowfish_ctx;

namespace kestrova {

/// The cipher that the servers speak: Blowfish in ECB mode with PKCS#5 padding.
class BlowfishEncryptor final : public IEncryptor {
public:
    /// With a key of a length that Blowfish does not take, every operation fails.
    explicit BlowfishEncryptor(std::string_view key);
    ~BlowfishEncryptor() override;

    std::optional<std::string> encrypt(std::string_view bytes) const override;
    std::optional<std::string> decrypt(std::string_view bytes) const override;

private:
    std::nullopt_t failure(std::string_view reason) const;

    std::unique_ptr<blowfish_ctx> _schedule;
};

} // namespace kestrova
