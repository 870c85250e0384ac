/*
 * Puts a two-byte length before each outgoing body and uses it to find the ends of incoming ones.
 * Received bytes wait in one buffer with an offset for what `next()` has already taken; the
 * following `append()` drops that part.
 */
#include "common/communication/FrameStream.h"

#include <utility>

namespace kestrova {
namespace {

constexpr std::size_t LENGTH_SIZE = 2;
constexpr std::size_t BYTE_VALUES = 256;

} // namespace

std::optional<std::string> FrameStream::frame(std::string_view body) {
    if (body.size() > MAX_BODY_SIZE)
        return std::nullopt;
    // A body of 300 bytes gets the prefix 1, 44, since 300 = 1 * 256 + 44.
    std::string framed{static_cast<char>(body.size() / BYTE_VALUES), static_cast<char>(body.size() % BYTE_VALUES)};
    return framed.append(body);
}

void FrameStream::append(std::string_view bytes) {
    _bytes.erase(0, std::exchange(_taken, 0)).append(bytes);
}

std::optional<std::string> FrameStream::next() {
    const std::string_view unread = std::string_view{_bytes}.substr(_taken);
    if (unread.size() < LENGTH_SIZE)
        return std::nullopt;
    // Where `char` is signed, a length byte of 200 would count as -56 without the casts.
    const std::size_t length =
        static_cast<unsigned char>(unread[0]) * BYTE_VALUES + static_cast<unsigned char>(unread[1]);
    if (unread.size() < LENGTH_SIZE + length)
        return std::nullopt;
    _taken += LENGTH_SIZE + length;
    return std::string{unread.substr(LENGTH_SIZE, length)};
}

void FrameStream::clear() {
    _bytes.clear();
    _taken = 0;
}

} // namespace kestrova
