/*
 * Enciphers and deciphers whole bodies with Nettle's Blowfish, working in place on a copy of the
 * input. Padding fills the text up to whole blocks before encryption and is checked and cut off
 * after decryption. The constructor leaves the key schedule null for a key of unusable length, and
 * both operations test for that first.
 */
#include "common/communication/security/BlowfishEncryptor.h"

#include "common/utils/KSTrace.h"

#include <nettle/blowfish.h>

namespace kestrova {
namespace {

constexpr std::size_t BLOCK_SIZE = BLOWFISH_BLOCK_SIZE;

std::uint8_t* octets(std::string& bytes) {
    return reinterpret_cast<std::uint8_t*>(bytes.data());
}

std::string padding(std::size_t size) {
    // Each padding byte holds the number of padding bytes, so a size of 3 gives 03 03 03.
    return std::string(size, static_cast<char>(size));
}

} // namespace

BlowfishEncryptor::BlowfishEncryptor(std::string_view key) {
    if (key.size() < BLOWFISH_MIN_KEY_SIZE || key.size() > BLOWFISH_MAX_KEY_SIZE)
        return;
    _schedule = std::make_unique<blowfish_ctx>();
    // The result only warns of a weak key, and the key is the servers' choice.
    blowfish_set_key(_schedule.get(), key.size(), reinterpret_cast<const std::uint8_t*>(key.data()));
}

// Defined here because destroying the schedule needs the complete `blowfish_ctx`, which the header
// only declares.
BlowfishEncryptor::~BlowfishEncryptor() = default;

std::optional<std::string> BlowfishEncryptor::encrypt(std::string_view bytes) const {
    if (!_schedule)
        return failure("no usable key");
    // With blocks of 8 bytes, 5 bytes gain three and 8 bytes gain a full block of eight. There is
    // always some padding, so `decrypt` can rely on finding it.
    std::string blocks = std::string{bytes} + padding(BLOCK_SIZE - bytes.size() % BLOCK_SIZE);
    blowfish_encrypt(_schedule.get(), blocks.size(), octets(blocks), octets(blocks));
    return blocks;
}

std::optional<std::string> BlowfishEncryptor::decrypt(std::string_view bytes) const {
    if (!_schedule)
        return failure("no usable key");
    if (bytes.empty() || bytes.size() % BLOCK_SIZE != 0)
        return failure("not a whole number of blocks");
    std::string plain{bytes};
    blowfish_decrypt(_schedule.get(), plain.size(), octets(plain), octets(plain));

    const std::size_t padded = static_cast<unsigned char>(plain.back());
    // Zero needs its own test, as every text ends with an empty padding. An ending of 03 03 03
    // passes and loses three bytes; 05 03 fails.
    if (padded == 0 || padded > BLOCK_SIZE || !plain.ends_with(padding(padded)))
        return failure("bad padding");
    plain.resize(plain.size() - padded);
    return plain;
}

std::nullopt_t BlowfishEncryptor::failure(std::string_view reason) const {
    KSTrace::trace(this, KSTrace::DEBUG_LOG_GORUP_ID, "cipher failed", reason);
    return std::nullopt;
}

} // namespace kestrova
