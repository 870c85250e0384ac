#include "common/communication/BinaryCodec.h"

#include "common/communication/security/NullEncryptor.h"
#include "platform/data/Utf8.h"

namespace kestrova {

std::optional<std::string> BinaryCodec::encode(const Message& message) const {
    return _encryptor->encrypt(message.body());
}

std::optional<Message> BinaryCodec::decode(std::string_view body) const {
    std::optional<std::string> text = _encryptor->decrypt(body);
    // Repaired, not dropped: one badly cut player name must not cost a whole table snapshot.
    return text ? Message::parse(Utf8::repaired(std::move(*text))) : std::nullopt;
}

void BinaryCodec::setEncryptor(std::unique_ptr<IEncryptor> encryptor) {
    _encryptor = encryptor ? std::move(encryptor) : std::make_unique<NullEncryptor>();
}

} // namespace kestrova
