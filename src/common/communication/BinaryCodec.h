#pragma once

#include "common/communication/ICodec.h"

namespace kestrova {

/// The codec of both channels: a message's body text in UTF-8, enciphered.
class BinaryCodec final : public ICodec {
public:
    explicit BinaryCodec(std::unique_ptr<IEncryptor> encryptor = nullptr) { setEncryptor(std::move(encryptor)); }

    std::optional<std::string> encode(const Message& message) const override;
    std::optional<Message> decode(std::string_view body) const override;

    const IEncryptor& encryptor() const override { return *_encryptor; }
    void setEncryptor(std::unique_ptr<IEncryptor> encryptor) override;

private:
    std::unique_ptr<IEncryptor> _encryptor;
};

} // namespace kestrova
