/*
 * Times the decoding of one encrypted echo against nettle's bare Blowfish decryption of the same
 * bytes, so that the result shows what the codec adds and depends little on the speed of the
 * machine.
 */
#include "Measuring.h"
#include "common/communication/BinaryCodec.h"
#include "support/FakeServer.h"
#include "support/TableMessages.h"

#include <nettle/blowfish.h>

namespace kestrova {
namespace {

/// Target: at most 5.
void decodingAMoveEcho(benchmark::State& state) {
    const std::string_view key = TEST_CIPHER_KEY;
    const BinaryCodec codec{std::make_unique<BlowfishEncryptor>(key)};
    const Echo echo{.seat = 3, .command = Consts::CMD_MELD, .cards = "5H 6H 7H 8H", .meld = 12};
    const std::string body = codec.encryptor().encrypt(echo.body()).value();

    // The key schedule is set up before the timed work, so the yardstick counts the decryption
    // alone.
    blowfish_ctx schedule{};
    blowfish_set_key(&schedule, key.size(), reinterpret_cast<const std::uint8_t*>(key.data()));
    // nettle decrypts whole blocks of 8 bytes, so body.size() must be a multiple of 8; the plain
    // text takes up as many bytes.
    std::vector<std::uint8_t> plain(body.size());
    constexpr int batch = 1000;
    measureAgainst(
        state, "timesBlowfish", batch, [&] { benchmark::DoNotOptimize(codec.decode(body)); },
        [&] {
            blowfish_decrypt(&schedule, body.size(), plain.data(), reinterpret_cast<const std::uint8_t*>(body.data()));
        });
}
BENCHMARK(decodingAMoveEcho)->UseManualTime();

} // namespace
} // namespace kestrova
